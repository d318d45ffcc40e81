/*
 * Builds the "GA Options" dialog and keeps its controls in step with each other. CreateGUIControls
 * makes every control on one panel from design coordinates passed through the DialogLayout, then
 * sets the defaults the conversions start from. The three elitism radio handlers enable the factor
 * box only for absolute elitism. "Apply changes" merely ends a modal run with OK, and a close
 * request cancels or hides rather than destroys. The controls themselves hold the options, so
 * nothing is copied out on Apply.
 */
#include "search/gui/GAOptionsDialogDlg.h"


#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/valtext.h>

#include "dialogs/DialogLayout.h"
#include "platform/LeadingInt.h"

wxBEGIN_EVENT_TABLE(GAOptionsDialogDlg, wxDialog)
    EVT_CLOSE(GAOptionsDialogDlg::OnClose)
    EVT_RADIOBUTTON(GAOptionsDialogDlg::ID_RADIO_COMPLETE_ELITISM, GAOptionsDialogDlg::radioCompleteElitismClick)
    EVT_RADIOBUTTON(GAOptionsDialogDlg::ID_RADIO_RELATIVE_ELITISM, GAOptionsDialogDlg::radioRelativeElitismClick)
    EVT_RADIOBUTTON(GAOptionsDialogDlg::ID_RADIO_NO_ELITISM, GAOptionsDialogDlg::radioNoElitismClick)
    EVT_BUTTON(GAOptionsDialogDlg::ID_BUTTON_APPLY, GAOptionsDialogDlg::WxButton1Click)
    EVT_CHECKBOX(GAOptionsDialogDlg::ID_CHECKBOX_THREE_FINGER, GAOptionsDialogDlg::checkboxThreeFingerClick)
wxEND_EVENT_TABLE()

GAOptionsDialogDlg::GAOptionsDialogDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog") {
    // The controls exist from construction on, so the accessors never return null once the dialog
    // is built.
    CreateGUIControls();
}

GAOptionsDialogDlg::~GAOptionsDialogDlg() = default;

void GAOptionsDialogDlg::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(505, 233), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");

    // Group boxes are created before the controls inside them, in the design's coordinate units;
    // each later control lies within one of their rectangles.
    groupSelection = new wxStaticBox(panel, ID_GROUP_SELECTION, "Selection parameters", layout.pos(328, 16),
                                     layout.size(161, 137), 0, "groupBox");
    groupMutation = new wxStaticBox(panel, ID_GROUP_MUTATION, "Mutation parameters", layout.pos(168, 16),
                                    layout.size(153, 137), 0, "groupBox");
    groupEvaluation = new wxStaticBox(panel, ID_GROUP_EVALUATION, "Evaluation parameters", layout.pos(8, 16),
                                      layout.size(153, 137), 0, "groupBox");
    checkboxThreeFinger = new wxCheckBox(panel, ID_CHECKBOX_THREE_FINGER, "Use the 3-finger rule", layout.pos(16, 32),
                                         layout.size(137, 25), 0, wxDefaultValidator, "checkboxThreeFinger");
    WxButton1 = new wxButton(panel, ID_BUTTON_APPLY, "Apply changes", layout.pos(184, 176), layout.size(121, 33), 0,
                             wxDefaultValidator, "WxButton1");
    checkboxAboveTwelve = new wxCheckBox(panel, ID_CHECKBOX_ABOVE_TWELVE, "Use the above-12 rule", layout.pos(16, 56),
                                         layout.size(137, 25), 0, wxDefaultValidator, "checkboxAboveTwelve");
    checkBoxAdaptive = new wxCheckBox(panel, ID_CHECKBOX_ADAPTIVE, "Use adaptive mutation", layout.pos(176, 32),
                                      layout.size(137, 25), 0, wxDefaultValidator, "checkBoxAdaptive");
    // The three radio buttons are the panel's only ones and form one group.
    radioNoElitism = new wxRadioButton(panel, ID_RADIO_NO_ELITISM, "No elitism", layout.pos(344, 40),
                                       layout.size(113, 17), 0, wxDefaultValidator, "radioNoElitism");
    // This button, despite its name, carries the "Absolute elitism" label and is the one
    // absoluteElitismButton returns.
    radioRelativeElitism = new wxRadioButton(panel, ID_RADIO_RELATIVE_ELITISM, "Absolute elitism", layout.pos(344, 64),
                                             layout.size(113, 17), 0, wxDefaultValidator, "radioRelativeElitism");
    radioCompleteElitism = new wxRadioButton(panel, ID_RADIO_COMPLETE_ELITISM, "Complete elitism",
                                             layout.pos(344, 120), layout.size(113, 17), 0, wxDefaultValidator,
                                             "radioCompleteElitism");
    const wxString factors[] = {"2", "3", "5", "10"};
    // The numeric filter limits typed characters, but the box stays editable, so its text need not
    // be one of the four listed factors; elitismFactor parses whatever is there.
    WxComboBox1 = new wxComboBox(panel, ID_COMBO_FACTOR, "2", layout.pos(416, 88), layout.size(57, 23), 4, factors, 0,
                                 wxTextValidator(wxFILTER_NUMERIC), "WxComboBox1");
    WxStaticText1 = new wxStaticText(panel, ID_TEXT_FACTOR, "Factor: ", layout.pos(368, 91), wxDefaultSize, 0,
                                     "WxStaticText1");

    // Each place call repeats the design rectangle the control was created with; keep both sets of
    // numbers equal when moving a control.
    layout.place(checkboxThreeFinger, 16, 32, 137, 25);
    layout.place(WxButton1, 184, 176, 121, 33);
    layout.place(checkboxAboveTwelve, 16, 56, 137, 25);
    layout.place(checkBoxAdaptive, 176, 32, 137, 25);
    layout.place(radioNoElitism, 344, 40, 113, 17);
    layout.place(radioRelativeElitism, 344, 64, 113, 17);
    layout.place(radioCompleteElitism, 344, 120, 113, 17);
    layout.place(WxComboBox1, 416, 88, 57, 23);
    layout.place(WxStaticText1, 368, 91);

    checkboxThreeFinger->SetValue(true);
    checkboxAboveTwelve->SetValue(true);
    checkBoxAdaptive->SetValue(true);
    // Absolute elitism starts selected, so the factor box must start enabled to match what
    // radioRelativeElitismClick would leave.
    radioRelativeElitism->SetValue(true);
    WxComboBox1->Enable(true);

    SetTitle("GA Options");
    SetIcon(wxNullIcon);
    // Fits the dialog to the panel's design size of 505 by 233 units.
    layout.fit(this, panel, 505, 233);
}

// For example, " 5x" gives 5 and an empty box gives 0, following the leading-integer rule the
// header states.
int GAOptionsDialogDlg::elitismFactor() const { return quarvel::parseLeadingInt(WxComboBox1->GetValue()); }

void GAOptionsDialogDlg::OnClose(wxCloseEvent&) {
    // The main window owns this dialog and deletes it at the end; destroying it here
    // would leave the window holding a dangling pointer. Closing only hides it.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

// Disabling the box keeps its text, so elitismFactor still returns a number while complete elitism
// is chosen.
void GAOptionsDialogDlg::radioCompleteElitismClick(wxCommandEvent&) { WxComboBox1->Enable(false); }

void GAOptionsDialogDlg::radioRelativeElitismClick(wxCommandEvent&) { WxComboBox1->Enable(true); }

// No elitism also has no factor, so the box is greyed like for complete elitism.
void GAOptionsDialogDlg::radioNoElitismClick(wxCommandEvent&) { WxComboBox1->Enable(false); }

// Shown modeless, Apply does nothing: the ticked controls are already the options every conversion
// reads.
void GAOptionsDialogDlg::WxButton1Click(wxCommandEvent&) {
    // The options are the controls themselves: nothing to copy.
    if (IsModal()) EndModal(wxID_OK);
}

// Bound in the event table but empty: the checkbox's own state is what conversions read.
void GAOptionsDialogDlg::checkboxThreeFingerClick(wxCommandEvent&) {}
