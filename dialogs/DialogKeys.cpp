/*
 * Installs a key hook on a dialog that turns plain Escape and plain Enter into clicks on the given
 * buttons. Helpers look up an enabled, shown button by id and decide when Enter belongs to the
 * focused control instead.
 */
#include "dialogs/DialogKeys.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

namespace quarvel {

namespace {

// Returns false for an id that names no button, or names a disabled or hidden one, so the caller
// lets the key go on. The click goes through the button's own event processing, so it reaches the
// dialog's event table like a real click.
bool clickButton(wxDialog* dialog, int id) {
    auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(id));
    if (!button || !button->IsEnabled() || !button->IsShown()) return false;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    return true;
}

// Enter belongs to a focused button or to an editable multi-line field, where it starts a new
// line.
bool enterBelongsToFocus() {
    const wxWindow* focus = wxWindow::FindFocus();
    if (dynamic_cast<const wxButton*>(focus)) return true;
    const auto* text = dynamic_cast<const wxTextCtrl*>(focus);
    return text && text->IsMultiLine() && text->IsEditable();
}

} // namespace

void bindConfirmAndCancelKeys(wxDialog* dialog, int confirmButtonId, int cancelButtonId) {
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog, confirmButtonId, cancelButtonId](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // A key with any modifier, such as Shift+Enter, is never taken.
        const bool plain = event.GetModifiers() == wxMOD_NONE;
        if (plain && key == WXK_ESCAPE && clickButton(dialog, cancelButtonId)) return;
        if (plain && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !enterBelongsToFocus() &&
            clickButton(dialog, confirmButtonId))
            return;
        // A key not turned into a click goes on to normal processing.
        event.Skip();
    });
}

} // namespace quarvel
