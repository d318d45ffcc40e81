#include "dialogs/DialogKeys.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

namespace quarvel {

namespace {

bool clickButton(wxDialog* dialog, int id) {
    auto* button = wxDynamicCast(dialog->FindWindow(id), wxButton);
    if (!button || !button->IsEnabled() || !button->IsShown()) return false;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    return true;
}

bool enterBelongsToFocus() {
    const wxWindow* focus = wxWindow::FindFocus();
    if (wxDynamicCast(focus, wxButton)) return true;
    const auto* text = wxDynamicCast(focus, wxTextCtrl);
    return text && text->IsMultiLine();
}

} // namespace

void bindConfirmAndCancelKeys(wxDialog* dialog, int confirmButtonId, int cancelButtonId) {
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog, confirmButtonId, cancelButtonId](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        const bool plain = event.GetModifiers() == wxMOD_NONE;
        if (plain && key == WXK_ESCAPE && clickButton(dialog, cancelButtonId)) return;
        if (plain && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !enterBelongsToFocus() &&
            clickButton(dialog, confirmButtonId))
            return;
        event.Skip();
    });
}

} // namespace quarvel
