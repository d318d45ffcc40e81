/*
 * Builds the General Info dialog: a multi-line text filled from fixed pieces, and an Ok button.
 * Keys and layout are wired as in the other dialogs. Ok and the close box both go through finish,
 * which ends a modal run or stores the code.
 */
#include "dialogs/GeneralInfoDlg.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "dialogs/DialogKeys.h"
#include "dialogs/EscapeCloses.h"
#include "dialogs/DialogLayout.h"

wxBEGIN_EVENT_TABLE(GeneralInfoDlg, wxDialog)
    EVT_CLOSE(GeneralInfoDlg::OnClose)
    EVT_BUTTON(GeneralInfoDlg::ID_OK, GeneralInfoDlg::WxButton1Click)
wxEND_EVENT_TABLE()

GeneralInfoDlg::GeneralInfoDlg(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {
    CreateGUIControls();
}

GeneralInfoDlg::~GeneralInfoDlg() = default;

void GeneralInfoDlg::CreateGUIControls() {
    const quarvel::DialogLayout layout(this);
    // The panel's design size is only a start; fit later stretches the panel over the final client
    // area.
    panel = new wxPanel(this, ID_PANEL, wxPoint(0, 0), layout.size(289, 297), wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
    WxButton1 = new wxButton(panel, ID_OK, "Ok", layout.pos(88, 256), layout.size(97, 33), 0, wxDefaultValidator,
                             "WxButton1");
    WxRichTextCtrl1 = new wxTextCtrl(panel, ID_TEXT, wxEmptyString, layout.pos(8, 8), layout.size(265, 241),
                                     wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2, wxDefaultValidator, "WxRichTextCtrl1");
    // Disabled as well as created read-only, so the text takes no input at all.
    WxRichTextCtrl1->Enable(false);
    // The pieces are appended with nothing between them, so a space exists only where a piece
    // carries one at its end.
    const char* const pieces[] = {
        "This is a program demonstrating the genetic ", "algorithm implemented to solve the tablature ",
        "problem. It also contains a full MIDI parsing ", "algorithm and many more features.",
        "Please use with consideration as this is not a ", "final ", "product in the proper sense of the term. ",
        "There is ", "still much to be done and is currently in active development.",
        "The parameters of the genetic algorithm can ", "be ", "set in the Options menu.",
    };
    for (const char* piece : pieces) WxRichTextCtrl1->AppendText(piece);
    // Only the button is placed; the text control keeps its scaled design rectangle, with no
    // growth to a best size.
    layout.place(WxButton1, 88, 256, 97, 33);

    SetTitle("General Info");
    SetIcon(wxNullIcon);
    WxButton1->SetDefault();
    // The text is read-only, so enterBelongsToFocus returns false for it and Enter still presses
    // Ok while the text has focus.
    quarvel::bindConfirmAndCancelKeys(this, ID_OK, wxID_NONE);
    quarvel::closeOnEscape(this);
    // The design client size here is narrower than the panel's 289 design width; fit takes
    // whichever of that size and the children's extent plus the margin is larger.
    layout.fit(this, panel, 271, 297);
    // Runs after fit, once the text control has its final size.
    WxRichTextCtrl1->SetFocus();
    WxRichTextCtrl1->SetInsertionPointEnd();
}

// Ends a modal run, or only records the code for a dialog shown without a modal loop.
void GeneralInfoDlg::finish(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

// The close event is not skipped, so the dialog ends with wxID_CANCEL rather than through the
// default close handling.
void GeneralInfoDlg::OnClose(wxCloseEvent&) { finish(wxID_CANCEL); }

void GeneralInfoDlg::WxButton1Click(wxCommandEvent&) { finish(wxID_OK); }
