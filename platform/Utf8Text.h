#pragma once
#include <cstddef>
#include <string>

#include <wx/string.h>

namespace quarvel {

// Whether bytes are well-formed UTF-8: no overlong form, surrogate, code point above
// U+10FFFF, truncated sequence or stray continuation byte. The toolkit's decoder lets some
// of these through, and the characters it makes of them cannot be encoded again.
bool isWellFormedUtf8(const char* bytes, std::size_t length);

// The text that bytes meant to be UTF-8 hold; bytes that are not well-formed UTF-8 are
// taken, all of them, as Latin-1. Every reader of stored UTF-8 goes through here.
wxString textFromUtf8(const char* bytes, std::size_t length);

// One code point as UTF-8; one that UTF-8 cannot hold (a surrogate, beyond U+10FFFF) is
// written as U+FFFD.
std::string utf8Of(char32_t codepoint);
// Bytes utf8Of writes for the code point.
std::size_t utf8Length(char32_t codepoint);

// The UTF-8 form of text, character by character as utf8Of writes it: never empty for a
// text that is not. Every writer (and every count of what a writer writes) uses it.
std::string utf8Bytes(const wxString& text);

} // namespace quarvel
