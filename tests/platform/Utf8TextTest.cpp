/*
 * Checks the UTF-8 helpers. isWellFormedUtf8 rejects overlong forms, surrogates, code points past
 * U+10FFFF, stray bytes and truncated sequences. textFromUtf8 reads rejected bytes one by one as
 * Latin-1 instead. The writers utf8Bytes, utf8Of, utf8Length and cutToUtf8Bytes share one
 * encoding, in which a character UTF-8 cannot hold becomes U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Utf8Cut.h"
#include "platform/Utf8Text.h"

using namespace quarvel;

namespace {

// Each byte as the character of the same code: what a text that is not UTF-8 reads as.
wxString latin1Of(const std::string& bytes) {
    wxString text;
    // Going through unsigned char maps a byte such as 0xFC to U+00FC rather than to a negative
    // char value.
    for (unsigned char byte : bytes) text += wxUniChar(static_cast<unsigned>(byte));
    return text;
}

} // namespace

TEST(Utf8Text, OnlyWellFormedUtf8IsReadAsUtf8AndAnythingElseAsLatin1) {
    struct Case {
        const char* name;
        std::string bytes;
        bool wellFormed;
    };
    const Case cases[] = {
        {"ASCII", "Etude 1", true},
        {"two bytes", "caf\xC3\xA9", true},
        {"three bytes", "\xE2\x82\xAC 5", true},
        {"four bytes (U+1F3B8)", "\xF0\x9F\x8E\xB8 riff", true},
        {"last before the surrogates", "\xED\x9F\xBF", true},
        {"first after the surrogates", "\xEE\x80\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"overlong NUL", "A\xC0\x80", false},
        {"overlong two bytes", "\xC1\xBF", false},
        {"overlong three bytes", "Title\xE0\x80\x80", false},
        {"overlong three bytes, highest", "\xE0\x9F\xBF", false},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
        {"surrogate", "Title\xED\xA0\x80", false},
        {"low surrogate", "\xED\xBF\xBF", false},
        {"beyond U+10FFFF", "Title\xF4\x90\x80\x80", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"byte FF", "a\xFF", false},
        {"truncated two bytes", "caf\xC3", false},
        {"truncated four bytes", "\xF0\x9F\x8E", false},
        {"lead before ASCII", "\xC3" "A", false},
        {"stray continuation", "a\x80" "b", false},
        {"Latin-1 text", "Gr\xFC\xDF" "e", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isWellFormedUtf8(c.bytes.data(), c.bytes.size()), c.wellFormed);
        const wxString text = textFromUtf8(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(text, c.wellFormed ? wxString::FromUTF8(c.bytes.data(), c.bytes.size()) : latin1Of(c.bytes));
        // Every case has bytes, so an empty text would mean the input was dropped instead of read
        // either way.
        EXPECT_FALSE(text.empty());
        // Whatever was read is written again without loss: UTF-8 as it came, or the
        // Latin-1 characters' own UTF-8.
        EXPECT_EQ(textFromUtf8(utf8Bytes(text).data(), utf8Bytes(text).size()), text);
        // Only well-formed input returns byte for byte; Latin-1 "\xFC" comes back as its UTF-8, C3
        // BC.
        if (c.wellFormed) {
            EXPECT_EQ(utf8Bytes(text), c.bytes);
        }
    }
}

TEST(Utf8Text, WritersNeverLoseATextToACharacterUtf8CannotHold) {
    // U+FFFD in UTF-8, written here for the lone surrogate 0xD800 and for 0x110000.
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        char32_t character;
        std::string written;
    };
    for (const Case& c : {Case{U'\u00E9', "\xC3\xA9"}, Case{U'\U0001F3B8', "\xF0\x9F\x8E\xB8"},
                          Case{0xD800, replacement}, Case{0x110000, replacement}}) {
        SCOPED_TRACE(static_cast<unsigned>(c.character));
        const wxString text = wxString("ab") + wxUniChar(static_cast<wxUint32>(c.character));
        EXPECT_EQ(utf8Bytes(text), "ab" + c.written);
        EXPECT_EQ(utf8Of(c.character), c.written);
        // The length counts the bytes actually written: 3 for a replaced character.
        EXPECT_EQ(utf8Length(c.character), c.written.size());
        // A cut counts the bytes written: the character stays when they fit, and goes whole
        // when they do not.
        EXPECT_EQ(cutToUtf8Bytes(text, 2 + c.written.size()), text);
        // For "ab" plus U+00E9 the limit here is 3 bytes where 4 are needed, so the whole
        // character goes and no partial sequence remains.
        EXPECT_EQ(cutToUtf8Bytes(text, 1 + c.written.size()), "ab");
    }
}
