#pragma once
#include <wx/string.h>

namespace quarvel {

// Reads the leading decimal integer of a text the way the C library does (leading blanks,
// an optional sign, then digits; anything else ends it; no digits gives 0), but saturates
// to the int range instead of overflowing. Numeric fields and Power Tab texts use it.
int parseLeadingInt(const wxString& text);

} // namespace quarvel
