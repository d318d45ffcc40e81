/*
 * Builds and runs the about dialog. The constructor calls CreateGUIControls, which places a
 * version caption, a version text and an Ok button through DialogLayout, wires the keys and then
 * fits the dialog around its panel. Both ways out, the Ok button and the close box, go through
 * finish. finish ends a modal run with a code, or only records the code when the dialog was shown
 * without a modal loop.
 */
#include "dialogs/AboutDlgDlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "dialogs/DialogKeys.h"
#include "dialogs/EscapeCloses.h"
#include "dialogs/DialogLayout.h"

wxBEGIN_EVENT_TABLE(AboutDlgDlg, wxDialog)
    EVT_CLOSE(AboutDlgDlg::OnClose)
    EVT_BUTTON(AboutDlgDlg::ID_OK, AboutDlgDlg::WxButton1Click)
wxEND_EVENT_TABLE()

AboutDlgDlg::AboutDlgDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxDialog(parent, id, title, pos, size, style) {
    CreateGUIControls();
}

AboutDlgDlg::~AboutDlgDlg() = default;

void AboutDlgDlg::CreateGUIControls() {
    // The font is measured once here; every pos, size and place below scales design pixels by the
    // factors found.
    const quarvel::DialogLayout layout(this);
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(289, 129), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    WxStaticText2 = new wxStaticText(panel, ID_VERSION_CAPTION, "Version:", layout.pos(16, 40), wxDefaultSize, 0,
                                     "WxStaticText2");
    WxButton1 = new wxButton(panel, ID_OK, "Ok", layout.pos(96, 88), layout.size(89, 33), 0, wxDefaultValidator,
                             "WxButton1");
    WxStaticText4 = new wxStaticText(panel, ID_VERSION, "v. 1.0, build April 2014", layout.pos(72, 40), wxDefaultSize,
                                     0, "WxStaticText4");
    layout.place(WxStaticText2, 16, 40);
    layout.place(WxStaticText4, 72, 40);
    layout.place(WxButton1, 96, 88, 89, 33);
    // Best sizes can make the caption reach into the version text; the text then moves to 6 scaled
    // pixels past the caption's right edge. For example, with factor 1 and a caption ending at x
    // 60, the text moves to x 66.
    if (WxStaticText4->GetPosition().x <= WxStaticText2->GetRect().GetRight())
        WxStaticText4->Move(WxStaticText2->GetRect().GetRight() + layout.pos(6, 0).x, WxStaticText4->GetPosition().y);

    SetTitle("About Quarvel");
    SetIcon(wxNullIcon);
    WxButton1->SetDefault();
    WxButton1->SetFocus();
    // No control here has the id wxID_NONE, so clickButton finds nothing for Escape and skips the
    // key, leaving it to closeOnEscape below.
    quarvel::bindConfirmAndCancelKeys(this, ID_OK, wxID_NONE);
    quarvel::closeOnEscape(this);
    // Runs last, so the client size covers the controls' final rectangles. It uses the larger of
    // the scaled 264 x 117 design client size and the children's bounding box plus the margin.
    layout.fit(this, panel, 264, 117);
}

// EndModal is only valid inside a modal loop; otherwise the code is kept for GetReturnCode.
void AboutDlgDlg::finish(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// The event is not skipped, so only this handler runs and the dialog ends with wxID_CANCEL.
void AboutDlgDlg::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

// Ok gives wxID_OK; the dialog has nothing to write.
void AboutDlgDlg::WxButton1Click(wxCommandEvent&) { finish(wxID_OK); }
