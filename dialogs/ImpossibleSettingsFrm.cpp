/*
 * Builds and runs the out-of-range notes dialog against an AppSettings that it reads on opening
 * and writes on OK. CreateGUIControls places a group box holding two radio buttons, a No limit
 * check box and a numeric maximum field, then the OK and Cancel buttons below it. It then calls
 * showSettings to copy the current settings into the controls. The click handlers keep the enable
 * states consistent: the check box counts only under Allow, and the field only while No limit is
 * clear. OK runs confirm; finish ends the dialog for every code except wxID_NONE, which keeps it
 * open.
 */
#include "dialogs/ImpossibleSettingsFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "app/AppSettings.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/GroupBoxFit.h"
#include "music/MessageBoxes.h"
#include "platform/LeadingInt.h"

wxBEGIN_EVENT_TABLE(ImpossibleSettingsFrm, wxDialog)
    EVT_CLOSE(ImpossibleSettingsFrm::OnClose)
    EVT_CHECKBOX(ImpossibleSettingsFrm::ID_NO_LIMIT, ImpossibleSettingsFrm::WxCheckBox1Click)
    EVT_RADIOBUTTON(ImpossibleSettingsFrm::ID_ALLOW, ImpossibleSettingsFrm::WxRadioButton2Click)
    EVT_RADIOBUTTON(ImpossibleSettingsFrm::ID_CONVERT, ImpossibleSettingsFrm::WxRadioButton1Click)
    EVT_BUTTON(ImpossibleSettingsFrm::ID_OK, ImpossibleSettingsFrm::WxButton1Click)
    EVT_BUTTON(ImpossibleSettingsFrm::ID_CANCEL, ImpossibleSettingsFrm::WxButton2Click)
wxEND_EVENT_TABLE()

ImpossibleSettingsFrm::ImpossibleSettingsFrm(wxWindow* parent, AppSettings* settings_, int id,
                                             const wxString& title, const wxPoint& pos, const wxSize& size,
                                             long style)
    : wxDialog(parent, id, title, pos, size, style), settings(settings_) {
    // settings must not be null, since showSettings, called from here, reads it at once.
    CreateGUIControls();
}

ImpossibleSettingsFrm::~ImpossibleSettingsFrm() = default;

void ImpossibleSettingsFrm::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(332, 184), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    groupBox = new wxStaticBox(panel, ID_GROUP, "Out-of-range notes", layout.pos(11, 11), layout.size(315, 137), 0,
                               "groupBox");
    WxRadioButton1 = new wxRadioButton(panel, ID_CONVERT, "Convert out-of-range notes for the instrument",
                                       layout.pos(27, 40), layout.size(274, 17), wxRB_GROUP, wxDefaultValidator,
                                       "WxRadioButton1");
    WxRadioButton2 = new wxRadioButton(panel, ID_ALLOW, "Allow out-of-range notes", layout.pos(27, 63),
                                       layout.size(260, 25), 0, wxDefaultValidator, "WxRadioButton2");
    // These starting states are overwritten by showSettings once all controls exist.
    WxRadioButton2->SetValue(true);
    WxCheckBox1 = new wxCheckBox(panel, ID_NO_LIMIT, "No limit", layout.pos(61, 88), layout.size(97, 17), 0,
                                 wxDefaultValidator, "WxCheckBox1");
    WxCheckBox1->SetValue(true);
    WxStaticText1 = new wxStaticText(panel, ID_MAXIMUM_TEXT, "Maximum: ", layout.pos(61, 111), wxDefaultSize, 0,
                                     "WxStaticText1");
    WxEdit1 = new wxTextCtrl(panel, ID_MAXIMUM, "", layout.pos(127, 108), layout.size(65, 21), 0,
                             wxTextValidator(wxFILTER_NUMERIC), "WxEdit1");
    // Starts disabled, matching the checked No limit box below.
    WxEdit1->Enable(false);
    WxButton1 = new wxButton(panel, ID_OK, "OK", layout.pos(230, 155), layout.size(97, 29), 0, wxDefaultValidator,
                             "WxButton1");
    WxButton2 = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(125, 155), layout.size(97, 29), 0,
                             wxDefaultValidator, "WxButton1");

    layout.place(WxRadioButton1, 27, 40, 274, 17);
    layout.place(WxRadioButton2, 27, 63, 260, 25);
    layout.place(WxCheckBox1, 61, 88, 97, 17);
    layout.place(WxStaticText1, 61, 111);
    // The field follows its label, however wide the font made the label.
    layout.place(WxEdit1, 127, 108, 65, 21);
    // If the scaled label reaches the field, the field moves to 4 scaled pixels past the label's
    // right edge.
    if (WxEdit1->GetPosition().x <= WxStaticText1->GetRect().GetRight())
        WxEdit1->Move(WxStaticText1->GetRect().GetRight() + layout.pos(4, 0).x, WxEdit1->GetPosition().y);
    // Only the controls inside the box are enclosed; the buttons are placed afterwards, below it.
    quarvel::encloseInGroupBox(groupBox, {WxRadioButton1, WxRadioButton2, WxCheckBox1, WxStaticText1, WxEdit1}, layout);
    // The buttons stand below the box.
    const int buttonsY = std::max(layout.pos(0, 155).y, groupBox->GetRect().GetBottom() + layout.pos(0, 7).y);
    layout.place(WxButton1, 230, 155, 97, 29);
    layout.place(WxButton2, 125, 155, 97, 29);
    // OK stays at least 8 scaled pixels right of Cancel, however wide Cancel grew. Both buttons
    // share the one row.
    WxButton1->Move(std::max(WxButton1->GetPosition().x, WxButton2->GetRect().GetRight() + layout.pos(8, 0).x),
                    buttonsY);
    WxButton2->Move(WxButton2->GetPosition().x, buttonsY);

    SetTitle("Out-of-range notes");
    SetIcon(wxNullIcon);
    WxButton1->SetDefault();
    // Escape clicks Cancel and Enter clicks OK, so both go through the same handlers as the
    // buttons.
    quarvel::bindConfirmAndCancelKeys(this, ID_OK, ID_CANCEL);
    // Only values and enable states change here, not sizes; fit runs after it.
    showSettings();
    layout.fit(this, panel, 332, 184);
}

void ImpossibleSettingsFrm::showSettings() {
    wxCommandEvent blank;
    // Only the value 1 means convert; any other value takes the allow branch below. The handler is
    // called directly because SetValue raises no click event.
    if (settings->getConvertImpossibleNotes() == 1) {
        WxRadioButton1->SetValue(true);
        WxRadioButton1Click(blank);
        // In convert mode the field is empty and stays disabled; the check box keeps whatever
        // value it held.
        WxEdit1->Clear();
        return;
    }
    WxRadioButton2->SetValue(true);
    WxRadioButton2Click(blank);
    // ChangeValue sets the text without raising a text-change event.
    WxEdit1->ChangeValue(wxString::Format("%i", settings->getImpossibleThreshold()));
    WxEdit1->Enable(true);
    WxCheckBox1->SetValue(false);
    // A threshold equal to kNoLimit is shown as No limit checked, with an empty, disabled field.
    // Any other threshold is shown as its number with the check box clear.
    if (settings->getImpossibleThreshold() == kNoLimit) {
        WxEdit1->Clear();
        WxCheckBox1->SetValue(true);
        WxCheckBox1Click(blank);
    }
}

void ImpossibleSettingsFrm::WxRadioButton1Click(wxCommandEvent&) {
    WxCheckBox1->Enable(false);
    WxEdit1->Enable(false);
}

void ImpossibleSettingsFrm::WxRadioButton2Click(wxCommandEvent&) {
    WxCheckBox1->Enable(true);
    // The field opens only when No limit is clear; otherwise it stays disabled.
    if (!WxCheckBox1->GetValue()) WxEdit1->Enable(true);
}

// The field is editable exactly while No limit is clear.
void ImpossibleSettingsFrm::WxCheckBox1Click(wxCommandEvent&) { WxEdit1->Enable(!WxCheckBox1->GetValue()); }

int ImpossibleSettingsFrm::confirm() {
    // When No limit is checked, the field's text is ignored and kNoLimit (16384) is stored. This
    // also holds in convert mode, because the check box's value still counts there.
    int threshold = quarvel::parseLeadingInt(WxEdit1->GetValue());
    if (WxCheckBox1->GetValue()) threshold = kNoLimit;
    // A refusal writes neither setting.
    if (threshold < 0) {
        errorMessage("The maximum number of out-of-range notes cannot be negative.");
        return wxID_NONE;
    }
    // Stored as 1 or 0, matching the equal-to-1 test in showSettings.
    settings->setConvertImpossibleNotes(WxRadioButton1->GetValue() ? 1 : 0);
    settings->setImpossibleThreshold(threshold);
    return wxID_OK;
}

void ImpossibleSettingsFrm::finish(int code) {
    // wxID_NONE comes from a refused confirm and leaves the dialog open for another try.
    if (code == wxID_NONE) return;
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// The close box writes nothing, like Cancel.
void ImpossibleSettingsFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

// The dialog ends only when confirm has written the settings.
void ImpossibleSettingsFrm::WxButton1Click(wxCommandEvent&) { finish(confirm()); }

void ImpossibleSettingsFrm::WxButton2Click(wxCommandEvent&) { finish(wxID_CANCEL); }
