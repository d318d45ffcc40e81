/*
 * Tests the archive writer byte by byte: counts, length-prefixed strings, little-endian numbers,
 * colours, rectangles, and tagged objects with class records and back-references. Most checks pass
 * a lambda to Written, which writes into a fresh PowerTabOutputStream and returns the bytes. Some
 * cases are then read back through Reader to confirm the reader agrees with the writer. Two local
 * classes drive the edge cases: a sink that fills up after a fixed number of bytes, and field-less
 * objects that raise the stream's index counter at the cost of one tag each. The error tests check
 * that the first failure stays and that nothing more reaches the underlying stream.
 */
#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "tests/powertab/PowerTabTestSupport.h"

using namespace ptbtest;

namespace {

// A stream that accepts `capacity` bytes and then fails like a full disk.
class FailingOutputStream : public wxOutputStream {
public:
    explicit FailingOutputStream(size_t capacity) : capacity_(capacity) {}
    // Bytes taken so far; it never exceeds the capacity, and the failure test reads it to see what
    // reached the sink.
    size_t accepted = 0;

protected:
    size_t OnSysWrite(const void*, size_t size) override {
        // Takes only what still fits, which is zero once the sink is full. For capacity 3, a
        // 4-byte write after 2 bytes takes 1. A short write sets the toolkit's write error, which
        // the archive stream then reports as its own.
        const size_t taken = std::min(size, capacity_ - accepted);
        accepted += taken;
        if (taken < size) m_lasterror = wxSTREAM_WRITE_ERROR;
        return taken;
    }
    // Reports the accepted byte count as the position, so TellO on the archive stream shows where
    // writing stopped.
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(accepted); }

private:
    size_t capacity_;
};

// Objects of one class with no fields, to push the index counter up cheaply.
class Filler : public PowerTabObject {
public:
    PowerTabObject* CloneObject() const override { return new Filler(*this); }
    wxString GetMFCClassName() const override { return "F"; }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    // Writes no fields, so each new Filler costs only its object tag and one map index.
    bool DoSerialize(PowerTabOutputStream& stream) override { return stream.CheckState(); }
};

class Other : public Filler {
public:
    wxString GetMFCClassName() const override { return "G"; }
};

// The last count bytes of the buffer; count must not exceed bytes.size().
Bytes Tail(const Bytes& bytes, size_t count) { return Bytes(bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end()); }

} // namespace

// Counts below 0xFFFF take two little-endian bytes. 0xFFFF itself is the escape, so from there on
// FF FF is followed by a 32-bit count: 70000 = 0x00011170 gives 70 11 01 00.
TEST(PowerTabArchiveWriter, CountsUseTheShortFormUpTo0xFFFE) {
    const struct {
        wxUint32 count;
        Bytes bytes;
    } cases[] = {
        {0, {0x00, 0x00}},
        {300, {0x2C, 0x01}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        // Each case is also read back, so writer and reader agree on where the short form ends.
        EXPECT_EQ(Written([&](PowerTabOutputStream& s) { EXPECT_TRUE(s.WriteCount(c.count)); }), c.bytes) << c.count;
        Reader reader(c.bytes);
        EXPECT_EQ(reader.stream.ReadCount(), c.count);
        EXPECT_TRUE(reader.stream.CheckState()) << c.count;
    }
}

TEST(PowerTabArchiveWriter, StringsAndLengthPrefixes) {
    EXPECT_EQ(Written([](PowerTabOutputStream& s) { s.WriteMFCString(""); }), Bytes{0x00});
    EXPECT_EQ(Written([](PowerTabOutputStream& s) { s.WriteMFCString("Guitar"); }),
              Concat({{0x06}, Ascii("Guitar")}));
    EXPECT_EQ(Written([](PowerTabOutputStream& s) { s.WriteMFCString("Times New Roman"); }),
              Concat({{0x0F}, Ascii("Times New Roman")}));

    // Lengths up to 254 fit in one byte. 255 escapes to FF plus a 16-bit length, which covers up
    // to 0xFFFD. 0xFFFE and beyond escape again to FF FF FF plus a 32-bit length. So 300 = 0x012C
    // gives FF 2C 01.
    const struct {
        wxUint32 length;
        Bytes prefix;
    } prefixes[] = {
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& p : prefixes) {
        EXPECT_EQ(Written([&](PowerTabOutputStream& s) { EXPECT_TRUE(s.WriteMFCStringLength(p.length, false)); }),
                  p.prefix)
            << p.length;
        // A whole string of that many characters carries the same prefix, then its bytes.
        const Bytes whole = Written([&](PowerTabOutputStream& s) { s.WriteMFCString(wxString(p.length, 'x')); });
        // Each character becomes one byte, so the whole string is the prefix plus length bytes.
        ASSERT_EQ(whole.size(), p.prefix.size() + p.length);
        EXPECT_EQ(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(p.prefix.size())), p.prefix);
    }
    // With the second argument true, the prefix starts with FF FE FF before the one-byte length,
    // here 3.
    EXPECT_EQ(Written([](PowerTabOutputStream& s) { s.WriteMFCStringLength(3, true); }),
              (Bytes{0xFF, 0xFE, 0xFF, 0x03}));
}

TEST(PowerTabArchiveWriter, TextIsLatin1WhateverTheLocale) {
    // U+00E9 is one byte; U+0000 and characters beyond U+00FF have no byte and become '?',
    // so the prefix still counts the bytes that follow.
    const wxString text = wxString::FromUTF8("\xC3\xA9t\xC3\xA9 \xC3\xBF") + wxUniChar(0x0100) + wxUniChar(0x20AC);
    // Seven characters after conversion: é, t, é, space, ÿ and two question marks, so the prefix
    // is 0x07.
    const Bytes expected{0x07, 0xE9, 't', 0xE9, ' ', 0xFF, '?', '?'};

    // Copied into a std::string because the pointer setlocale returns can be overwritten by the
    // next call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8", "de_DE.ISO-8859-1"}) {
        // Locales the system lacks are skipped rather than failed; the same expected bytes under
        // every locale show the output does not follow the C locale.
        if (std::setlocale(LC_ALL, locale) == nullptr) continue;
        EXPECT_EQ(Written([&](PowerTabOutputStream& s) { s.WriteMFCString(text); }), expected) << locale;
    }
    // Restores the process locale so later tests run unchanged.
    std::setlocale(LC_ALL, saved.c_str());

    wxString withNull("a");
    withNull += wxUniChar(0);
    withNull += "b";
    // An embedded U+0000 becomes '?' instead of ending the string, so three bytes follow the
    // prefix.
    EXPECT_EQ(Written([&](PowerTabOutputStream& s) { s.WriteMFCString(withNull); }), (Bytes{0x03, 'a', '?', 'b'}));
}

TEST(PowerTabArchiveWriter, NumbersColoursAndRectangles) {
    EXPECT_EQ(Written([](PowerTabOutputStream& s) {
                  // Each integer is written in its own width, low byte first, and signed values in
                  // two's complement: -3 as 16 bits is FD FF, and -4 as 32 bits is FC FF FF FF.
                  s << static_cast<wxUint8>(0x81) << static_cast<wxInt8>(-2) << static_cast<wxUint16>(0x1234)
                    << static_cast<wxInt16>(-3) << static_cast<wxUint32>(0x89ABCDEF) << static_cast<wxInt32>(-4);
              }),
              (Bytes{0x81, 0xFE, 0x34, 0x12, 0xFD, 0xFF, 0xEF, 0xCD, 0xAB, 0x89, 0xFC, 0xFF, 0xFF, 0xFF}));
    // The colour's fourth component is not written; a zero byte takes its place.
    EXPECT_EQ(Written([](PowerTabOutputStream& s) { EXPECT_TRUE(s.WriteWin32ColorRef(PowerTabColour(0x12, 0x34, 0x56, 0x80))); }),
              (Bytes{0x12, 0x34, 0x56, 0x00}));
    // Four 32-bit values; the last two come out as 10+100-1 = 109 (0x6D) and 20+50-1 = 69 (0x45).
    EXPECT_EQ(Written([](PowerTabOutputStream& s) { EXPECT_TRUE(s.WriteMFCRect(PowerTabRect(10, 20, 100, 50))); }),
              (Bytes{0x0A, 0, 0, 0, 0x14, 0, 0, 0, 0x6D, 0, 0, 0, 0x45, 0, 0, 0}));
}

TEST(PowerTabArchiveWriter, TaggedObjectsCarryTheClassOnceAndRepeatsAreBackReferences) {
    // The layout of two guitar-in markers in an array, written to a fresh stream.
    TestItem a(0x0102, 0x03040506);
    TestItem b(0x1112, 0x13141516);
    a.name = b.name = "CGuitarIn";
    wxUint32 countAfterNull = 0;
    wxUint32 countAfterRepeat = 0;
    // Besides the bytes, the lambda records how the map counter moves: writing the repeat adds
    // nothing.
    const Bytes bytes = Written([&](PowerTabOutputStream& s) {
        EXPECT_TRUE(s.WriteCount(2));
        EXPECT_TRUE(s.WriteObject(&a));
        EXPECT_TRUE(s.WriteObject(&b));
        const wxUint32 before = s.GetMapCount();
        EXPECT_TRUE(s.WriteObject(&a));
        countAfterRepeat = s.GetMapCount() - before;
        EXPECT_TRUE(s.WriteObject(nullptr));
        countAfterNull = s.GetMapCount();
    });
    // Count 2, then for A a new-class tag FF FF, schema 1, name length 9 and the name, followed by
    // A's 16-bit and 32-bit fields. B refers to class index 1 as 0x8000|1 = 01 80. The repeat of A
    // is its object index 2. Null is 00 00.
    const Bytes expected = Concat({{0x02, 0x00},
                                   {0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00},
                                   Ascii("CGuitarIn"),
                                   {0x02, 0x01, 0x06, 0x05, 0x04, 0x03},
                                   {0x01, 0x80},
                                   {0x12, 0x11, 0x16, 0x15, 0x14, 0x13},
                                   {0x02, 0x00},
                                   {0x00, 0x00}});
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(countAfterRepeat, 0u);
    EXPECT_EQ(countAfterNull, 4u); // null, the class, A and B

    // A fresh stream asked for a null object writes the null tag and starts its counter.
    wxUint32 fresh = 0;
    EXPECT_EQ(Written([&](PowerTabOutputStream& s) {
                  s.WriteObject(nullptr);
                  fresh = s.GetMapCount();
              }),
              (Bytes{0x00, 0x00}));
    EXPECT_EQ(fresh, 1u);
}

TEST(PowerTabArchiveWriter, ClassesSharingAClassIdShareOneRecord) {
    TestItem first(1, 2);
    TestItem alias(3, 4); // same class id, as a system symbol and an alternate ending share theirs
    TestOther other;
    // Both TestItem objects share one id, so the second needs only the class reference 01 80.
    // TestOther has an id of its own, so it gets a full record with name length 10 and then its
    // single field byte.
    const Bytes bytes = Written([&](PowerTabOutputStream& s) {
        s.WriteObject(&first);
        s.WriteObject(&alias);
        s.WriteObject(&other);
    });
    const Bytes expected = Concat({{0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00}, Ascii("CTestItem"), {1, 0, 2, 0, 0, 0},
                                   {0x01, 0x80}, {3, 0, 4, 0, 0, 0},
                                   {0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00}, Ascii("CTestOther"), {0x00}});
    EXPECT_EQ(bytes, expected);
}

TEST(PowerTabArchiveWriter, LargeIndexesSwitchToThirtyTwoBitTags) {
    // Back-references: the class takes index 1, the fillers 2, 3, ...
    std::vector<Filler> fillers(0x8000);
    const Bytes objectTags = Written([&](PowerTabOutputStream& s) {
        for (Filler& filler : fillers) s.WriteObject(&filler);
        // Back-references to indexes 2, 0x7FFE, 0x7FFF and 0x8000. Up to 0x7FFE an index fits in
        // two bytes. From 0x7FFF on, the writer puts 0x7FFF as an escape followed by the index in
        // 32 bits, so 0x8000 becomes FF 7F 00 80 00 00.
        for (wxUint32 index : {2u, 0x7FFEu, 0x7FFFu, 0x8000u}) s.WriteObject(&fillers[index - 2]);
    });
    // Sixteen bytes are exactly the four tags: 2 + 2 + 6 + 6.
    EXPECT_EQ(Tail(objectTags, 16), (Bytes{0x02, 0x00, 0xFE, 0x7F, 0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00, 0xFF, 0x7F,
                                           0x00, 0x80, 0x00, 0x00}));

    // Class tags: new classes introduced when the counter stands at the target indexes, each
    // written a second time at the end; the tail holds each class tag and six field bytes.
    auto classTags = [&](std::vector<wxUint32> targets) {
        // Each pair gets its own name K0, K1, ..., so every first write opens a new class at the
        // current counter, and the second write refers back to it.
        std::vector<TestItem> first(targets.size()), second(targets.size());
        const Bytes bytes = Written([&](PowerTabOutputStream& s) {
            size_t next = 0;
            for (size_t i = 0; i < targets.size(); ++i) {
                while (s.GetMapCount() < targets[i]) s.WriteObject(&fillers[next++]);
                first[i].name = second[i].name = wxString::Format("K%zu", i);
                s.WriteObject(&first[i]);
            }
            for (TestItem& item : second) s.WriteObject(&item);
        });
        Bytes tags;
        size_t at = bytes.size();
        // Walks back from the end. Each second write is a tag followed by the six field bytes of a
        // default TestItem, and the tag is two bytes below 0x7FFF and six from there on.
        for (size_t i = targets.size(); i-- > 0;) {
            at -= 6;
            const size_t tagSize = targets[i] < 0x7FFF ? 2 : 6;
            at -= tagSize;
            tags.insert(tags.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + tagSize));
        }
        return tags;
    };
    // Class references set 0x8000 on the index: 3 gives 03 80 and 0x7FFE gives FE FF. 0x8000 needs
    // the 0x7FFF escape and then 0x80008000 in 32 bits.
    EXPECT_EQ(classTags({3, 0x7FFE, 0x8000}),
              (Bytes{0x03, 0x80, 0xFE, 0xFF, 0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80}));
    // 0x7FFF is the first class index to need the long form, giving 0x80007FFF after the escape.
    EXPECT_EQ(classTags({0x7FFF}), (Bytes{0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80}));
}

TEST(PowerTabArchiveWriter, ClassWithoutANameIsRefusedAsATaggedObject) {
    TestUnnamed unnamed;
    // An id of just "-0" means the class has no name.
    EXPECT_EQ(unnamed.GetMFCClassId(), "-0");
    bool result = true;
    wxString message;
    wxUint32 code = 0;
    // Nothing reaches the buffer: the object is refused before any tag is written.
    EXPECT_EQ(Written([&](PowerTabOutputStream& s) {
                  result = s.WriteObject(&unnamed);
                  message = s.GetLastErrorMessage();
                  code = s.GetLastErrorCode();
                  EXPECT_FALSE(s.WriteCount(1)); // errors are sticky
              }),
              Bytes{});
    EXPECT_FALSE(result);
    EXPECT_EQ(code, static_cast<wxUint32>(POWERTABSTREAM_BAD_CLASS));
    EXPECT_EQ(message, "Bad class");
    // In place it writes its fields normally.
    EXPECT_EQ(Written([&](PowerTabOutputStream& s) { EXPECT_TRUE(unnamed.Serialize(s)); }), Bytes{0x07});
    // A null class is refused and writes nothing.
    EXPECT_EQ(Written([&](PowerTabOutputStream& s) { EXPECT_FALSE(s.WriteClassInformation(nullptr)); }), Bytes{});
}

TEST(PowerTabArchiveWriter, FailedUnderlyingStreamStopsEverything) {
    FailingOutputStream sink(3);
    PowerTabOutputStream stream(sink);
    EXPECT_TRUE(stream.CheckState());
    EXPECT_EQ(stream.TellO(), 0);
    EXPECT_EQ(stream.GetLastErrorMessage(), "No error");
    // The count takes two of the three bytes.
    EXPECT_TRUE(stream.WriteCount(1));
    // The string needs a prefix byte and three characters; only one fits, so the write fails with
    // 3 bytes accepted.
    EXPECT_FALSE(stream.WriteMFCString("abc"));
    EXPECT_EQ(sink.accepted, 3u);
    EXPECT_EQ(stream.TellO(), 3); // where the save error box says the failure happened
    EXPECT_FALSE(stream.CheckState());
    EXPECT_EQ(stream.GetLastErrorMessage(), "Generic write error");
    // An archive error set later does not replace the message from the toolkit stream.
    stream.SetLastErrorCode(POWERTABSTREAM_BAD_INDEX);
    EXPECT_EQ(stream.GetLastErrorMessage(), "Generic write error"); // the toolkit's error comes first
    // After the failure, every write is refused before touching the sink, which stays at 3 bytes.
    EXPECT_FALSE(stream.WriteCount(5));
    TestItem item;
    EXPECT_FALSE(stream.WriteObject(&item));
    EXPECT_EQ(sink.accepted, 3u);
}

TEST(PowerTabArchiveWriter, FirstArchiveErrorStays) {
    quarvel::ByteVectorOutputStream memory;
    PowerTabOutputStream stream(memory);
    stream.SetLastErrorCode(POWERTABSTREAM_BAD_INDEX);
    // The second code is ignored because an error is already set.
    stream.SetLastErrorCode(POWERTABSTREAM_BAD_CLASS);
    EXPECT_EQ(stream.GetLastErrorCode(), static_cast<wxUint32>(POWERTABSTREAM_BAD_INDEX));
    EXPECT_EQ(stream.GetLastErrorMessage(), "Bad index");
    // An error set by hand blocks writing just as a real failure does, so the buffer stays empty.
    EXPECT_FALSE(stream.WriteCount(0));
    EXPECT_EQ(memory.GetLength(), 0);
}
