// Hostile input for the value classes: every truncation fails cleanly, counts and lengths
// the file cannot back fail without allocating, foreign or repeated objects in the lists
// fail with the archive's codes.
#include <gtest/gtest.h>

#include "powertab/PowerTabArchive.h"
#include "powertab/PowerTabFileHeader.h"
#include "tests/powertab/ValueSamples.h"

// Inside the helpers' namespace rather than importing it: test files of a folder are
// compiled together, and the other files import ptbtest, whose names are alike.
namespace ptbvalues_test {

TEST(ValueHostileInput, EveryTruncationFails) {
    for (const Sample& s : valueSamples()) {
        auto original = s.make();
        const Bytes bytes = writeInPlace(*original);
        ASSERT_FALSE(bytes.empty()) << s.name;
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            auto target = s.empty();
            const ReadResult read = readInPlace(*target, Bytes(bytes.begin(), bytes.begin() + length));
            EXPECT_FALSE(read.ok) << s.name << " cut at " << length;
            EXPECT_FALSE(read.streamGood) << s.name << " cut at " << length;
            EXPECT_EQ(read.message, "End of file reached") << s.name << " cut at " << length;
        }
    }
}

TEST(ValueHostileInput, OldLayoutsTruncatedFail) {
    const struct {
        Sample sample;
        Bytes record;
    } cases[] = {{sample("chord name", ChordName()), hex("3A 80 00 00 00")},
                 {sample("chord diagram", ChordDiagram()), hex("3A 80 00 00 00 05 03 00 02 02")},
                 {sample("chord text", ChordText()), hex("09 16 00 00 00 00")},
                 {sample("dynamic", Dynamic()), hex("05 00 01 02 5B")},
                 {sample("tempo marker", TempoMarker()), hex("00 00 00 78 00 01 00 00")}};
    for (const auto& c : cases) {
        for (std::size_t length = 0; length < c.record.size(); ++length) {
            auto target = c.sample.empty();
            const ReadResult read =
                readInPlace(*target, Bytes(c.record.begin(), c.record.begin() + length), PowerTabFileHeader::FILEVERSION_1_0);
            EXPECT_FALSE(read.ok) << c.sample.name << " cut at " << length;
        }
        auto whole = c.sample.empty();
        EXPECT_TRUE(readInPlace(*whole, c.record, PowerTabFileHeader::FILEVERSION_1_0).ok) << c.sample.name;
    }
}

TEST(ValueHostileInput, CountsAndLengthsTheFileCannotBack) {
    const struct {
        Sample sample;
        Bytes bytes;
    } cases[] = {
        // A tuning of 255 strings with two notes behind the count.
        {sample("tuning", Tuning()), concat({hex("00 00 FF 40 3B")})},
        // A chord diagram of 255 strings.
        {sample("chord diagram", ChordDiagram()), hex("10 10 00 00 00 00 00 FF 01 02 03")},
        // A direction of 200 symbols.
        {sample("direction", Direction()), hex("00 C8 00 01 00")},
        // Strings whose length prefix claims far more than the file holds.
        {sample("tempo marker", TempoMarker()), hex("00 00 00 78 00 00 09 FF FF FF F0 FF FF FF 41 42")},
        {sample("guitar", Guitar2()), hex("00 FF FD FF 41")},
        {sample("font", FontSetting()), hex("FF FF FF FF FF FF 7F")},
        {sample("floating text", FloatingText()), hex("FF 00 80 41 42 43")},
        {sample("tuning name", Tuning()), hex("FF FF FF 00 00 00 01 41")},
    };
    for (const auto& c : cases) {
        auto target = c.sample.empty();
        const ReadResult read = readInPlace(*target, c.bytes);
        EXPECT_FALSE(read.ok) << c.sample.name;
        EXPECT_FALSE(read.streamGood) << c.sample.name;
    }
}

namespace {

// Reads a list of `Array` from the bytes; returns the result and the stream's error code.
template <class Array>
std::pair<bool, wxUint32> readList(Array& list, const Bytes& bytes) {
    wxMemoryInputStream memory(bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data()), bytes.size());
    PowerTabInputStream stream(memory);
    const bool ok = list.Deserialize(stream, PowerTabFileHeader::FILEVERSION_1_7);
    return {ok, stream.GetLastErrorCode()};
}

Bytes classRecord(const char* name) {
    Bytes bytes = hex("FF FF 01 00");
    const std::string text(name);
    bytes.push_back(static_cast<std::uint8_t>(text.size()));
    bytes.push_back(0);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

} // namespace

TEST(ValueHostileInput, ListsRefuseWhatTheyCannotOwn) {
    const Bytes dynamicFields = hex("00 00 00 00 00 68");

    // A count far beyond the bytes: fails at the end of the data, after what was there.
    DynamicArray huge;
    const auto hugeRead = readList(huge, concat({hex("FF FF FF FF FF 7F"), classRecord("CDynamic"), dynamicFields}));
    EXPECT_FALSE(hugeRead.first);
    EXPECT_EQ(huge.GetCount(), 1u);

    // An object of another class in a typed list.
    DynamicArray foreign;
    const auto foreignRead =
        readList(foreign, concat({hex("01 00"), classRecord("CGuitarIn"), hex("00 00 00 00 00 01")}));
    EXPECT_FALSE(foreignRead.first);
    EXPECT_EQ(foreignRead.second, static_cast<wxUint32>(POWERTABSTREAM_BAD_CLASS));
    EXPECT_EQ(foreign.GetCount(), 0u);

    // A class the registry does not build (written only in place).
    DirectionArray inPlaceOnly;
    const auto inPlaceRead = readList(inPlaceOnly, concat({hex("01 00"), classRecord("CChordName"), hex("10 10 00 00 00 00")}));
    EXPECT_FALSE(inPlaceRead.first);
    EXPECT_EQ(inPlaceRead.second, static_cast<wxUint32>(POWERTABSTREAM_BAD_CLASS));

    // The same dynamic named twice: the second is a back-reference the list cannot own.
    DynamicArray twice;
    const auto twiceRead = readList(twice, concat({hex("02 00"), classRecord("CDynamic"), dynamicFields, hex("02 00")}));
    EXPECT_FALSE(twiceRead.first);
    EXPECT_EQ(twiceRead.second, static_cast<wxUint32>(POWERTABSTREAM_BAD_INDEX));
    EXPECT_EQ(twice.GetCount(), 1u);

    // A null entry.
    FloatingTextArray withNull;
    EXPECT_FALSE(readList(withNull, hex("01 00 00 00")).first);
    EXPECT_EQ(withNull.GetCount(), 0u);

    // A tagged object cut inside its fields is not kept.
    TempoMarkerArray cut;
    EXPECT_FALSE(readList(cut, concat({hex("01 00"), classRecord("CTempoMarker"), hex("00 00 00 78 00")})).first);
    EXPECT_EQ(cut.GetCount(), 0u);

    // Guitars whose tuning claims more strings than follow.
    Guitar2Array guitars;
    EXPECT_FALSE(readList(guitars, concat({hex("01 00"), classRecord("CGuitar"), hex("00 00 19 68 40 00 00 00 00 00"),
                                           hex("00 00 07 40 3B")}))
                     .first);
    EXPECT_EQ(guitars.GetCount(), 0u);
}

TEST(ValueHostileInput, RandomBytesNeverCrash) {
    // A fixed pseudo-random walk over every class and both layouts: the reads may succeed or
    // fail, but must stay inside the bytes (the sanitizer build checks) and never hang.
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<std::uint8_t>(state >> 24);
    };
    const auto samples = valueSamples();
    for (int round = 0; round < 200; ++round) {
        Bytes bytes(static_cast<std::size_t>(next() % 48));
        for (auto& byte : bytes) byte = next();
        for (const Sample& s : samples) {
            for (std::uint16_t version : {PowerTabFileHeader::FILEVERSION_1_0, PowerTabFileHeader::FILEVERSION_1_7}) {
                auto target = s.empty();
                const ReadResult read = readInPlace(*target, bytes, version);
                EXPECT_LE(read.consumed, bytes.size());
                if (read.ok) {
                    EXPECT_TRUE(read.streamGood);
                }
            }
        }
    }
}

} // namespace ptbvalues_test
