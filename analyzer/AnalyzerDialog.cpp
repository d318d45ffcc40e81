/*
 * Gives the analyzer's dialogs one way to close and one keyboard scheme. Buttons end the dialog
 * through finish. Escape and Enter become real presses of the Cancel and OK buttons, so the same
 * click handlers run for the keyboard.
 */
#include "analyzer/AnalyzerDialog.h"

#include <wx/button.h>

namespace {
void press(wxButton* button) {
    // The click is processed by the button itself, so it reaches the dialog's event table by id,
    // just as a mouse click would.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}
} // namespace

void AnalyzerDialog::finish(int code) {
    if (IsModal())
        EndModal(code);
    else
        SetReturnCode(code);
}

void AnalyzerDialog::bindKeys(wxButton* ok, wxButton* cancel) {
    // With no escape id, wxDialog does not close on Escape by itself; the char hook below decides
    // what Escape does.
    SetEscapeId(wxID_NONE);
    ok->SetDefault();
    Bind(wxEVT_CHAR_HOOK, [ok, cancel](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if (event.GetModifiers() == wxMOD_NONE && key == WXK_ESCAPE) {
            press(cancel);
            return;
        }
        // A focused button is skipped here and handles Enter itself, so that button is pressed
        // instead of OK.
        if (event.GetModifiers() == wxMOD_NONE && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) &&
            !dynamic_cast<wxButton*>(wxWindow::FindFocus())) {
            press(ok);
            return;
        }
        // Skip lets every other key, and any key pressed with a modifier, go on to the control
        // that has the focus.
        event.Skip();
    });
}
