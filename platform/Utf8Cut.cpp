#include "platform/Utf8Cut.h"

#include "platform/Utf8Text.h"

namespace quarvel {

wxString cutToUtf8Bytes(const wxString& text, std::size_t maxBytes) {
    // Counted as the writers encode it (utf8Bytes), character by character.
    std::size_t bytes = 0, characters = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it, ++characters) {
        bytes += utf8Length(static_cast<char32_t>((*it).GetValue()));
        if (bytes > maxBytes) return text.Left(characters);
    }
    return text;
}

} // namespace quarvel
