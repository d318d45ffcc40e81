/*
 * Checks that the Power Tab input stream reads back exactly what the output stream writes, and
 * that it fails cleanly on short, damaged or oversized input. Each test builds bytes, either by
 * hand or through Written with a PowerTabOutputStream, wraps them in a Reader, and then checks the
 * values, the error code and text, and the stream position. Object reading keeps a map of entries:
 * the null entry first, then class records and objects in the order they are read. A tag with the
 * 0x8000 bit names a class entry, and one without it names an earlier object.
 */
#include <gtest/gtest.h>

#include "tests/powertab/PowerTabTestSupport.h"

using namespace ptbtest;

namespace {

// Lays out a class record as two 0xFF tag bytes, the schema as low then high byte, the name length
// the same way, and then the name. For example, "CTestOther" gives FF FF 01 00 0A 00 followed by
// its ten letters.
Bytes ClassRecord(const char* name, wxUint16 schema = 1) {
    const Bytes text = Ascii(name);
    return Concat({{0xFF, 0xFF, static_cast<std::uint8_t>(schema & 0xFF), static_cast<std::uint8_t>(schema >> 8),
                    static_cast<std::uint8_t>(text.size() & 0xFF), static_cast<std::uint8_t>(text.size() >> 8)},
                   text});
}

class PowerTabArchiveReader : public ::testing::Test {
protected:
    // Registration runs before every test, because ReadObject can only build registered classes;
    // any other name fails with Bad class.
    void SetUp() override { RegisterTestClasses(); }
};

} // namespace

TEST_F(PowerTabArchiveReader, ReadsBackWhatTheWriterWrites) {
    const wxString latin1 = wxString::FromUTF8("Caf\xC3\xA9 \xC3\xBC\xC3\x9F \xC3\xBF");
    const wxString longText(300, 'q');
    // These lengths sit on each side of the points where a string's length prefix needs a marker
    // and a wider field: 255 and above take 0xFF and 16 bits, and 0xFFFE and above take 32 bits.
    const wxString edges[] = {wxString(254, 'a'), wxString(255, 'b'), wxString(0xFFFD, 'c'), wxString(0xFFFE, 'd')};
    const Bytes bytes = Written([&](PowerTabOutputStream& s) {
        s << static_cast<wxUint8>(200) << static_cast<wxInt8>(-100) << static_cast<wxUint16>(65000)
          << static_cast<wxInt16>(-30000) << static_cast<wxUint32>(4000000000u) << static_cast<wxInt32>(-2000000000);
        // 0xFFFE fits a 16-bit count, while 0xFFFF and 70000 need the 0xFFFF marker and a 32-bit
        // count after it.
        for (wxUint32 count : {0u, 0xFFFEu, 0xFFFFu, 70000u}) s.WriteCount(count);
        for (const wxString& text : {wxString(), wxString("Guitar"), latin1, longText, wxString(70000, 'z')})
            s.WriteMFCString(text);
        for (const wxString& text : edges) s.WriteMFCString(text);
        s.WriteWin32ColorRef(PowerTabColour(0x12, 0x34, 0x56));
        s.WriteMFCRect(PowerTabRect(10, 20, 100, 50));
        // Negative and zero coordinates must survive the round trip unchanged.
        s.WriteMFCRect(PowerTabRect(-5, -7, 1, 0));
    });
    Reader reader(bytes);
    PowerTabInputStream& s = reader.stream;
    wxUint8 u8 = 0;
    wxInt8 i8 = 0;
    wxUint16 u16 = 0;
    wxInt16 i16 = 0;
    wxUint32 u32 = 0;
    wxInt32 i32 = 0;
    s >> u8 >> i8 >> u16 >> i16 >> u32 >> i32;
    EXPECT_EQ(u8, 200);
    EXPECT_EQ(i8, -100);
    EXPECT_EQ(u16, 65000);
    EXPECT_EQ(i16, -30000);
    EXPECT_EQ(u32, 4000000000u);
    EXPECT_EQ(i32, -2000000000);
    for (wxUint32 count : {0u, 0xFFFEu, 0xFFFFu, 70000u}) EXPECT_EQ(s.ReadCount(), count);
    for (const wxString& expected : {wxString(), wxString("Guitar"), latin1, longText, wxString(70000, 'z')}) {
        // Starting from "junk" shows that an empty string read clears the text rather than leaving
        // what was there.
        wxString text = "junk";
        EXPECT_TRUE(s.ReadMFCString(text));
        EXPECT_EQ(text, expected);
    }
    for (const wxString& expected : edges) {
        wxString text;
        EXPECT_TRUE(s.ReadMFCString(text));
        EXPECT_EQ(text, expected);
    }
    // The alpha starts at 4 and comes back as 255, so the alpha is never taken from the bytes.
    PowerTabColour colour(1, 2, 3, 4);
    EXPECT_TRUE(s.ReadWin32ColorRef(colour));
    EXPECT_EQ(colour, PowerTabColour(0x12, 0x34, 0x56, 255));
    PowerTabRect rect;
    EXPECT_TRUE(s.ReadMFCRect(rect));
    EXPECT_EQ(rect, PowerTabRect(10, 20, 100, 50));
    EXPECT_TRUE(s.ReadMFCRect(rect));
    EXPECT_EQ(rect, PowerTabRect(-5, -7, 1, 0));
    // No error and a final position at the end of the bytes together prove that each field
    // consumed exactly what the writer produced.
    EXPECT_TRUE(s.CheckState());
    EXPECT_EQ(s.GetLastErrorMessage(), "No error");
    EXPECT_EQ(reader.Position(), static_cast<wxFileOffset>(bytes.size()));
}

TEST_F(PowerTabArchiveReader, StringPrefixes) {
    {
        // An empty string is its one length byte; nothing after it is read.
        Reader reader({0x00, 0x41});
        wxString text = "x";
        EXPECT_TRUE(reader.stream.ReadMFCString(text));
        EXPECT_TRUE(text.empty());
        EXPECT_EQ(reader.Position(), 1);
    }
    {
        // A length of 255 cannot be one byte, since 0xFF is the marker, so it follows as the
        // 16-bit 0xFF 0x00.
        Bytes bytes{0xFF, 0xFF, 0x00};
        bytes.insert(bytes.end(), 255, 'k');
        Reader reader(bytes);
        wxString text;
        EXPECT_TRUE(reader.stream.ReadMFCString(text));
        EXPECT_EQ(text, wxString(255, 'k'));
    }
    {
        // 16-bit characters are read as little-endian UTF-16 and the fields after them stay in step.
        Reader reader({0xFF, 0xFE, 0xFF, 0x03, 'H', 0x00, 0xAC, 0x20, 'i', 0x00, 0x2A});
        wxUint32 size = 0;
        // The reader returns 3 characters and sets size to 2 bytes each, so 6 bytes of text follow
        // before the 0x2A.
        EXPECT_EQ(reader.stream.ReadMFCStringLength(size), 3u);
        EXPECT_EQ(size, 2u);
        Reader again({0xFF, 0xFE, 0xFF, 0x03, 'H', 0x00, 0xAC, 0x20, 'i', 0x00, 0x2A});
        wxString text;
        EXPECT_TRUE(again.stream.ReadMFCString(text));
        // The bytes 0xAC 0x20 read little-endian give the character 0x20AC.
        EXPECT_EQ(text, wxString("H") + wxUniChar(0x20AC) + "i");
        EXPECT_EQ(again.stream.Read8(), 0x2A);
    }
    {
        // Text stops at a zero byte, but all its bytes are consumed.
        Reader reader({0x03, 'a', 0x00, 'b', 0x2A});
        wxString text;
        EXPECT_TRUE(reader.stream.ReadMFCString(text));
        EXPECT_EQ(text, "a");
        EXPECT_EQ(reader.stream.Read8(), 0x2A);
    }
}

TEST_F(PowerTabArchiveReader, ColourIgnoresTheTopByte) {
    Reader reader({0x12, 0x34, 0x56, 0xAB});
    PowerTabColour colour;
    EXPECT_TRUE(reader.stream.ReadWin32ColorRef(colour));
    EXPECT_EQ(colour, PowerTabColour(0x12, 0x34, 0x56, 255));

    // A colour cut to two bytes fails and resets to black with full alpha, not to the earlier 9s.
    Reader shortColour({0x12, 0x34});
    colour.Set(9, 9, 9, 9);
    EXPECT_FALSE(shortColour.stream.ReadWin32ColorRef(colour));
    EXPECT_EQ(colour, PowerTabColour(0, 0, 0, 255));

    Reader shortRect({1, 0, 0, 0, 2, 0, 0});
    PowerTabRect rect(1, 2, 3, 4);
    // A short rect fails in the same way and leaves a default PowerTabRect.
    EXPECT_FALSE(shortRect.stream.ReadMFCRect(rect));
    EXPECT_EQ(rect, PowerTabRect());
    EXPECT_EQ(shortRect.stream.GetLastErrorMessage(), "End of file reached");
}

TEST_F(PowerTabArchiveReader, TagsAndClassRecords) {
    {
        // Tag 0 is the null entry, so it yields nullptr without setting an error.
        Reader reader({0x00, 0x00});
        EXPECT_EQ(reader.stream.ReadObject(4), nullptr);
        EXPECT_TRUE(reader.stream.CheckState());
    }
    {
        // 0x8000 is a class tag for index 0, but that index is the null entry, so it is a Bad
        // index.
        Reader reader({0x00, 0x80});
        EXPECT_EQ(reader.stream.ReadObject(4), nullptr);
        EXPECT_EQ(reader.stream.GetLastErrorCode(), static_cast<wxUint32>(POWERTABSTREAM_BAD_INDEX));
        EXPECT_EQ(reader.stream.GetLastErrorMessage(), "Bad index");
    }
    {
        // Three entries (null, the class, the object), then an object index past them.
        Reader reader(Concat({ClassRecord("CTestOther"), {0x05}, {0x05, 0x00}}));
        PowerTabObject* first = reader.stream.ReadObject(4);
        ASSERT_NE(first, nullptr);
        delete first;
        EXPECT_EQ(reader.stream.ReadObject(4), nullptr);
        EXPECT_EQ(reader.stream.GetLastErrorCode(), static_cast<wxUint32>(POWERTABSTREAM_BAD_INDEX));
    }
    {
        // An object index that names the class entry, and a class index that names an object.
        for (const Bytes& bad : {Bytes{0x01, 0x00}, Bytes{0x02, 0x80}}) {
            Reader reader(Concat({ClassRecord("CTestOther"), {0x05}, bad}));
            delete reader.stream.ReadObject(4);
            EXPECT_EQ(reader.stream.ReadObject(4), nullptr);
            EXPECT_EQ(reader.stream.GetLastErrorCode(), static_cast<wxUint32>(POWERTABSTREAM_BAD_INDEX));
        }
    }
    // The lowercase "ctestother" fails, so class names are matched case-sensitively.
    for (const char* unknown : {"CKeySignature", "CTimeSignature22", "CFontItem", "ctestother", ""}) {
        Reader reader(Concat({ClassRecord(unknown), {0x05}}));
        EXPECT_EQ(reader.stream.ReadObject(4), nullptr) << unknown;
        EXPECT_EQ(reader.stream.GetLastErrorMessage(), "Bad class") << unknown;
    }
}

TEST_F(PowerTabArchiveReader, ClassNameLengthLimit) {
    const std::string name63(63, 'N');
    const std::string name64(64, 'N');
    {
        // Reading starts after the tag at the schema 1, and the id is the name followed by "-1".
        Reader reader(Concat({{0x01, 0x00, 63, 0x00}, Ascii(name63.c_str())}));
        wxString id;
        EXPECT_TRUE(PowerTabObject::ReadMFCClassInformation(reader.stream, 4, id));
        EXPECT_EQ(id, wxString(name63) + "-1");
    }
    {
        Reader reader(Concat({ClassRecord(name64.c_str()), {0x05}}));
        EXPECT_EQ(reader.stream.ReadObject(4), nullptr);
        EXPECT_EQ(reader.stream.GetLastErrorCode(), static_cast<wxUint32>(POWERTABSTREAM_BAD_CLASS));
        // The map count of 1 is the null entry alone.
        EXPECT_EQ(reader.stream.GetMapCount(), 1u); // no class entry was made
    }
}

TEST_F(PowerTabArchiveReader, FormatOneNamesGetTheOldSuffix) {
    const struct {
        const char* name;
        wxUint16 version;
        const char* id;
    } cases[] = {
        {"CTimeSignature", 2, "CTimeSignature-old-1"}, {"CTimeSignature", 1, "CTimeSignature-old-1"},
        {"CTimeSignature", 3, "CTimeSignature-1"},     {"CRehearsalSign", 2, "CRehearsalSign-old-1"},
        {"CRehearsalSign", 4, "CRehearsalSign-1"},     {"CPosition", 1, "CPosition-1"},
    };
    for (const auto& c : cases) {
        const Bytes record = ClassRecord(c.name);
        // Dropping the two tag bytes makes ReadMFCClassInformation start at the schema.
        Reader reader(Bytes(record.begin() + 2, record.end()));
        wxString id;
        EXPECT_TRUE(PowerTabObject::ReadMFCClassInformation(reader.stream, c.version, id));
        EXPECT_EQ(id, c.id);
    }
    // "CRehearsalSign-1" from a later file names no class.
    Reader reader(Concat({ClassRecord("CRehearsalSign"), {0x00}}));
    EXPECT_EQ(reader.stream.ReadObject(3), nullptr);
    EXPECT_EQ(reader.stream.GetLastErrorCode(), static_cast<wxUint32>(POWERTABSTREAM_BAD_CLASS));
}

TEST_F(PowerTabArchiveReader, ClassIndexBuildsNewObjectsAndObjectIndexReturnsTheEarlierOne) {
    // Tag 0x8001 names class entry 1, so a second TestItem is built from the next bytes. Tag
    // 0x0002 names entry 2, which is the first object.
    const Bytes bytes = Concat({ClassRecord("CTestItem"), {1, 0, 2, 0, 0, 0}, {0x01, 0x80}, {3, 0, 4, 0, 0, 0},
                                {0x02, 0x00}});
    Reader reader(bytes);
    PowerTabObject* a = reader.stream.ReadObject(4);
    PowerTabObject* b = reader.stream.ReadObject(4);
    bool backReference = false;
    PowerTabObject* again = reader.stream.ReadObject(4, &backReference);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(*static_cast<TestItem*>(a), TestItem(1, 2));
    EXPECT_EQ(*static_cast<TestItem*>(b), TestItem(3, 4));
    EXPECT_EQ(again, a);
    EXPECT_TRUE(backReference);
    EXPECT_TRUE(reader.stream.CheckState());
    // The four entries are the null entry, the class, a and b.
    EXPECT_EQ(reader.stream.GetMapCount(), 4u);
    delete a;
    delete b;
}

TEST_F(PowerTabArchiveReader, LargeTagsReadBack) {
    // 0x8000 objects of one class, then a 32-bit back-reference to the last one and a 32-bit
    // class tag naming the class.
    std::vector<TestOther> objects(0x8000);
    // The value keeps only the low byte, so object 0x7FFF holds 0xFF.
    for (size_t i = 0; i < objects.size(); ++i) objects[i].value = static_cast<wxUint8>(i);
    const Bytes bytes = Written([&](PowerTabOutputStream& s) {
        for (TestOther& o : objects) s.WriteObject(&o);
        s.WriteObject(&objects.back());
        s << BIG_OBJECT_TAG << (BIG_CLASS_TAG | 1u) << static_cast<wxUint8>(0x55);
    });
    Reader reader(bytes);
    std::vector<PowerTabObject*> read;
    for (size_t i = 0; i < objects.size(); ++i) read.push_back(reader.stream.ReadObject(4));
    // A back-reference returns the pointer already read rather than a new object.
    EXPECT_EQ(reader.stream.ReadObject(4), read.back());
    PowerTabObject* extra = reader.stream.ReadObject(4);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(static_cast<TestOther*>(extra)->value, 0x55);
    EXPECT_EQ(static_cast<TestOther*>(read[0x7FFF])->value, 0xFF);
    EXPECT_TRUE(reader.stream.CheckState());
    // Only the objects built are deleted; the back-reference is the same pointer, so nothing is
    // freed twice.
    for (PowerTabObject* o : read) delete o;
    delete extra;
}

TEST_F(PowerTabArchiveReader, HostileLengthsFailWithoutAllocatingThem) {
    // Each length promises more bytes than remain, so the read must fail at end of file and must
    // not reserve that much.
    const Bytes cases[] = {
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b'},             // 8-bit string of 0xFFFFFFFF bytes
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}, // 16-bit string of 0xFFFFFFFF characters
        {0xFF, 0x00, 0x10, 'a'},                                           // 4096 bytes promised, one there
    };
    for (const Bytes& bytes : cases) {
        Reader reader(bytes);
        wxString text = "x";
        EXPECT_FALSE(reader.stream.ReadMFCString(text));
        EXPECT_TRUE(text.empty());
        EXPECT_EQ(reader.stream.GetLastErrorMessage(), "End of file reached");
    }
    // A count of four billion objects backed by four bytes.
    Reader reader({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00});
    PowerTabObjectArray<TestItem> items;
    EXPECT_FALSE(items.Deserialize(reader.stream, 4));
    // A failed Deserialize leaves the array empty.
    EXPECT_EQ(items.GetCount(), 0u);
}

TEST_F(PowerTabArchiveReader, ReadsStopAfterTheFirstError) {
    Reader reader({0x01, 0x02, 0x03});
    // The first error is the one kept, so the later Bad class does not replace Invalid file
    // marker.
    reader.stream.SetLastErrorCode(POWERTABSTREAM_INVALID_MARKER);
    reader.stream.SetLastErrorCode(POWERTABSTREAM_BAD_CLASS);
    wxUint8 value = 7;
    // Once an error is set, reads leave their target untouched, consume nothing, and ReadCount
    // gives 0.
    reader.stream >> value;
    EXPECT_EQ(value, 7);
    EXPECT_EQ(reader.stream.ReadCount(), 0u);
    EXPECT_EQ(reader.Position(), 0);
    EXPECT_EQ(reader.stream.GetLastErrorMessage(), "Invalid file marker");

    Reader shortRead({0x01});
    wxUint16 word = 9;
    // A 16-bit read from one byte fails, keeps the old 9, and makes every later ReadObject return
    // nullptr.
    shortRead.stream >> word;
    EXPECT_EQ(word, 9);
    EXPECT_FALSE(shortRead.stream.CheckState());
    EXPECT_EQ(shortRead.stream.ReadObject(4), nullptr);
}

TEST_F(PowerTabArchiveReader, ErrorTexts) {
    const struct {
        PowerTabStreamError code;
        const char* text;
    } cases[] = {
        {POWERTABSTREAM_INVALID_MARKER, "Invalid file marker"}, {POWERTABSTREAM_INVALID_FILE_VERSION, "Invalid file version"},
        {POWERTABSTREAM_INVALID_FILE_TYPE, "Invalid file type"}, {POWERTABSTREAM_BAD_INDEX, "Bad index"},
        {POWERTABSTREAM_BAD_CLASS, "Bad class"},                 {POWERTABSTREAM_BAD_SCHEMA, "Bad schema"},
    };
    for (const auto& c : cases) {
        Reader reader({0x00});
        reader.stream.SetLastErrorCode(c.code);
        EXPECT_EQ(reader.stream.GetLastErrorMessage(), c.text);
    }
    Reader unknown({0x00});
    // A code outside the known errors gives empty text.
    unknown.stream.SetLastErrorCode(5000);
    EXPECT_EQ(unknown.stream.GetLastErrorMessage(), "");
}
