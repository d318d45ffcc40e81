#include "platform/Utf8Text.h"

namespace quarvel {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Bytes of the well-formed sequence at s[0], or 0 when none starts there. The second
// byte's range is what rules out overlong forms, surrogates and code points past U+10FFFF.
std::size_t sequenceAt(const unsigned char* s, std::size_t left) {
    const unsigned char lead = s[0];
    if (lead < 0x80) return 1;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;  // a continuation byte, C0, C1 or F5..FF
    }
    if (left < length || s[1] < low || s[1] > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(s[i])) return 0;
    return length;
}

bool isEncodable(char32_t codepoint) {
    return codepoint <= 0x10FFFF && (codepoint < 0xD800 || codepoint > 0xDFFF);
}

void appendUtf8(std::string& out, char32_t c) {
    if (!isEncodable(c)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool isWellFormedUtf8(const char* bytes, std::size_t length) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < length;) {
        const std::size_t step = sequenceAt(s + i, length - i);
        if (step == 0) return false;
        i += step;
    }
    return true;
}

wxString textFromUtf8(const char* bytes, std::size_t length) {
    if (length == 0) return wxString();
    if (isWellFormedUtf8(bytes, length)) return wxString::FromUTF8(bytes, length);
    return wxString(bytes, wxConvISO8859_1, length);
}

std::size_t utf8Length(char32_t codepoint) {
    if (!isEncodable(codepoint)) codepoint = kReplacement;
    if (codepoint < 0x80) return 1;
    if (codepoint < 0x800) return 2;
    if (codepoint < 0x10000) return 3;
    return 4;
}

std::string utf8Of(char32_t codepoint) {
    std::string out;
    appendUtf8(out, codepoint);
    return out;
}

std::string utf8Bytes(const wxString& text) {
    // Encoded here in one pass: the toolkit's converter takes several times as long on
    // megabytes of text, and gives nothing at all for a text with one character UTF-8
    // cannot hold.
    std::string out;
    out.reserve(text.length() + text.length() / 4);
    const wxStringCharType* chars = text.wx_str();
    const std::size_t n = text.length();
    for (std::size_t i = 0; i < n; ++i) {
        auto c = static_cast<char32_t>(chars[i]);
        // Where the toolkit stores text as UTF-16, a surrogate pair is one character.
        if (sizeof(wxStringCharType) == 2 && c >= 0xD800 && c < 0xDC00 && i + 1 < n &&
            static_cast<char32_t>(chars[i + 1]) >= 0xDC00 && static_cast<char32_t>(chars[i + 1]) < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(chars[++i]) - 0xDC00);
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace quarvel
