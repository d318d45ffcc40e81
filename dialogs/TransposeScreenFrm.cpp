/*
 * Asks how many semitones to transpose by, from +12 down to -12, and whether to open the result in
 * a new tab. The list's items map to amounts through amountOfItem. The check box starts from the
 * settings and is written back to them on OK. OK writes both values through pointers that may be
 * null and ends with wxID_OK; Cancel and the close box end with wxID_CANCEL and write nothing.
 */
#include "dialogs/TransposeScreenFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/AppSettings.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/GroupBoxFit.h"

wxBEGIN_EVENT_TABLE(TransposeScreenFrm, wxDialog)
    EVT_CLOSE(TransposeScreenFrm::OnClose)
    EVT_BUTTON(TransposeScreenFrm::ID_OK, TransposeScreenFrm::WxButton1Click)
    EVT_BUTTON(TransposeScreenFrm::ID_CANCEL, TransposeScreenFrm::WxButton2Click)
wxEND_EVENT_TABLE()

namespace {
// Item 12 of 25 is the amount 0, shown as "None" and selected at first.
constexpr int kNoneItem = 12;
constexpr int kItemCount = 25;
} // namespace

TransposeScreenFrm::TransposeScreenFrm(wxWindow* parent, AppSettings* settings_, int* semitones, int id,
                                       const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), settings(settings_), semitonesOut(semitones) {
    CreateGUIControls();
}

TransposeScreenFrm::~TransposeScreenFrm() = default;

// Item i gives 12 - i, so item 0 gives +12, item 12 gives 0 and item 24 gives -12. Any other
// index, such as the -1 wxChoice gives with no selection, gives 0.
int TransposeScreenFrm::amountOfItem(int item) {
    return item >= 0 && item < kItemCount ? 12 - item : 0;
}

void TransposeScreenFrm::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(318, 159), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    groupBox = new wxStaticBox(panel, ID_GROUP, "Transpose score", layout.pos(18, 12), layout.size(290, 102), 0,
                               "groupBox");
    WxStaticText1 = new wxStaticText(panel, ID_LABEL, "Amount of semitones:", layout.pos(27, 42), wxDefaultSize, 0,
                                     "WxStaticText1");
    WxCheckBox1 = new wxCheckBox(panel, ID_NEW_TAB, "Open in new tab", layout.pos(27, 71), layout.size(114, 17), 0,
                                 wxDefaultValidator, "WxCheckBox1");
    wxArrayString amounts;
    for (int item = 0; item < kItemCount; ++item) {
        const int amount = amountOfItem(item);
        // %+d always shows the sign, as in +3 or -3.
        amounts.Add(amount == 0 ? wxString("None") : wxString::Format("%+d", amount));
    }
    WxChoice1 = new wxChoice(panel, ID_AMOUNT, layout.pos(163, 39), layout.size(90, 23), amounts, 0,
                             wxDefaultValidator, "WxChoice1");
    WxButton1 = new wxButton(panel, ID_OK, "OK", layout.pos(219, 125), layout.size(91, 29), 0, wxDefaultValidator,
                             "WxButton1");
    WxButton2 = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(119, 125), layout.size(91, 29), 0,
                             wxDefaultValidator, "WxButton1");

    layout.place(WxStaticText1, 27, 42);
    layout.place(WxCheckBox1, 27, 71, 114, 17);
    layout.place(WxChoice1, 163, 39, 90, 23);
    // The label and the list share a row: the list starts after the label.
    WxChoice1->Move(std::max(WxChoice1->GetPosition().x, WxStaticText1->GetRect().GetRight() + 8),
                    WxChoice1->GetPosition().y);
    layout.place(WxButton1, 219, 125, 91, 29);
    layout.place(WxButton2, 119, 125, 91, 29);
    quarvel::encloseInGroupBox(groupBox, {WxStaticText1, WxCheckBox1, WxChoice1}, layout);
    // The buttons stay below the group box however much it grew.
    const int buttonsY = std::max(WxButton1->GetPosition().y, groupBox->GetRect().GetBottom() + layout.pos(0, 11).y);
    // With the box ending at 120 and a scaled gap of 11, buttons placed above 131 move down to
    // 131.
    WxButton1->Move(WxButton1->GetPosition().x, buttonsY);
    WxButton2->Move(WxButton2->GetPosition().x, buttonsY);

    WxChoice1->SetSelection(kNoneItem);
    // Without settings the box starts unchecked.
    WxCheckBox1->SetValue(settings && settings->getTransposeToNewTab() != 0);

    SetTitle("Transpose");
    SetIcon(wxNullIcon);
    WxButton1->SetDefault();
    quarvel::bindConfirmAndCancelKeys(this, ID_OK, ID_CANCEL);
    layout.fit(this, panel, 318, 159);
}

int TransposeScreenFrm::confirm() {
    // Both outputs are written only on OK; null pointers are skipped.
    if (settings) settings->setTransposeToNewTab(WxCheckBox1->GetValue() ? 1 : 0);
    if (semitonesOut) *semitonesOut = amountOfItem(WxChoice1->GetSelection());
    return wxID_OK;
}

void TransposeScreenFrm::finish(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// The close event is not skipped: it ends the dialog through finish with wxID_CANCEL.
void TransposeScreenFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void TransposeScreenFrm::WxButton1Click(wxCommandEvent&) { finish(confirm()); }

void TransposeScreenFrm::WxButton2Click(wxCommandEvent&) { finish(wxID_CANCEL); }
