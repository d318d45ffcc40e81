/*
 * Builds the welcome dialog from design coordinates, then nudges its controls so nothing overlaps,
 * whatever size the texts really take: lines stack downward, the group box grows around them, and
 * the check box and button move below and beside it. Only "Great!" writes the caller's flag,
 * through confirm; both ways out end through finish.
 */
#include "dialogs/WelcomeFullDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/ProductPage.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/EscapeCloses.h"
#include "dialogs/DialogLayout.h"

wxBEGIN_EVENT_TABLE(WelcomeFullDlg, wxDialog)
    EVT_CLOSE(WelcomeFullDlg::OnClose)
    EVT_BUTTON(WelcomeFullDlg::ID_GREAT, WelcomeFullDlg::WxButton1Click)
wxEND_EVENT_TABLE()

WelcomeFullDlg::WelcomeFullDlg(wxWindow* parent, bool* dontShowAgain_, int id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), dontShowAgain(dontShowAgain_) {
    CreateGUIControls();
}

WelcomeFullDlg::~WelcomeFullDlg() = default;

void WelcomeFullDlg::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(350, 284), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    WxStaticBox1 = new wxStaticBox(panel, ID_GROUP, "Welcome", layout.pos(8, 5), layout.size(331, 215));
    const struct {
        int id;
        wxString text;
        int x, y;
    } lines[] = {
        {ID_HEADING, "Welcome to Quarvel v1.0!", 22, 31},
        {1004, "To get started, check out the extensive user manuals in the", 22, 59},
        {1005, "Help menu (available in three languages), featuring", 22, 79},
        {1006, "- tutorials", 33, 99},
        {1007, "- guides", 33, 119},
        {1008, "- examples", 33, 139},
        {1009, "- and many more!", 33, 159},
        {ID_ADDRESS, "For any further information visit " + quarvel::productPageUrl() + ".", 22, 188},
    };
    int below = 0;
    wxRect texts;
    for (const auto& line : lines) {
        // EscapeMnemonics makes an ampersand, say in the product page address, show as itself
        // instead of underlining the next letter.
        auto* text = new wxStaticText(panel, line.id, wxControl::EscapeMnemonics(line.text), layout.pos(line.x, line.y));
        if (line.id == ID_HEADING) text->SetFont(wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false));
        layout.place(text, line.x, line.y);
        // Pushes a line down when a larger font makes the previous line reach past this line's
        // designed top, so lines never overlap.
        if (text->GetPosition().y < below) text->Move(text->GetPosition().x, below);
        below = text->GetRect().GetBottom() + 1;
        // The first line starts the union; each later line widens it to the smallest rectangle
        // holding every line so far.
        texts = texts.IsEmpty() ? text->GetRect() : texts.Union(text->GetRect());
    }
    const wxRect box = WxStaticBox1->GetRect();
    const wxPoint gap = layout.pos(12, 12);
    // Grows the box to reach a gap past the texts' right and bottom edges, and never shrinks it.
    // Example: box at x 8 with width 331, texts ending at right 350, gap 12: the width becomes
    // max(331, 350 + 12 - 8) = 354.
    WxStaticBox1->SetSize(box.x, box.y, std::max(box.width, texts.GetRight() + gap.x - box.x),
                          std::max(box.height, texts.GetBottom() + gap.y - box.y));

    WxCheckBox1 = new wxCheckBox(panel, ID_DONT_SHOW, "Do not show this again", layout.pos(17, 226),
                                 layout.size(154, 21));
    WxButton1 = new wxButton(panel, ID_GREAT, "Great!", layout.pos(225, 244), layout.size(104, 33));
    layout.place(WxCheckBox1, 17, 226, 154, 21);
    layout.place(WxButton1, 225, 244, 104, 33);
    const int belowBox = WxStaticBox1->GetRect().GetBottom() + layout.pos(0, 6).y;
    if (WxCheckBox1->GetPosition().y < belowBox) WxCheckBox1->Move(WxCheckBox1->GetPosition().x, belowBox);
    // The button only moves right or down: right until its right edge reaches the box's right
    // edge, and down to at least 18 design units below the check box's top.
    WxButton1->Move(std::max(WxButton1->GetPosition().x, WxStaticBox1->GetRect().GetRight() + 1 - WxButton1->GetSize().x),
                    std::max(WxButton1->GetPosition().y, WxCheckBox1->GetPosition().y + layout.pos(0, 18).y));

    SetTitle("Welcome to Quarvel v1.0");
    SetIcon(wxNullIcon);
    WxButton1->SetDefault();
    WxButton1->SetFocus();
    quarvel::bindConfirmAndCancelKeys(this, ID_GREAT, wxID_NONE);
    quarvel::closeOnEscape(this);
    layout.fit(this, panel, 339, 280);
}

int WelcomeFullDlg::confirm() {
    // A null flag is allowed; the box's state is then dropped.
    if (dontShowAgain) *dontShowAgain = WxCheckBox1->GetValue();
    return wxID_OK;
}

// Shown modally, the dialog ends with code; shown modeless, only the return code is set and the
// window stays up.
void WelcomeFullDlg::finish(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void WelcomeFullDlg::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void WelcomeFullDlg::WxButton1Click(wxCommandEvent&) { finish(confirm()); }
