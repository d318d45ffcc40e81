/*
 * Runs a Deep Search conversion behind a progress dialog that also shows the search's complexity,
 * start position, transposition and log file. The constructor packs the conversion parameters into
 * input, draws a fresh seed and builds the controls, and setGUIElements fills the value texts from
 * the settings and the context. beginThread makes the worker from input, the settings, the tab's
 * identity and the seed, and applies any test search size. The worker's outcome reaches
 * outcomeArrived, which stores it and calls Done. Done shows the outcome, passes the scores on
 * when the search succeeds, and ends the dialog with wxID_OK.
 */
#include "search/gui/QuarvelLoadingScreenDeepFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/LumbrelFrm.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/GroupBoxFit.h"
#include "search/DeepSearchSettings.h"
#include "search/DeepSearchWords.h"
#include "search/QuarvelDeepThread.h"
#include "search/TablatureDocumentReport.h"
#include "search/gui/ProgressOutcome.h"
#include "tabview/gui/TablatureControl.h"

QuarvelLoadingScreenDeepFrm::QuarvelLoadingScreenDeepFrm(
    wxWindow* parent, LumbrelFrm* frame, int numNotes, Instrument* instrument, int initialFret, const MIDINote* notes,
    bool convertOutOfRange, int outOfRangeThreshold, TablatureContext* tabContext, bool threeFingerRule,
    bool aboveTwelveRule, bool adaptiveMutation, bool noElitism, bool absoluteElitism, bool completeElitism,
    int elitismFactor, int timeDivision, TablatureControl* tab, DeepSearchSettings* settings, wxWindowID id,
    const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : ConversionProgressDialog(parent, tab, id, title, pos, size, style),
      input(quarvel::makeConversionInput(numNotes, instrument, initialFret, notes, convertOutOfRange,
                                         outOfRangeThreshold, threeFingerRule, aboveTwelveRule, adaptiveMutation,
                                         noElitism, absoluteElitism, completeElitism, elitismFactor, timeDivision)),
      context(tabContext), deepSearchSettings(settings), mainFrame(frame), seed(quarvel::freshRandomSeed()) {
    // The controls are built only after input and deepSearchSettings are set, because
    // setGUIElements, called from CreateGUIControls, reads both.
    CreateGUIControls();
}

QuarvelLoadingScreenDeepFrm::~QuarvelLoadingScreenDeepFrm() = default;

void QuarvelLoadingScreenDeepFrm::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(297, 248), wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    groupBox = new wxStaticBox(panel, ID_GROUP_BOX, "Progress", layout.pos(7, 5), layout.size(282, 167), 0, "groupBox");
    // Each text starts at its design position with its natural size; the loop further down moves
    // captions and values once their labels are known.
    auto text = [&](int id, const char* label, int x, int y, const char* name) {
        return new wxStaticText(panel, id, label, layout.pos(x, y), wxDefaultSize, 0, name);
    };
    WxStaticText1 = text(ID_STATUS_CAPTION, "Status: ", 23, 25, "WxStaticText1");
    statusLabel = text(ID_STATUS_LABEL, "Calculating...", 125, 25, "statusLabel");
    id01 = text(ID_COMPLEXITY_CAPTION, "Search complexity: ", 23, 45, "id01");
    id02 = text(ID_COMPLEXITY_VALUE, " ", 125, 45, "id02");
    id03 = text(ID_POSITION_CAPTION, "Initial position: ", 23, 65, "id03");
    id04 = text(ID_POSITION_VALUE, " ", 125, 65, "id04");
    id6666 = text(ID_TRANSPOSITION_CAPTION, "Transposition: ", 23, 85, "id6666");
    id7777 = text(ID_TRANSPOSITION_VALUE, " ", 125, 85, "id7777");
    id66656 = text(ID_LOG_CAPTION, "Log to file: ", 23, 105, "id66656");
    id77577 = text(ID_LOG_VALUE, " ", 125, 105, "id77577");
    gauge = new wxGauge(panel, ID_GAUGE, 100, layout.pos(23, 127), layout.size(230, 29), wxGA_HORIZONTAL,
                        wxDefaultValidator, "WxGauge1");
    gauge->SetRange(100);
    gauge->SetValue(0);
    cancelButton = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(187, 180), layout.size(90, 25), 0,
                                wxDefaultValidator, "WxButton1");
    pauseButton = new wxButton(panel, ID_PAUSE, "Pause", layout.pos(87, 180), layout.size(90, 25), 0,
                               wxDefaultValidator, "WxButton2");
    // The values get their real labels before the layout pass, so the widths that are measured and
    // enclosed below are those of the shown texts.
    setGUIElements();

    // Captions left, values in one column after the widest caption.
    wxStaticText* const captions[] = {WxStaticText1, id01, id03, id6666, id66656};
    wxStaticText* const values[] = {statusLabel, id02, id04, id7777, id77577};
    const int rows[] = {25, 45, 65, 85, 105};
    // valueX starts at the design column 125 and moves right to 6 pixels past the widest caption.
    // If layout.pos(125, 0).x is 125 and "Search complexity: " ends at 140, every value starts at
    // 146.
    int valueX = layout.pos(125, 0).x;
    for (int row = 0; row < 5; ++row) {
        layout.place(captions[row], 23, rows[row]);
        valueX = std::max(valueX, captions[row]->GetRect().GetRight() + 6);
    }
    // Values are placed only after all five captions, since valueX depends on every caption. place
    // sets the row's y, and Move then overrides x.
    for (int row = 0; row < 5; ++row) {
        layout.place(values[row], 125, rows[row]);
        values[row]->Move(valueX, values[row]->GetPosition().y);
    }
    layout.place(gauge, 23, 127, 230, 29);
    layout.place(cancelButton, 187, 180, 90, 25);
    layout.place(pauseButton, 87, 180, 90, 25);
    quarvel::encloseInGroupBox(groupBox, {statusLabel, id02, id04, id7777, id77577, gauge}, layout);

    // Escape cancels; there is nothing to confirm.
    quarvel::bindConfirmAndCancelKeys(this, wxID_NONE, ID_CANCEL);
    SetTitle("Loading tablature...");
    SetIcon(wxNullIcon);
    layout.fit(this, panel, 297, 210);
}

void QuarvelLoadingScreenDeepFrm::setGUIElements() {
    // Without settings the value texts keep the single-space labels they were created with.
    if (!deepSearchSettings) return;
    const wxString complexity = quarvel::complexityWord(deepSearchSettings->getComplexity());
    // An empty word becomes one space, the same blank the label had at creation.
    id02->SetLabel(complexity.empty() ? wxString(" ") : complexity);
    if (deepSearchSettings->getInitialPosition() == POSITION_ALL) {
        id04->SetLabel("Searching within all initial positions");
    } else {
        const wxString word = quarvel::startingFretWord(input.initialFret);
        id04->SetLabel(word.empty() ? wxString(" ") : word);
    }
    // Without a context the transposition reads "0 semitones (total)".
    id7777->SetLabel(wxString::Format("%i semitones (total)", context ? context->getTranspositionValue() : 0));
    const wxString log = deepSearchSettings->getLogFilename();
    // An empty log filename means no logging. Otherwise only the file's name and extension are
    // shown, not its directory.
    id77577->SetLabel(log.empty() ? wxString("No logging selected") : wxFileName(log).GetFullName());
}

void QuarvelLoadingScreenDeepFrm::beginThread() {
    // Does nothing while a worker exists or without settings, because the deep worker takes the
    // settings by reference.
    if (getWorker() || !deepSearchSettings) return;
    // Without a tab the worker gets a default-constructed identity.
    const quarvel::TabIdentity tab = tablature ? quarvel::tabIdentityOf(tablature->document()) : quarvel::TabIdentity();
    auto worker = std::make_unique<QuarvelDeepThread>(input, *deepSearchSettings, tab, wakeForWorker(), seed);
    // The test size overrides the engine's only when both numbers are positive: (50, 0) keeps the
    // complexity's preset.
    if (testIndividuals > 0 && testGenerations > 0) worker->getEngine().setSearchSize(testIndividuals, testGenerations);
    startWorker(std::move(worker));
}

void QuarvelLoadingScreenDeepFrm::outcomeArrived(const quarvel::ConversionOutcome& outcome) {
    // The outcome is kept because Done receives only the code but needs the score and batch count
    // on success.
    lastOutcome = outcome;
    Done(outcome.code);
}

void QuarvelLoadingScreenDeepFrm::Done(GAErrorCode code) {
    quarvel::showOutcome(code, tablature);
    if (code == GA_SUCCESS) {
        const int score = lastOutcome.resultScore;
        // perBatch comes from quarvel::tablatureScore applied to the global score and the batch
        // count. The main window and the tab each receive both numbers.
        const int perBatch = quarvel::tablatureScore(score, lastOutcome.numBatches);
        // mainFrame and tablature may be null; each is updated only when present.
        if (mainFrame) mainFrame->setResultLabels(score, perBatch);
        if (tablature) {
            tablature->setGlobalScore(score);
            tablature->setTablatureScore(perBatch);
        }
    }
    // The dialog ends with wxID_OK for failures as well as successes.
    endConversion(wxID_OK);
}
