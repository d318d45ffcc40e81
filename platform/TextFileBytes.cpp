/*
 * Encodes to UTF-8 first, then rewrites line breaks byte by byte. CR and LF bytes never occur
 * inside a multi-byte sequence.
 */
#include "platform/TextFileBytes.h"

#include "platform/Utf8Text.h"

namespace quarvel {

std::string textFileBytes(const wxString& text) {
    const std::string utf8 = utf8Bytes(text);
    const char* p = utf8.data();
    const std::size_t n = utf8.size();
    std::string out;
    out.reserve(n + n / 16);
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] == '\r') {
            out += "\r\n";
            // A CR followed by LF consumes the LF, so "a\r\nb" gets one CR LF, not two.
            if (i + 1 < n && p[i + 1] == '\n') ++i;
        } else if (p[i] == '\n') {
            out += "\r\n";
        } else {
            out += p[i];
        }
    }
    return out;
}

} // namespace quarvel
