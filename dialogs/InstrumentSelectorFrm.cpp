/*
 * Builds and runs the instrument picker. It lists every catalogue row as an instrument, and for
 * the chosen instrument offers its tunings and fret counts. instrumentBoxSelected refills the
 * tuning and fret lists each time an instrument is picked, and reportRepeatedPicks makes a repeat
 * pick of the same one count too. The confirm button runs confirm, which validates the three
 * choices and writes them through outputs the caller passes in; outside a wizard step it asks for
 * confirmation first. finish ends the dialog for every code except wxID_NONE, and Back ends it
 * with ID_RESULT_BACK.
 */
#include "dialogs/InstrumentSelectorFrm.h"

#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/GroupBoxFit.h"
#include "dialogs/RepeatedPick.h"
#include "dialogs/catalogue/InstrumentCatalogue.h"
#include "music/Instrument.h"
#include "music/MessageBoxes.h"
#include "platform/LeadingInt.h"

namespace catalogue = quarvel::catalogue;

namespace {

// Texts of the catalogue are plain ASCII.
std::string toText(const wxString& text) { return std::string(text.utf8_str()); }

// Empty text and a catalogue separator row both count as no choice.
bool isNoChoice(const wxString& text) { return text.empty() || catalogue::isSeparatorText(toText(text)); }

} // namespace

wxBEGIN_EVENT_TABLE(InstrumentSelectorFrm, wxDialog)
    EVT_CLOSE(InstrumentSelectorFrm::OnClose)
    EVT_BUTTON(InstrumentSelectorFrm::ID_CONFIRM, InstrumentSelectorFrm::WxButton1Click)
    EVT_BUTTON(InstrumentSelectorFrm::ID_BACK, InstrumentSelectorFrm::WxButton2Click)
    EVT_BUTTON(InstrumentSelectorFrm::ID_CANCEL, InstrumentSelectorFrm::WxButton3Click)
    EVT_COMBOBOX(InstrumentSelectorFrm::ID_INSTRUMENT_BOX, InstrumentSelectorFrm::instrumentBoxSelected)
wxEND_EVENT_TABLE()

InstrumentSelectorFrm::InstrumentSelectorFrm(wxWindow* parent, Instrument*& instrumentOut_,
                                             wxString* instrumentNameOut_, wxString* tuningNameOut_,
                                             bool wizardStep_, bool* setAsDefaultOut_, int id,
                                             const wxString& title, const wxPoint& pos, const wxSize& size,
                                             long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog"),
      instrumentOut(instrumentOut_),
      instrumentNameOut(instrumentNameOut_),
      tuningNameOut(tuningNameOut_),
      setAsDefaultOut(setAsDefaultOut_),
      wizardStep(wizardStep_) {
    // instrumentOut refers to the caller's own pointer, which confirm sets. The name, tuning and
    // default-flag outputs may be null and are then never written.
    CreateGUIControls();
}

InstrumentSelectorFrm::~InstrumentSelectorFrm() = default;

void InstrumentSelectorFrm::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(398, 224), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    groupBox = new wxStaticBox(panel, ID_GROUP, "Select instrument", layout.pos(6, 6), layout.size(387, 142), 0,
                               "groupBox");
    WxStaticText1 = new wxStaticText(panel, ID_INSTRUMENT_LABEL, "Instrument:", layout.pos(25, 31), wxDefaultSize, 0,
                                     "WxStaticText1");
    wxArrayString instruments;
    // Every row is listed, separators included; picking a separator is handled in
    // instrumentBoxSelected.
    for (const catalogue::InstrumentRow& row : catalogue::kInstrumentRows) instruments.Add(row.text);
    instrumentBox = new wxComboBox(panel, ID_INSTRUMENT_BOX, "", layout.pos(133, 29), layout.size(192, 23),
                                   instruments, wxCB_READONLY, wxDefaultValidator, "instrumentBox");
    WxStaticText2 = new wxStaticText(panel, ID_TUNING_LABEL, "Tuning:", layout.pos(25, 70), wxDefaultSize, 0,
                                     "WxStaticText2");
    WxStaticText3 = new wxStaticText(panel, ID_FRETS_LABEL, "Number of frets:", layout.pos(25, 104), wxDefaultSize,
                                     0, "WxStaticText3");
    WxCheckBox1 = new wxCheckBox(panel, ID_DEFAULT_BOX, "Set as default instrument", layout.pos(237, 157),
                                 layout.size(154, 20), 0, wxDefaultValidator, "WxCheckBox1");
    tuningBox = new wxComboBox(panel, ID_TUNING_BOX, "", layout.pos(133, 65), layout.size(234, 23), wxArrayString(),
                               wxCB_READONLY, wxDefaultValidator, "tuningBox");
    numfretsBox = new wxComboBox(panel, ID_FRETS_BOX, "", layout.pos(133, 101), layout.size(47, 23),
                                 wxArrayString(), wxCB_READONLY, wxDefaultValidator, "numfretsBox");
    // In a wizard step the confirm button reads Next instead of OK.
    WxButton1 = new wxButton(panel, ID_CONFIRM, wizardStep ? "Next" : "OK", layout.pos(295, 186),
                             layout.size(92, 29), 0, wxDefaultValidator, "WxButton1");
    WxButton2 = new wxButton(panel, ID_BACK, "Back", layout.pos(191, 186), layout.size(92, 29), 0,
                             wxDefaultValidator, "WxButton2");
    WxButton3 = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(82, 186), layout.size(92, 29), 0,
                             wxDefaultValidator, "WxButton3");

    SetTitle("Select instrument");
    SetIcon(wxNullIcon);
    // The tuning and fret boxes are sized for the longest entry of every instrument.
    for (const catalogue::InstrumentRow& row : catalogue::kInstrumentRows) {
        // These entries serve only the best-size measurement in place below; instrumentBoxSelected
        // clears and refills both lists before the dialog is shown.
        for (int i = 0; i < row.numTunings; ++i) tuningBox->Append(row.tunings[i].label);
        if (!row.isSeparator()) numfretsBox->Append(wxString::Format("%d", row.maxFrets));
    }
    layout.place(WxStaticText1, 25, 31);
    layout.place(instrumentBox, 133, 29, 192, 23);
    layout.place(WxStaticText2, 25, 70);
    layout.place(WxStaticText3, 25, 104);
    layout.place(WxCheckBox1, 237, 157, 154, 20);
    layout.place(tuningBox, 133, 65, 234, 23);
    layout.place(numfretsBox, 133, 101, 47, 23);
    layout.place(WxButton1, 295, 186, 92, 29);
    layout.place(WxButton2, 191, 186, 92, 29);
    layout.place(WxButton3, 82, 186, 92, 29);
    quarvel::encloseInGroupBox(groupBox, {WxStaticText1, instrumentBox, WxStaticText2, WxStaticText3, tuningBox,
                                          numfretsBox}, layout);
    // If row 0 is a separator, the handler call below empties the box and leaves the sizing lists
    // in place.
    instrumentBox->SetSelection(0);
    // Picking the instrument already chosen resets its lists too.
    quarvel::reportRepeatedPicks(instrumentBox);
    wxCommandEvent blank;
    // Called directly because SetSelection raises no selection event; it fills the lists for the
    // first row.
    instrumentBoxSelected(blank);
    WxButton1->SetDefault();
    quarvel::bindConfirmAndCancelKeys(this, ID_CONFIRM, ID_CANCEL);
    layout.fit(this, panel, 398, 224);
}

void InstrumentSelectorFrm::instrumentBoxSelected(wxCommandEvent&) {
    const wxString text = instrumentBox->GetValue();
    // A text that matches no row also yields null here and is treated like a separator.
    const catalogue::InstrumentRow* row = isNoChoice(text) ? nullptr : catalogue::findInstrument(toText(text));
    if (!row) {
        // A separator is no instrument: nothing stays selected, the other lists stay.
        // A read-only box ignores texts that are not rows: empty its entry directly.
        instrumentBox->SetSelection(wxNOT_FOUND);
        instrumentBox->wxTextEntry::ChangeValue("");
        return;
    }
    // Both lists are emptied before refilling, so entries from an earlier instrument never remain.
    tuningBox->Clear();
    numfretsBox->Clear();
    for (int i = 0; i < row->numTunings; ++i) tuningBox->Append(row->tunings[i].label);
    // One entry per fret count from minFrets to maxFrets. For example, rows 19 to 24 with
    // defaultFrets 22 give six entries, and the selection below picks index 3, which is "22".
    for (int frets = row->minFrets; frets <= row->maxFrets; ++frets) numfretsBox->Append(wxString::Format("%d", frets));
    numfretsBox->SetSelection(row->defaultFrets - row->minFrets);
    // The first tuning of the row is preselected.
    tuningBox->SetSelection(0);
}

int InstrumentSelectorFrm::confirm() {
    // A wizard step skips the warning. Otherwise any answer but OK returns wxID_NONE, and the
    // dialog stays open unchanged.
    if (!wizardStep &&
        warningMessage("This will discard all changes on the current tablature. Do you want to continue?") != wxID_OK)
        return wxID_NONE;
    const wxString instrumentText = instrumentBox->GetValue();
    const wxString tuningText = tuningBox->GetValue();
    const wxString fretText = numfretsBox->GetValue();
    // All three boxes need a real choice, so an emptied instrument box after a separator pick is
    // refused here.
    if (isNoChoice(instrumentText) || isNoChoice(tuningText) || isNoChoice(fretText)) {
        errorMessage("Invalid selection. Please choose again.");
        return wxID_NONE;
    }
    if (instrumentNameOut) *instrumentNameOut = instrumentText;
    if (tuningNameOut) *tuningNameOut = tuningText;
    // The fret count is the leading number of the chosen entry's text.
    const int frets = quarvel::parseLeadingInt(fretText);
    const catalogue::InstrumentRow* row = catalogue::findInstrument(toText(instrumentText));
    if (!row) {
        errorMessage("Invalid selection.");
        return wxID_NONE;
    }
    // The string count comes from the catalogue row and the fret count from the chosen entry. The
    // Guitar is handed to the caller through instrumentOut; this dialog never deletes it.
    auto* guitar = new Guitar(row->numStrings, frets);
    instrumentOut = guitar;
    const catalogue::TuningRow* preset = catalogue::findPreset(*row, toText(tuningText));
    if (!preset) {
        errorMessage("Invalid selection.");
        return wxID_NONE;
    }
    // Each preset note tunes string i in order, narrowed to char.
    for (int i = 0; i < preset->numNotes; ++i) guitar->setIndividualTuning(i, static_cast<char>(preset->notes[i]));
    // The default flag is written only when the caller passed a place for it.
    if (setAsDefaultOut) *setAsDefaultOut = WxCheckBox1->GetValue();
    return wxID_OK;
}

void InstrumentSelectorFrm::finish(int code) {
    // wxID_NONE, from a declined warning or a refused selection, keeps the dialog open.
    if (code == wxID_NONE) return;
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// The close box gives the same result as Cancel and writes no outputs.
void InstrumentSelectorFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void InstrumentSelectorFrm::WxButton1Click(wxCommandEvent&) { finish(confirm()); }

// Back writes no outputs; the dialog ends with ID_RESULT_BACK as its code.
void InstrumentSelectorFrm::WxButton2Click(wxCommandEvent&) { finish(ID_RESULT_BACK); }

// Cancel writes no outputs.
void InstrumentSelectorFrm::WxButton3Click(wxCommandEvent&) { finish(wxID_CANCEL); }
