/*
 * A dialog for choosing one of four preferred starting positions; the chosen index is written to
 * the settings only on OK. CreateGUIControls builds the controls and places them through
 * DialogLayout. It grows the group box around its contents and preselects the stored index. The
 * OK, Cancel and close handlers all end through finish, which ends the modal loop or only records
 * the return code.
 */
#include "app/PreferencesFrm.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/AppSettings.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/DialogLayout.h"

wxBEGIN_EVENT_TABLE(PreferencesFrm, wxDialog)
    EVT_CLOSE(PreferencesFrm::OnClose)
    EVT_BUTTON(PreferencesFrm::ID_OK, PreferencesFrm::WxButton1Click)
    EVT_BUTTON(PreferencesFrm::ID_CANCEL, PreferencesFrm::WxButton2Click)
wxEND_EVENT_TABLE()

PreferencesFrm::PreferencesFrm(wxWindow* parent, AppSettings* settings_, int id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), settings(settings_) {
    CreateGUIControls();
}

PreferencesFrm::~PreferencesFrm() = default;

void PreferencesFrm::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(306, 124), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    groupBox = new wxStaticBox(panel, ID_GROUP, "Positioning", layout.pos(13, 12), layout.size(285, 53), 0, "groupBox");
    WxStaticText1 = new wxStaticText(panel, ID_TEXT, "Preferred starting position:", layout.pos(22, 34), wxDefaultSize,
                                     0, "WxStaticText1");
    const wxString items[] = {"Default", "Lower on the neck", "Middle-area", "Higher on the neck"};
    WxChoice1 = new wxChoice(panel, ID_CHOICE, layout.pos(170, 32), layout.size(116, 23), 4, items, 0,
                             wxDefaultValidator, "WxChoice1");
    okButton = new wxButton(panel, ID_OK, "OK", layout.pos(202, 77), layout.size(96, 29), 0, wxDefaultValidator,
                            "WxButton1");
    cancelButton = new wxButton(panel, ID_CANCEL, "Cancel", layout.pos(97, 77), layout.size(96, 29), 0,
                                wxDefaultValidator, "WxButton1");

    layout.place(WxStaticText1, 22, 34);
    layout.place(WxChoice1, 170, 32, 116, 23);
    layout.place(okButton, 202, 77, 96, 29);
    layout.place(cancelButton, 97, 77, 96, 29);
    // The box encloses what it groups, however large the font made the choice.
    const wxRect inside = WxStaticText1->GetRect().Union(WxChoice1->GetRect());
    const wxRect box = groupBox->GetRect();
    // Example: a text and choice ending at right 300, with box x 13 and a 12-unit margin, widen
    // the box from 285 to 300 + 12 - 13 = 299; the box never gets smaller.
    groupBox->SetSize(box.x, box.y, std::max(box.width, inside.GetRight() + layout.pos(12, 0).x - box.x),
                      std::max(box.height, inside.GetBottom() + layout.pos(0, 12).y - box.y));

    SetTitle("Preferred starting position");
    SetIcon(wxNullIcon);
    const int index = settings->getInitialPositionIndex();
    // A stored index outside 0 to 3 leaves nothing selected, and confirm would then store -1.
    WxChoice1->SetSelection(index >= 0 && index < 4 ? index : wxNOT_FOUND);
    layout.fit(this, panel, 306, 124);
    // Its buttons have ids of their own, which the toolkit's Escape handling does not know.
    quarvel::bindConfirmAndCancelKeys(this, ID_OK, ID_CANCEL);
}

int PreferencesFrm::confirm() {
    settings->setInitialPositionIndex(WxChoice1->GetSelection());
    return wxID_OK;
}

// Works whether the dialog is shown modally or not: a non-modal one only records the code.
void PreferencesFrm::finish(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void PreferencesFrm::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

// The selection is stored first, then the dialog ends with the code that confirm returns.
void PreferencesFrm::WxButton1Click(wxCommandEvent&) { finish(confirm()); }

void PreferencesFrm::WxButton2Click(wxCommandEvent&) { finish(wxID_CANCEL); }
