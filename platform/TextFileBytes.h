#pragma once
#include <string>

#include <wx/string.h>

namespace quarvel {

// The bytes of a text file as the program writes them: UTF-8 without a byte-order mark,
// every line break (CR LF, LF or a lone CR) as CR LF, nothing added at the end.
std::string textFileBytes(const wxString& text);

} // namespace quarvel
