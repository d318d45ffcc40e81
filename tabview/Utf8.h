/*
 * Encodes one code point as UTF-8 for cairo's text calls, using one to four bytes according to its
 * range.
 */
#pragma once
#include <string>

namespace quarvel {

// One code point as UTF-8 bytes, as cairo's text calls take it.
inline std::string utf8Of(char32_t codepoint) {
    std::string out;
    if (codepoint < 0x80) {
        out += char(codepoint);
    } else if (codepoint < 0x800) {
        // Two bytes hold 11 bits: U+00E9 gives 0xC3 then 0xA9.
        out += char(0xC0 | (codepoint >> 6));
        out += char(0x80 | (codepoint & 0x3F));
    } else if (codepoint < 0x10000) {
        out += char(0xE0 | (codepoint >> 12));
        out += char(0x80 | ((codepoint >> 6) & 0x3F));
        out += char(0x80 | (codepoint & 0x3F));
    } else {
        out += char(0xF0 | (codepoint >> 18));
        out += char(0x80 | ((codepoint >> 12) & 0x3F));
        out += char(0x80 | ((codepoint >> 6) & 0x3F));
        out += char(0x80 | (codepoint & 0x3F));
    }
    return out;
}

} // namespace quarvel
