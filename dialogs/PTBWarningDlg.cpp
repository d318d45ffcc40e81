/*
 * Builds the Power Tab notice and reports the user's answer. CreateGUIControls stacks the four
 * message lines one under another, fits the group box round them, pushes the check box below the
 * box and keeps the OK button below the check box, with its right edge at least as far right as
 * the box's. OK goes through confirm, which writes the check box's state to the caller's flag when
 * one was given. The close box gives wxID_CANCEL and leaves the flag alone.
 */
#include "dialogs/PTBWarningDlg.h"

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "dialogs/DialogKeys.h"
#include "dialogs/EscapeCloses.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/GroupBoxFit.h"

wxBEGIN_EVENT_TABLE(PTBWarningDlg, wxDialog)
    EVT_CLOSE(PTBWarningDlg::OnClose)
    EVT_BUTTON(PTBWarningDlg::ID_OK, PTBWarningDlg::WxButton1Click)
wxEND_EVENT_TABLE()

PTBWarningDlg::PTBWarningDlg(wxWindow* parent, bool* dontShowAgain_, int id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style), dontShowAgain(dontShowAgain_) {
    CreateGUIControls();
}

PTBWarningDlg::~PTBWarningDlg() = default;

void PTBWarningDlg::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(383, 207), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    WxStaticBox1 = new wxStaticBox(panel, ID_GROUP, "Warning", layout.pos(8, 6), layout.size(350, 128));
    const struct {
        int id;
        const char* text;
        int x, y;
    } lines[] = {
        {ID_LINE1, "Unfortunately, the newer version of PowerTab Editor no  longer", 17, 29},
        {ID_LINE2, "supports this version of the .ptb file. ", 17, 48},
        {ID_LINE3, "You can still open this file in any other editor, such as Guitar Pro,", 17, 83},
        {ID_LINE4, "Tux Guitar, and many more.", 17, 101},
    };
    // Each line starts below the one above, however tall the font made it.
    int below = 0;
    std::vector<const wxWindow*> texts;
    for (const auto& line : lines) {
        auto* text = new wxStaticText(panel, line.id, line.text, layout.pos(line.x, line.y));
        layout.place(text, line.x, line.y);
        if (text->GetPosition().y < below) text->Move(text->GetPosition().x, below);
        // GetBottom is the last row the text covers, so +1 is the first free row: a first line at
        // 29 that the font makes 24 tall ends at 52, and a second line placed at 48 moves down to
        // 53.
        below = text->GetRect().GetBottom() + 1;
        texts.push_back(text);
    }
    // Runs after all four lines have their final places, so the box wraps them as moved.
    quarvel::encloseInGroupBox(WxStaticBox1, {texts[0], texts[1], texts[2], texts[3]}, layout);
    WxCheckBox1 = new wxCheckBox(panel, ID_DONT_SHOW, "Don't show this message again", layout.pos(8, 146),
                                 layout.size(190, 23));
    WxButton1 = new wxButton(panel, ID_OK, "OK", layout.pos(244, 162), layout.size(113, 32));
    layout.place(WxCheckBox1, 8, 146, 190, 23);
    layout.place(WxButton1, 244, 162, 113, 32);
    const int belowBox = WxStaticBox1->GetRect().GetBottom() + layout.pos(0, 12).y;
    if (WxCheckBox1->GetPosition().y < belowBox) WxCheckBox1->Move(WxCheckBox1->GetPosition().x, belowBox);
    // The button sits at its placed height or 16 designed pixels below the check box's top,
    // whichever is lower.
    const int buttonY = std::max(WxButton1->GetPosition().y, WxCheckBox1->GetPosition().y + layout.pos(0, 16).y);
    // Example: with the box's right edge at 357 and the button 113 wide, the button's left edge is
    // at least 245, so its right edge lines up with the box's unless it already stood further
    // right.
    WxButton1->Move(std::max(WxButton1->GetPosition().x, WxStaticBox1->GetRect().GetRight() + 1 - WxButton1->GetSize().x),
                    buttonY);

    SetTitle("Save PowerTab file");
    SetIcon(wxNullIcon);
    WxButton1->SetDefault();
    WxButton1->SetFocus();
    // wxID_NONE as the cancel id, since the dialog has no cancel button.
    quarvel::bindConfirmAndCancelKeys(this, ID_OK, wxID_NONE);
    quarvel::closeOnEscape(this);
    layout.fit(this, panel, 369, 201);
}

int PTBWarningDlg::confirm() {
    // With no flag nothing is written, but OK still gives wxID_OK.
    if (dontShowAgain) *dontShowAgain = WxCheckBox1->GetValue();
    return wxID_OK;
}

void PTBWarningDlg::finish(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void PTBWarningDlg::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void PTBWarningDlg::WxButton1Click(wxCommandEvent&) { finish(confirm()); }
