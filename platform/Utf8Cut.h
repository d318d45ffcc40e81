#pragma once
#include <cstddef>

#include <wx/string.h>

namespace quarvel {

// The longest start of text whose UTF-8 form takes at most maxBytes: cut between two
// characters, never inside one. A text that fits is returned as it is.
wxString cutToUtf8Bytes(const wxString& text, std::size_t maxBytes);

} // namespace quarvel
