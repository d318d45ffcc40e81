/*
 * Runs a normal conversion behind a progress dialog with a status line, a gauge and Pause and
 * Cancel buttons. The constructor packs the conversion parameters into input, draws a fresh seed
 * and builds the controls. beginThread starts a QuarvelThread from input and the seed. The
 * thread's outcome comes through outcomeArrived to Done, which shows it and ends the dialog with
 * wxID_OK.
 */
#include "search/gui/QuarvelLoadingScreenFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/GroupBoxFit.h"
#include "music/MessageBoxes.h"
#include "search/QuarvelThread.h"
#include "search/gui/ProgressOutcome.h"
#include "tabview/gui/TablatureControl.h"

QuarvelLoadingScreenFrm::QuarvelLoadingScreenFrm(
    wxWindow* parent, int numNotes, Instrument* instrument, int initialFret, const MIDINote* notes,
    bool convertOutOfRange, int outOfRangeThreshold, TablatureContext* tabContext, bool threeFingerRule,
    bool aboveTwelveRule, bool adaptiveMutation, bool noElitism, bool absoluteElitism, bool completeElitism,
    int elitismFactor, int timeDivision, TablatureControl* tab, wxWindowID id, const wxString& title,
    const wxPoint& pos, const wxSize& size, long style)
    : ConversionProgressDialog(parent, tab, id, title, pos, size, style),
      input(quarvel::makeConversionInput(numNotes, instrument, initialFret, notes, convertOutOfRange,
                                         outOfRangeThreshold, threeFingerRule, aboveTwelveRule, adaptiveMutation,
                                         noElitism, absoluteElitism, completeElitism, elitismFactor, timeDivision)),
      context(tabContext), seed(quarvel::freshRandomSeed()) {
    CreateGUIControls();
}

QuarvelLoadingScreenFrm::~QuarvelLoadingScreenFrm() = default;

void QuarvelLoadingScreenFrm::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(280, 147), wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    groupBox = new wxStaticBox(panel, ID_GROUP_BOX, "Progress", layout.pos(7, 5), layout.size(262, 86), 0, "groupBox");
    WxStaticText1 = new wxStaticText(panel, ID_STATUS_CAPTION, "Status: ", layout.pos(23, 25), wxDefaultSize, 0,
                                     "WxStaticText1");
    statusLabel = new wxStaticText(panel, ID_STATUS_LABEL, "Performing preliminary conversions...", layout.pos(70, 25),
                                   wxDefaultSize, 0, "statusLabel");
    gauge = new wxGauge(panel, ID_GAUGE, 100, layout.pos(23, 46), layout.size(230, 29), wxGA_HORIZONTAL,
                        wxDefaultValidator, "WxGauge1");
    gauge->SetRange(100);
    gauge->SetValue(0);
    cancelButton = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(177, 99), layout.size(90, 25), 0,
                                wxDefaultValidator, "WxButton1");
    pauseButton = new wxButton(panel, ID_PAUSE, "Pause", layout.pos(77, 99), layout.size(90, 25), 0,
                               wxDefaultValidator, "WxButton2");

    layout.place(WxStaticText1, 23, 25);
    // place puts the status at its design column. The Move below only ever pushes it right, to 4
    // pixels past the caption: a caption ending at 80 puts the text at 84, while one ending at 60
    // leaves it at 70.
    layout.place(statusLabel, 70, 25);
    // The caption and the status text share a row: the text starts after the caption.
    statusLabel->Move(std::max(statusLabel->GetPosition().x, WxStaticText1->GetRect().GetRight() + 4),
                      statusLabel->GetPosition().y);
    layout.place(gauge, 23, 46, 230, 29);
    layout.place(cancelButton, 177, 99, 90, 25);
    layout.place(pauseButton, 77, 99, 90, 25);
    // The caption, the status and the gauge are all enclosed, so the group box covers the whole
    // first row.
    quarvel::encloseInGroupBox(groupBox, {WxStaticText1, statusLabel, gauge}, layout);

    // Escape cancels; there is nothing to confirm.
    quarvel::bindConfirmAndCancelKeys(this, wxID_NONE, ID_CANCEL);
    SetTitle("Loading tablature...");
    SetIcon(wxNullIcon);
    layout.fit(this, panel, 280, 147);
}

void QuarvelLoadingScreenFrm::beginThread() {
    // A call while a worker exists does nothing, so the first call fixes the worker and its seed;
    // setSeed has to come before it.
    if (getWorker()) return;
    startWorker(std::make_unique<QuarvelThread>(input, wakeForWorker(), seed));
}

void QuarvelLoadingScreenFrm::Done(GAErrorCode code) {
    quarvel::showOutcome(code, tablature);
    // The dialog ends with wxID_OK whatever the code; showOutcome has already dealt with the tab
    // and any error box.
    endConversion(wxID_OK);
}
