// The value classes in the archive: byte-exact records, the format 1.0 layouts, round
// trips of every class in place and as tagged objects in their lists.
#include <gtest/gtest.h>

#include "powertab/PowerTabFileHeader.h"
#include "tests/powertab/ValueSamples.h"

// Inside the helpers' namespace rather than importing it: test files of a folder are
// compiled together, and the other files import ptbtest, whose names are alike.
namespace ptbvalues_test {

namespace {

// The record FontSetting() writes: the face name as a length-prefixed string, then fifteen bytes.
// The floating-text fixture ends with these same bytes, so a FloatingText writes its font record
// last.
Bytes defaultFontBytes() {
    return concat({mfcString("Times New Roman"), hex("08 00 00 00 90 01 00 00 00 00 00 00 00 00 00")});
}

// Pairs a sample with the exact bytes its in-place Serialize must give. The read test feeds the
// same bytes into a default object, so one table checks both directions.
struct Fixture {
    Sample sample;
    Bytes bytes;
};

// Builds fresh objects on each call, so the write and read tests share no state. Every record here
// is the bare output of Serialize in place, with no class tags.
std::vector<Fixture> fixtures() {
    KeySignature highBit;
    highBit.SetData(0xC3); // bit 7 belongs to no field but travels with the byte

    TimeSignature2 sixEight(6, 8);
    // Show is part of the sample, so the shown state is in the expected record; without the call
    // the written bytes differ.
    sixEight.Show();

    Direction direction(7, 18, 3, 24);
    // The constructor adds the first symbol and AddSymbol(2) a second, so the record holds two.
    // AddSymbol accepts at most three symbols in all.
    direction.AddSymbol(2);

    Guitar2 exported(0, L"Guitar (6 strings)", 25, 104, 64, 0, 0, 0, 0, 0);
    // With the tuning set, the record is the default guitar's with the tuning record in place of
    // the empty 00 00 00, which is also what Tuning() writes on its own.
    exported.SetTuning(Tuning(L"Standard tuning - EADGBE", -12, false, 64, 59, 55, 50, 45, 40));

    const ChordName chord(2, 1, 9, 0x0040, 5, 4);
    // defaultChord is what ChordName() writes. Both chord diagram fixtures start with it, so a
    // ChordDiagram writes its chord name first; the chord text fixture is one position byte
    // followed by chord's six bytes.
    const Bytes defaultChord = hex("10 10 00 00 00 00");

    // Text is written as mfcString shows: one length byte, then one byte per character. So the
    // seven letters of Allegro add eight bytes after the tempo marker's first seven, and an empty
    // description adds a single 00.
    return {
        {sample("default key signature", KeySignature()), hex("00")},
        {sample("key signature with bit 7", highBit), hex("C3")},
        {sample("default time signature", TimeSignature2()), hex("00 80 01 1A 04")},
        {sample("shown 6/8", sixEight), hex("00 00 11 2B 02")},
        {sample("exported tempo marker", TempoMarker(0, 0, 2, 120, L"", 0)), hex("00 00 00 78 00 00 09 00")},
        {sample("described tempo marker", TempoMarker(1, 2, 2, 96, L"Allegro", 0)),
         concat({hex("01 00 02 60 00 00 09"), mfcString("Allegro")})},
        {sample("alternate ending 1, 2", AlternateEnding(3, 4, 0x0003)), hex("03 00 04 00 00 03 00")},
        {sample("exported guitar-in", Guitar2In(0, 0, 0, 1, 0)), hex("00 00 00 00 00 01")},
        {sample("exported tuning", Tuning(L"Standard tuning - EADGBE", -12, false, 64, 59, 55, 50, 45, 40)),
         concat({mfcString("Standard tuning - EADGBE"), hex("98 06 40 3B 37 32 2D 28")})},
        {sample("default tuning", Tuning()), hex("00 00 00")},
        {sample("default guitar", Guitar2()),
         concat({hex("00"), mfcString("Untitled"), hex("19 68 40 00 00 00 00 00"), hex("00 00 00")})},
        {sample("exported guitar", exported),
         concat({hex("00"), mfcString("Guitar (6 strings)"), hex("19 68 40 00 00 00 00 00"),
                 mfcString("Standard tuning - EADGBE"), hex("98 06 40 3B 37 32 2D 28")})},
        {sample("exported font", FontSetting()), defaultFontBytes()},
        {sample("bold italic font", FontSetting(L"Arial", 10, 700, true, false, true, PowerTabColour(0x12, 0x34, 0x56))),
         concat({mfcString("Arial"), hex("0A 00 00 00 BC 02 00 00 01 00 01 12 34 56 00")})},
        {sample("default chord name", ChordName()), defaultChord},
        {sample("chord name", chord), hex("10 12 09 40 00 66")},
        {sample("chord diagram", ChordDiagram(ChordName(), 0, 0, 1, 0, 2, 3, 254)),
         concat({defaultChord, hex("00 06 00 01 00 02 03 FE")})},
        {sample("empty chord diagram", ChordDiagram()), concat({defaultChord, hex("00 00")})},
        {sample("chord text", ChordText(4, chord)), hex("04 10 12 09 40 00 66")},
        {sample("direction", direction), hex("07 02 D8 12 00 02")},
        {sample("default dynamic", Dynamic()), hex("00 00 00 00 00 68")},
        {sample("dynamic", Dynamic(2, 1, 3, Dynamic::mp, Dynamic::notSet)), hex("02 00 01 03 FF 34")},
        {sample("default floating text", FloatingText()),
         concat({mfcString("Text"), hex("00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF 01"), defaultFontBytes()})},
    };
}

} // namespace

TEST(ValueArchive, WritesTheDocumentedRecords) {
    for (const Fixture& fixture : fixtures()) {
        // writeInPlace also hands back Serialize's result through ok, so a class that writes the
        // right bytes but reports failure still fails here.
        auto object = fixture.sample.make();
        bool ok = false;
        EXPECT_EQ(writeInPlace(*object, &ok), fixture.bytes) << fixture.sample.name;
        EXPECT_TRUE(ok) << fixture.sample.name;
    }
}

TEST(ValueArchive, ReadsTheDocumentedRecords) {
    for (const Fixture& fixture : fixtures()) {
        // Reading starts from the class default with file version 4, the readInPlace default.
        // consumed must equal the record length, so reading too few or too many bytes fails even
        // when the fields compare equal.
        auto object = fixture.sample.empty();
        const ReadResult read = readInPlace(*object, fixture.bytes);
        EXPECT_TRUE(read.ok) << fixture.sample.name << ": " << read.message;
        EXPECT_EQ(read.consumed, fixture.bytes.size()) << fixture.sample.name;
        EXPECT_TRUE(fixture.sample.equal(*object, *fixture.sample.make())) << fixture.sample.name;
    }
}

// Older file versions lay some records out differently. The same bytes read at FILEVERSION_1_0_2
// and at version 3 below give different objects, so the version passed to Deserialize picks the
// layout.
TEST(ValueArchive, ReadsFormat10Layouts) {
    const std::uint16_t v1 = PowerTabFileHeader::FILEVERSION_1_0;
    const std::uint16_t v2 = PowerTabFileHeader::FILEVERSION_1_0_2;

    // Tempo: beat code in the top byte, triplet feel below it.
    TempoMarker tempo;
    // Under version 1.0.2 these bytes are split into type, beat type, triplet feel and 120 beats
    // per minute. Read at version 3 further down, the same bytes are kept as the raw word
    // 0x00010078.
    ASSERT_TRUE(readInPlace(tempo, hex("00 00 00 78 00 01 00 00"), v2).ok);
    EXPECT_EQ(tempo.GetType(), TempoMarker::standardMarker);
    EXPECT_EQ(tempo.GetBeatType(), 4);
    EXPECT_EQ(tempo.GetTripletFeelType(), 1);
    EXPECT_EQ(tempo.GetBeatsPerMinute(), 120u);
    const struct {
        std::uint8_t code;
        std::uint8_t beatType;
    } codes[] = {{0, 4}, {1, 5}, {4, 0}, {5, 1}, {2, 2}, {9, 9}};
    // Each beat code in the seventh byte must give the listed beat type. Codes 2 and 9 keep their
    // value while 0, 1, 4 and 5 are moved, so the table covers both kinds.
    for (const auto& c : codes) {
        TempoMarker coded;
        ASSERT_TRUE(readInPlace(coded, Bytes{0, 0, 0, 0x64, 0, 0, c.code, 0}, v1).ok);
        EXPECT_EQ(coded.GetBeatType(), c.beatType) << int(c.code);
    }
    // 0x1E is 30 beats per minute, below the 40 that SetBeatsPerMinute accepts, so the expected
    // word still holds 0x1E unconverted.
    TempoMarker slow;
    ASSERT_TRUE(readInPlace(slow, hex("00 00 00 1E 00 00 01 00"), v1).ok);
    EXPECT_EQ(slow.GetData(), 0x0100001Eu); // refused as a marker: kept as read
    TempoMarker modern;
    ASSERT_TRUE(readInPlace(modern, hex("00 00 00 78 00 01 00 00"), 3).ok);
    EXPECT_EQ(modern.GetData(), 0x00010078u);

    // Chord names: one key byte, name flags in the formula byte.
    const struct {
        Bytes record;
        std::uint8_t tonic, tonicVariation, bass, bassVariation;
    } chords[] = {{hex("3A 80 00 00 00"), 3, 0, 10, 1}, {hex("3A 00 00 00 00"), 3, 1, 10, 1},
                  {hex("16 00 00 00 00"), 1, 2, 6, 2},  {hex("8A C0 00 00 00"), 8, 0, 10, 0},
                  {hex("A3 40 00 00 00"), 10, 1, 3, 0}};
    // The key byte's high nibble gives the tonic and its low nibble the bass: 3A gives 3 and 10.
    // The variations depend on the second byte together with the key, so 3A with 80 and 3A with 00
    // differ only in the tonic variation.
    for (const auto& c : chords) {
        ChordName name;
        const ReadResult read = readInPlace(name, c.record, v1);
        ASSERT_TRUE(read.ok);
        // A format 1.0 chord name is five bytes, against the six of the version 4 record in
        // defaultChord.
        EXPECT_EQ(read.consumed, 5u);
        EXPECT_TRUE(name.IsSameTonic(c.tonic, c.tonicVariation)) << int(c.record[0]);
        EXPECT_TRUE(name.IsSameBassNote(c.bass, c.bassVariation)) << int(c.record[0]);
        EXPECT_EQ(name.GetFormulaData(), c.record[1]); // the flags stay
        // The flag bits stay in GetFormulaData, while the formula itself reads 0 for each of these
        // records.
        EXPECT_EQ(name.GetFormula(), 0);
    }
    ChordName outOfRange;
    // F3 has 15 as its tonic nibble, and SetTonic already refuses 12. The rest of the record is
    // still read: formula 7, modifications 0x0040 from the little-endian 40 00, and extra data
    // 0x21.
    ASSERT_TRUE(readInPlace(outOfRange, hex("F3 07 40 00 21"), v2).ok);
    EXPECT_TRUE(outOfRange.IsSameTonic(0, 1)); // key 15 refused: the tonic keeps its value
    EXPECT_TRUE(outOfRange.IsSameBassNote(3, 1));
    EXPECT_EQ(outOfRange.GetFormula(), 7);
    EXPECT_EQ(outOfRange.GetFormulaModifications(), 0x0040);
    EXPECT_EQ(outOfRange.GetExtraData(), 0x21);

    ChordDiagram diagram;
    // Five bytes of chord name, then top fret 5, string count 3 and three frets. GetSpelling lists
    // the frets last string first, so 00 02 02 reads as 2 2 0.
    const ReadResult diagramRead = readInPlace(diagram, hex("3A 80 00 00 00 05 03 00 02 02"), v1);
    ASSERT_TRUE(diagramRead.ok);
    EXPECT_EQ(diagramRead.consumed, 10u);
    EXPECT_EQ(diagram.GetTopFret(), 5);
    EXPECT_EQ(diagram.GetSpelling(), "2 2 0");
    ChordText chordText;
    // One position byte, 9, then the five-byte chord name. Its key byte 16 gives tonic 1 with
    // variation 2, as in the chord table above.
    ASSERT_TRUE(readInPlace(chordText, hex("09 16 00 00 00 00"), v2).ok);
    EXPECT_EQ(chordText.GetPosition(), 9u);
    EXPECT_TRUE(chordText.GetChordNameConstRef().IsSameTonic(1, 2));

    // Dynamics: one volume, for the staff.
    Dynamic dynamic;
    // The single volume byte 0x5B becomes the staff volume in the high byte, and the rhythm slash
    // byte is filled with 0xFF (not set), giving 0x5BFF. The first two bytes give system 5.
    const ReadResult dynamicRead = readInPlace(dynamic, hex("05 00 01 02 5B"), v1);
    ASSERT_TRUE(dynamicRead.ok);
    EXPECT_EQ(dynamicRead.consumed, 5u);
    EXPECT_EQ(dynamic.GetData(), 0x5BFF);
    EXPECT_EQ(dynamic.GetText(false), "ff");
    EXPECT_FALSE(dynamic.IsRhythmSlashVolumeSet());
    EXPECT_EQ(dynamic.GetSystem(), 5u);
}

// Each record below holds values that setters refuse, and it must survive a read and a write byte
// for byte.
TEST(ValueArchive, ReadingKeepsWhatTheFileHolds) {
    Dynamic dynamic;
    // Staff 7 is kept on reading although SetStaff refuses 3, and the write reproduces all six
    // bytes.
    ASSERT_TRUE(readInPlace(dynamic, hex("00 00 07 00 32 32")).ok);
    EXPECT_EQ(dynamic.GetStaff(), 7u);
    EXPECT_EQ(dynamic.GetText(false), "mp");
    EXPECT_EQ(writeInPlace(dynamic), hex("00 00 07 00 32 32"));

    // Five symbols, two more than AddSymbol allows. The count and every symbol come back, and the
    // third symbol's type has no text, so GetText returns an empty string.
    const Bytes fiveSymbols = hex("03 05 00 00 00 01 00 13 3F 00 00 02");
    Direction direction;
    ASSERT_TRUE(readInPlace(direction, fiveSymbols).ok);
    EXPECT_EQ(direction.GetSymbolCount(), 5u);
    EXPECT_EQ(direction.GetText(2), "");
    EXPECT_EQ(writeInPlace(direction), fiveSymbols);

    // A tuning with data byte FF, two strings and notes FF and 80, all beyond what the setters
    // take. IsValid is false, the range width is the lower note, 0x80 = 128, and the bytes still
    // write back unchanged.
    const Bytes oddTuning = concat({mfcString("Odd"), hex("FF 02 FF 80")});
    Tuning tuning;
    ASSERT_TRUE(readInPlace(tuning, oddTuning).ok);
    EXPECT_EQ(tuning.GetStringCount(), 2u);
    EXPECT_FALSE(tuning.IsValid());
    EXPECT_FALSE(tuning.IsOpenStringNote(255));
    EXPECT_EQ(tuning.GetNoteRange(0).GetWidth(), 128);
    EXPECT_EQ(tuning.GetSpelling(), " ");
    EXPECT_EQ(writeInPlace(tuning), oddTuning);
    Guitar2 guitar;
    // SetTuning refuses the invalid tuning that was just read.
    EXPECT_FALSE(guitar.SetTuning(tuning));

    const Bytes oddChord = hex("FF FF 0F FF FF FF");
    ChordName chord;
    ASSERT_TRUE(readInPlace(chord, oddChord).ok);
    // Formula 15 is read and kept although SetFormula already refuses 14, and the record writes
    // back as read.
    EXPECT_EQ(chord.GetFormula(), 15);
    EXPECT_EQ(writeInPlace(chord), oddChord);
    EXPECT_EQ(ChordName().GetFormulaText(), "");

    // Bits that no setter owns stay through setters, copies and comparison.
    ChordName flagged;
    // C3 in the formula byte carries 0xC0 above the formula bits. SetFormula(5) replaces only the
    // formula, giving 0xC5, and the kept bits make the name unequal to one built with formula 5.
    ASSERT_TRUE(readInPlace(flagged, hex("10 10 C3 00 00 00")).ok);
    ASSERT_TRUE(flagged.SetFormula(5));
    EXPECT_EQ(flagged.GetFormulaData(), 0xC5);
    EXPECT_TRUE(flagged != ChordName(0, 1, 5, 0));
    KeySignature key;
    // 0x93 holds 3 accidentals and the shown flag, plus bit 7, which no field owns. The copy
    // constructor carries that bit, so the copy equals the source, differs from KeySignature(0, 3)
    // and writes 93 again.
    ASSERT_TRUE(readInPlace(key, hex("93")).ok);
    const KeySignature keyCopy(key);
    EXPECT_TRUE(keyCopy == key);
    EXPECT_TRUE(keyCopy != KeySignature(0, 3));
    EXPECT_EQ(keyCopy.GetKeyAccidentals(), 3);
    EXPECT_TRUE(keyCopy.IsShown());
    KeySignature written = keyCopy;
    EXPECT_EQ(writeInPlace(written), hex("93"));
}

// Writes each sample of valueSamples in place, reads it into a default object and compares. It
// then checks CloneObject against the original and against its written bytes.
TEST(ValueArchive, EveryClassSurvivesARoundTrip) {
    for (const Sample& s : valueSamples()) {
        auto original = s.make();
        bool ok = false;
        const Bytes bytes = writeInPlace(*original, &ok);
        ASSERT_TRUE(ok) << s.name;
        auto copy = s.empty();
        // A sample equal to the default would let a read that changed nothing pass, so the sample
        // must differ first.
        ASSERT_FALSE(s.equal(*copy, *original)) << s.name << ": the sample should differ from the default";
        const ReadResult read = readInPlace(*copy, bytes);
        EXPECT_TRUE(read.ok) << s.name << ": " << read.message;
        EXPECT_EQ(read.consumed, bytes.size()) << s.name;
        EXPECT_TRUE(s.equal(*copy, *original)) << s.name;
        // The clone and the copy constructor agree with the original, too.
        std::unique_ptr<PowerTabObject> clone(original->CloneObject());
        EXPECT_TRUE(s.equal(*clone, *original)) << s.name;
        EXPECT_EQ(writeInPlace(*clone), bytes) << s.name;
    }
}

TEST(ValueArchive, Latin1TextIsOneBytePerCharacter) {
    // Each character below 256 is written as its own byte: é, ÿ and U+0080 become E9 FF 80 after
    // the length byte 03.
    TempoMarker marker(0, 0, 2, 120, L"\u00e9\u00ff\u0080", 0);
    EXPECT_EQ(writeInPlace(marker), hex("00 00 00 78 00 00 09 03 E9 FF 80"));
    TempoMarker back;
    ASSERT_TRUE(readInPlace(back, hex("00 00 00 78 00 00 09 03 E9 FF 80")).ok);
    EXPECT_EQ(back.GetDescription(), wxString(L"\u00e9\u00ff\u0080"));
    // Text beyond Latin-1 has no byte of its own; the length still counts the bytes.
    TempoMarker euro(0, 0, 2, 120, L"5\u20ac", 0);
    // U+20AC is written as 3F, a question mark, and the length byte is 2 for the two bytes
    // written.
    EXPECT_EQ(writeInPlace(euro), hex("00 00 00 78 00 00 09 02 35 3F"));
}

namespace {

// Writes two elements as tagged objects through the list class, reads the list back and
// compares; the second element is the sample itself, the first a default object.
template <class Array, class Element>
void expectListRoundTrip(const Element& element, const char* name) {
    // The list takes ownership of the raw pointers passed to Add. Both elements go through the
    // tagged list writer, so the first brings its class record and the second only refers back to
    // it.
    Array list;
    list.Add(new Element());
    list.Add(new Element(element));
    const Bytes bytes = written([&](PowerTabOutputStream& stream) { EXPECT_TRUE(list.Serialize(stream)) << name; });
    Array back;
    wxMemoryInputStream memory(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    PowerTabInputStream stream(memory);
    // FILEVERSION_1_7 is passed for reading. consumed must match the written length, so the class
    // tags and both records are read in full.
    EXPECT_TRUE(back.Deserialize(stream, PowerTabFileHeader::FILEVERSION_1_7)) << name << ": " << stream.GetLastErrorMessage();
    EXPECT_EQ(static_cast<std::size_t>(memory.TellI()), bytes.size()) << name;
    EXPECT_TRUE(back.Equals(list)) << name;

    // copy starts with one element of its own. After Copy it equals the two-element list, so Copy
    // replaces rather than appends; the differing element pointers show it made new objects
    // instead of sharing list's.
    Array copy;
    copy.Add(new Element());
    copy.Copy(list);
    EXPECT_TRUE(copy.Equals(list)) << name;
    EXPECT_NE(copy[1], list[1]) << name;
}

} // namespace

TEST(ValueArchive, ListsRoundTripAsTaggedObjects) {
    // The samples use non-default values in most fields, plus accented text, so losing a field on
    // the tagged path makes Equals fail.
    expectListRoundTrip<TempoMarkerArray>(TempoMarker(4, 17, 7, 244, L"Tr\u00e8s vite", 3), "tempo markers");
    expectListRoundTrip<AlternateEndingArray>(AlternateEnding(300, 12, 0x05B7), "alternate endings");
    Guitar2 guitar(2, L"Gitarre f\u00fcr Bj\u00f6rk", 30, 90, 10, 20, 30, 40, 50, 3);
    guitar.SetTuning(Tuning(L"Drop D", -12, true, 64, 59, 55, 50, 45, 38));
    expectListRoundTrip<Guitar2Array>(guitar, "guitars");
    expectListRoundTrip<Guitar2InArray>(Guitar2In(513, 2, 77, 0x05, 0x02), "guitar-ins");
    expectListRoundTrip<ChordDiagramArray>(ChordDiagram(ChordName(6, 2, 13, 0x8441, 12, 5), 7, 254, 9, 7, 7),
                                           "chord diagrams");
    expectListRoundTrip<ChordTextArray>(ChordText(99, ChordName(6, 2, 13, 0x8441, 12, 5)), "chord texts");
    Direction direction(200, 17, 2, 24);
    direction.AddSymbol(0);
    expectListRoundTrip<DirectionArray>(direction, "directions");
    expectListRoundTrip<DynamicArray>(Dynamic(1000, 2, 33, Dynamic::mp, Dynamic::notSet), "dynamics");
    expectListRoundTrip<FloatingTextArray>(
        FloatingText(L"Se\u00f1or", PowerTabRect(-5, 40, 300, 25), 0x0A, FontSetting()), "floating texts");
}

// The first list writes count 2, then FF FF for a new class, schema 1 and the nine-letter name
// CGuitarIn, then the first record. Next comes 01 80, the tag that refers back to the first class
// written, and then the second record.
TEST(ValueArchive, GuitarInListMatchesTheWorkedExample) {
    Guitar2InArray list;
    list.Add(new Guitar2In(0, 0, 0, 1, 0));
    list.Add(new Guitar2In(3, 1, 8, 0x03, 0x01));
    const Bytes bytes = written([&](PowerTabOutputStream& stream) { EXPECT_TRUE(list.Serialize(stream)); });
    EXPECT_EQ(bytes, concat({hex("02 00 FF FF 01 00 09 00"), Bytes{'C', 'G', 'u', 'i', 't', 'a', 'r', 'I', 'n'},
                             hex("00 00 00 00 00 01"), hex("01 80"), hex("03 00 01 08 01 03")}));

    // A tempo marker and an alternate ending bring their own class records.
    TempoMarkerArray tempos;
    tempos.Add(new TempoMarker());
    // The two lists of different classes share one stream, and each starts with a new-class tag
    // and its own name. AlternateEnding writes under CSectionSymbol, the id it shares with
    // SystemSymbol.
    AlternateEndingArray endings;
    endings.Add(new AlternateEnding(0, 0, 1));
    const Bytes both = written([&](PowerTabOutputStream& stream) {
        EXPECT_TRUE(tempos.Serialize(stream));
        EXPECT_TRUE(endings.Serialize(stream));
    });
    EXPECT_EQ(both, concat({hex("01 00 FF FF 01 00 0C 00"), Bytes{'C', 'T', 'e', 'm', 'p', 'o', 'M', 'a', 'r', 'k', 'e', 'r'},
                            hex("00 00 00 78 00 00 09 00"), hex("01 00 FF FF 01 00 0E 00"),
                            Bytes{'C', 'S', 'e', 'c', 't', 'i', 'o', 'n', 'S', 'y', 'm', 'b', 'o', 'l'},
                            hex("00 00 00 00 00 01 00")}));
}

} // namespace ptbvalues_test
