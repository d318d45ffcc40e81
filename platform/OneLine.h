#pragma once
#include <wx/string.h>

namespace quarvel {

// A name as it is shown: on one line, each run of line breaks (LF, CR, VT, FF, NEL, U+2028,
// U+2029), tabs and other control characters as one space. Text layout would otherwise
// break the line there, or draw a code box or a tab stop's gap. The stored name keeps them.
wxString oneLine(const wxString& text);

} // namespace quarvel
