#pragma once

class wxDialog;

namespace quarvel {

// For a dialog without a cancel button: Escape acts as its close box.
void closeOnEscape(wxDialog* dialog);

} // namespace quarvel
