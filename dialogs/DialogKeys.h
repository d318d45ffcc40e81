#pragma once

class wxDialog;

namespace quarvel {

// Gives a dialog the keys GTK users expect: Escape presses its cancel button and Enter its
// confirm button, as clicks on those buttons, so the dialog's own handlers decide what
// happens. Enter stays with a focused button (it presses that one) and with a multi-line
// field that can be edited.
void bindConfirmAndCancelKeys(wxDialog* dialog, int confirmButtonId, int cancelButtonId);

} // namespace quarvel
