#include "platform/Utf8Cut.h"

namespace quarvel {

namespace {
std::size_t utf8Length(wxUniChar::value_type code) {
    if (code < 0x80) return 1;
    if (code < 0x800) return 2;
    if (code < 0x10000) return 3;
    return 4;
}
} // namespace

wxString cutToUtf8Bytes(const wxString& text, std::size_t maxBytes) {
    // Each character counts as the encoder writes it; the total decides, so a text that
    // the count overestimates is still kept whole when its real form fits.
    if (text.utf8_str().length() <= maxBytes) return text;
    std::size_t bytes = 0, characters = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it, ++characters) {
        bytes += utf8Length((*it).GetValue());
        if (bytes > maxBytes) break;
    }
    return text.Left(characters);
}

} // namespace quarvel
