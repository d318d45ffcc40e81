/*
 * Asks into how many equal parts to split, writing through two out-pointers, either of which may
 * be null. A preset option gives 2, 3 or 4; otherwise confirm parses the typed field. OK writes
 * the count and sets the flag, Cancel clears the flag, and the close box ends with wxID_CANCEL and
 * writes nothing, so the caller's preset values stand. The preset options' handlers disable the
 * field and "Or specify" enables it again.
 */
#include "dialogs/SplitTablatureFrm.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"
#include "platform/LeadingInt.h"

wxBEGIN_EVENT_TABLE(SplitTablatureFrm, wxDialog)
    EVT_CLOSE(SplitTablatureFrm::OnClose)
    EVT_BUTTON(SplitTablatureFrm::ID_CANCEL, SplitTablatureFrm::WxButton2Click)
    EVT_BUTTON(SplitTablatureFrm::ID_OK, SplitTablatureFrm::WxButton1Click)
    EVT_TEXT(SplitTablatureFrm::ID_COUNT, SplitTablatureFrm::WxEdit1Updated)
    EVT_RADIOBUTTON(SplitTablatureFrm::ID_SPECIFY, SplitTablatureFrm::WxRadioButton1Click)
    EVT_RADIOBUTTON(SplitTablatureFrm::ID_FOUR, SplitTablatureFrm::splitinto4Click)
    EVT_RADIOBUTTON(SplitTablatureFrm::ID_THREE, SplitTablatureFrm::splitinto3Click)
    EVT_RADIOBUTTON(SplitTablatureFrm::ID_TWO, SplitTablatureFrm::splitinto2Click)
wxEND_EVENT_TABLE()

SplitTablatureFrm::SplitTablatureFrm(wxWindow* parent, int* numPartsOut_, bool* okOut_, int id,
                                     const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), numPartsOut(numPartsOut_), okOut(okOut_) {
    CreateGUIControls();
}

SplitTablatureFrm::~SplitTablatureFrm() = default;

void SplitTablatureFrm::CreateGUIControls() {
    // The layout is local: once the controls are placed and the dialog is fitted, nothing here
    // needs it again.
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(299, 242), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    groupBox = new wxStaticBox(panel, ID_GROUP, "Split tablature", layout.pos(9, 6), layout.size(285, 184), 0,
                               "groupBox");
    WxStaticText1 = new wxStaticText(panel, ID_LABEL, "Split tablature into:", layout.pos(26, 28), wxDefaultSize, 0,
                                     "WxStaticText1");
    // The hidden first button starts the radio group and stays checked, so no visible option is
    // selected until the user picks one.
    noneSelected = new wxRadioButton(panel, wxID_ANY, "", layout.pos(46, 51), wxDefaultSize, wxRB_GROUP);
    noneSelected->Hide();
    splitinto2 = new wxRadioButton(panel, ID_TWO, "2 equal parts", layout.pos(46, 51), layout.size(113, 17), 0,
                                   wxDefaultValidator, "splitinto2");
    splitinto3 = new wxRadioButton(panel, ID_THREE, "3 equal parts", layout.pos(46, 75), layout.size(113, 17), 0,
                                   wxDefaultValidator, "splitinto3");
    splitinto4 = new wxRadioButton(panel, ID_FOUR, "4 equal parts", layout.pos(46, 99), layout.size(113, 17), 0,
                                   wxDefaultValidator, "splitinto4");
    WxRadioButton1 = new wxRadioButton(panel, ID_SPECIFY, "Or specify:", layout.pos(46, 123), layout.size(113, 17), 0,
                                       wxDefaultValidator, "WxRadioButton1");
    // wxFILTER_NUMERIC lets the field take only characters that can form a number; confirm reads
    // the leading integer.
    WxEdit1 = new wxTextCtrl(panel, ID_COUNT, "", layout.pos(79, 148), layout.size(53, 24), 0,
                             wxTextValidator(wxFILTER_NUMERIC), "WxEdit1");
    WxStaticText2 = new wxStaticText(panel, ID_PARTS_LABEL, "equal parts.", layout.pos(139, 152), wxDefaultSize, 0,
                                     "WxStaticText2");
    WxButton1 = new wxButton(panel, ID_OK, "OK", layout.pos(201, 199), layout.size(91, 29), 0, wxDefaultValidator,
                             "WxButton1");
    WxButton2 = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(104, 199), layout.size(91, 29), 0,
                             wxDefaultValidator, "WxButton2");

    noneSelected->SetValue(true);
    layout.place(WxStaticText1, 26, 28);
    layout.place(splitinto2, 46, 51, 113, 17);
    layout.place(splitinto3, 46, 75, 113, 17);
    layout.place(splitinto4, 46, 99, 113, 17);
    layout.place(WxRadioButton1, 46, 123, 113, 17);
    layout.place(WxEdit1, 79, 148, 53, 24);
    layout.place(WxStaticText2, 139, 152);
    // The words keep the designed gap after the field, however wide the field became.
    const int gap = WxEdit1->GetRect().GetRight() + layout.pos(7, 0).x - WxStaticText2->GetPosition().x;
    if (gap > 0) WxStaticText2->Move(WxStaticText2->GetPosition().x + gap, WxStaticText2->GetPosition().y);
    layout.place(WxButton1, 201, 199, 91, 29);
    layout.place(WxButton2, 104, 199, 91, 29);
    // The hidden button follows the first option to its placed position.
    noneSelected->SetPosition(splitinto2->GetPosition());

    SetTitle("Split tablature");
    SetIcon(wxNullIcon);
    WxButton1->SetDefault();
    quarvel::bindConfirmAndCancelKeys(this, ID_OK, ID_CANCEL);
    layout.fit(this, panel, 299, 242);
}

int SplitTablatureFrm::confirm() {
    // The first checked preset wins. With "Or specify" checked, or with no option picked yet, the
    // count comes from the field.
    int count;
    if (splitinto2->GetValue())
        count = 2;
    else if (splitinto3->GetValue())
        count = 3;
    else if (splitinto4->GetValue())
        count = 4;
    else
        count = quarvel::parseLeadingInt(WxEdit1->GetValue());
    // Null pointers are skipped. A count of 0, a negative count or more parts than notes is
    // written as it is, for the caller to refuse.
    if (numPartsOut) *numPartsOut = count;
    if (okOut) *okOut = true;
    return wxID_OK;
}

// confirm always gives wxID_OK, so unlike the part dialog no code is filtered out here.
void SplitTablatureFrm::finish(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// The callers preset the ok flag to false: the close box leaves it.
void SplitTablatureFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void SplitTablatureFrm::WxButton2Click(wxCommandEvent&) {
    // Cancel clears the flag itself, unlike the close box.
    if (okOut) *okOut = false;
    finish(wxID_CANCEL);
}

void SplitTablatureFrm::WxButton1Click(wxCommandEvent&) { finish(confirm()); }

void SplitTablatureFrm::WxEdit1Updated(wxCommandEvent&) {}

// Only "Or specify" needs the field, so the presets disable it.
void SplitTablatureFrm::WxRadioButton1Click(wxCommandEvent&) { WxEdit1->Enable(true); }

void SplitTablatureFrm::splitinto4Click(wxCommandEvent&) { WxEdit1->Enable(false); }

void SplitTablatureFrm::splitinto3Click(wxCommandEvent&) { WxEdit1->Enable(false); }

void SplitTablatureFrm::splitinto2Click(wxCommandEvent&) { WxEdit1->Enable(false); }
