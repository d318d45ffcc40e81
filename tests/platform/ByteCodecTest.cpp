/*
 * Checks the byte codec. encodeExtended80 and decodeExtended80 turn a double into ten bytes and
 * back. ByteReader reads, in the same order, the fields ByteWriter appends: little-endian
 * integers, and strings prefixed by a u32 length. A failed read leaves its target unchanged and
 * makes every later read fail.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/Extended80.h"

using namespace quarvel;

// Each case fixes the exact ten bytes for one value, and both directions are checked against them.
TEST(Extended80, KnownEncodings) {
    struct Case {
        double value;
        Extended80 bytes;
    } cases[] = {
        {120.0, {0x40, 0x05, 0xF0, 0, 0, 0, 0, 0, 0, 0}},
        {0.25, {0x3F, 0xFD, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {1.0, {0x3F, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {-2.0, {0xC0, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0}},
        {0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0.375, {0x3F, 0xFD, 0xC0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeExtended80(c.value), c.bytes) << c.value;
        EXPECT_EQ(decodeExtended80(c.bytes), c.value) << c.value;
    }
}

TEST(Extended80, RoundTripsDoublesAndMapsNonFiniteToInfinity) {
    // The very small and very large doubles, down to the smallest subnormal, must come back
    // exactly.
    for (double v : {1.0 / 3.0, 1e-300, 1e300, -123456.789, 0.1, 5e-324}) {
        EXPECT_EQ(decodeExtended80(encodeExtended80(v)), v) << v;
    }
    EXPECT_TRUE(std::isinf(decodeExtended80(encodeExtended80(std::numeric_limits<double>::infinity()))));
    // NaN is expected to come back as infinity, not as NaN.
    const double nan = decodeExtended80(encodeExtended80(std::nan("")));
    EXPECT_TRUE(std::isinf(nan));
    // Negative infinity keeps its sign.
    EXPECT_LT(decodeExtended80(encodeExtended80(-std::numeric_limits<double>::infinity())), 0);
}

TEST(ByteReader, ReadsWhatWriterWrites) {
    ByteWriter w;
    w.u8(7);
    w.u16(0xBEEF);
    w.i32(-5);
    w.extended(120.0);
    w.utf8String(wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e"));
    ByteReader r(w.bytes());
    std::uint8_t a;
    std::uint16_t b;
    std::int32_t c;
    double d;
    wxString s;
    ASSERT_TRUE(r.u8(a) && r.u16(b) && r.i32(c) && r.extended(d) && r.utf8String(s));
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 0xBEEF);
    EXPECT_EQ(c, -5);
    EXPECT_EQ(d, 120.0);
    EXPECT_EQ(s, wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e"));
    EXPECT_TRUE(r.atEnd());
    // Index 3 is the first byte of the i32, after one u8 byte and two u16 bytes.
    EXPECT_EQ(w.bytes()[3], 0xFB);  // -5 little-endian
}

TEST(ByteReader, FailsForGoodAtEndAndOnHugeStrings) {
    ByteWriter w;
    w.u32(0xFFFFFFF0u);  // string length far beyond the data
    w.raw("abc", 3);
    ByteReader r(w.bytes());
    wxString s = "kept";
    // The declared length exceeds the three bytes present, so the read fails and s keeps its text.
    EXPECT_FALSE(r.utf8String(s));
    EXPECT_EQ(s, "kept");
    std::uint8_t byte = 9;
    EXPECT_FALSE(r.u8(byte));  // sticky failure
    EXPECT_EQ(byte, 9);
    EXPECT_FALSE(r.ok());

    const std::uint8_t two[2] = {1, 2};
    ByteReader shortReader(two, 2);
    std::uint32_t word = 0;
    // Two bytes cannot fill a u32, so word keeps its 0.
    EXPECT_FALSE(shortReader.u32(word));
    EXPECT_EQ(word, 0u);
}

TEST(ByteReader, NonUtf8TextIsTakenAsLatin1) {
    ByteWriter w;
    w.u32(3);
    // These bytes are not valid UTF-8, so each is taken as one Latin-1 character.
    w.raw("\xE9t\xE9", 3);
    ByteReader r(w.bytes());
    wxString s;
    ASSERT_TRUE(r.utf8String(s));
    EXPECT_EQ(s, wxString::FromUTF8("\xC3\xA9t\xC3\xA9"));
}
