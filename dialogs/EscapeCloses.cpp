/*
 * Makes plain Escape call Close on the dialog, which raises the dialog's close event so that its
 * OnClose decides the result. Every other key is skipped on.
 */
#include "dialogs/EscapeCloses.h"

#include <wx/dialog.h>

namespace quarvel {

void closeOnEscape(wxDialog* dialog) {
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
            dialog->Close();
            return;
        }
        event.Skip();
    });
}

} // namespace quarvel
