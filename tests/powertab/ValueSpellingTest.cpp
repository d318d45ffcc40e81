// The texts the value classes spell: Roman numerals, fields of separated lists, note
// names, chord formulas, key signatures, meters, alternate endings, dynamics, tunings,
// guitar legends and font descriptions.
#include <climits>

#include <gtest/gtest.h>

#include "powertab/AlternateEnding.h"
#include "powertab/ChordName.h"
#include "powertab/Direction.h"
#include "powertab/Dynamic.h"
#include "powertab/FontSetting.h"
#include "powertab/Guitar2.h"
#include "powertab/Guitar2In.h"
#include "powertab/KeySignature.h"
#include "powertab/MidiNoteHelpers.h"
#include "powertab/PowerTabTextHelpers.h"
#include "powertab/TimeSignature2.h"
#include "powertab/Tuning.h"
#include "tests/powertab/ValueArchiveSupport.h"

// Out-of-range numbers (zero, negative, 6000) give an empty string. 5999 spells five `m`s, so
// thousands simply repeat. Subtractive pairs are used as in 1994 = m cm xc iv.
TEST(PowerTabTextHelpers, RomanNumerals) {
    const struct {
        int number;
        bool upper;
        const char* text;
    } cases[] = {{0, false, ""},          {-3, true, ""},       {6000, true, ""},     {1, false, "i"},
                 {4, false, "iv"},        {4, true, "IV"},      {9, true, "IX"},      {14, false, "xiv"},
                 {40, false, "xl"},       {90, false, "xc"},    {400, false, "cd"},   {1994, false, "mcmxciv"},
                 {3888, true, "MMMDCCCLXXXVIII"}, {5999, false, "mmmmmcmxcix"}};
    // `upper` only picks the letter case; the digits chosen are the same.
    for (const auto& c : cases) EXPECT_EQ(wxArabicToRoman(c.number, c.upper), c.text) << c.number;
}

// The index counts comma-separated fields from zero. Empty text still holds one empty field, and a
// trailing comma adds one more. For example, `a,b,` has index 2 found as an empty field, while
// `a,b` fails at index 2. Spaces around a field are kept.
TEST(PowerTabTextHelpers, ExtractSubString) {
    const struct {
        const wchar_t* text;
        unsigned index;
        bool found;
        const char* field;
    } cases[] = {{L"a,b", 0, true, "a"},   {L"a,b", 1, true, "b"},     {L"a,b", 2, false, ""},
                 {L"a,,b", 1, true, ""},   {L"a,,b", 2, true, "b"},    {L"", 0, true, ""},
                 {L"", 1, false, ""},      {L"a,b,", 2, true, ""},     {L" x , y ", 1, true, " y "}};
    for (const auto& c : cases) {
        // Preset to a non-empty value so each case proves `out` is overwritten: a found field
        // replaces it, and an index past the end leaves it empty.
        wxString out = "stale";
        EXPECT_EQ(wxExtractSubString(out, c.text, c.index, L','), c.found) << c.text << " " << c.index;
        EXPECT_EQ(out, c.field) << c.text << " " << c.index;
    }
    // A null text returns false without touching `out`, unlike a missing index, which empties it.
    wxString untouched = "kept";
    EXPECT_FALSE(wxExtractSubString(untouched, nullptr, 0, L','));
    EXPECT_EQ(untouched, "kept");
}

TEST(PowerTabTextHelpers, CompareIntegersAndDateTexts) {
    int a = 3, b = 10;
    EXPECT_LT(wxCompareIntegers(&a, &b), 0);
    EXPECT_GT(wxCompareIntegers(&b, &a), 0);
    EXPECT_EQ(wxCompareIntegers(&a, &a), 0);
    // The result is the difference itself here: 10 - 3 gives 7, not just a positive sign.
    EXPECT_EQ(wxCompareIntegers(&b, &a), 7);
    // Far-apart values must not overflow into the wrong sign.
    int lowest = INT_MIN, highest = INT_MAX, one = 1;
    // INT_MIN - 1, and INT_MIN against INT_MAX, cannot be done as a plain int subtraction; only
    // the signs are checked.
    EXPECT_LT(wxCompareIntegers(&lowest, &one), 0);
    EXPECT_GT(wxCompareIntegers(&highest, &lowest), 0);
    EXPECT_LT(wxCompareIntegers(&lowest, &highest), 0);

    // A fixed local date and time, so the texts are the same on every run.
    const wxDateTime date(14, wxDateTime::Dec, 2026, 15, 30, 0);
    EXPECT_FALSE(wxGetLocaleDateTime(date).empty());
    // The short form is expected to equal the default form.
    EXPECT_EQ(wxGetLocaleShortDateTime(date), wxGetLocaleDateTime(date));
    const wxString longText = wxGetLocaleLongDateTime(date);
    // The long form must name the year, weekday and month and run longer than the default form.
    EXPECT_NE(longText.Find("2026"), wxNOT_FOUND) << longText;
    EXPECT_NE(longText.Find(date.GetWeekDayName(date.GetWeekDay())), wxNOT_FOUND) << longText;
    EXPECT_NE(longText.Find(wxDateTime::GetMonthName(wxDateTime::Dec)), wxNOT_FOUND) << longText;
    EXPECT_GT(longText.length(), wxGetLocaleDateTime(date).length());
}

TEST(MidiNoteHelpers, ValidatorsNamesAndOffsets) {
    // Limits checked at their edges: channels go up to 15 and five validators up to 127.
    EXPECT_TRUE(wxIsValidMidiChannel(15));
    EXPECT_FALSE(wxIsValidMidiChannel(16));
    for (auto validator : {wxIsValidMidiChannelVolume, wxIsValidMidiChannelEffectLevel, wxIsValidMidiNote,
                           wxIsValidMidiNoteVolume, wxIsValidMidiPreset}) {
        EXPECT_TRUE(validator(127));
        EXPECT_FALSE(validator(128));
    }
    // Percussion presets go up to 46, and note keys up to 11.
    EXPECT_TRUE(wxIsValidMidiPercussionPreset(46));
    EXPECT_FALSE(wxIsValidMidiPercussionPreset(47));
    EXPECT_TRUE(wxIsValidMidiNoteKey(11));
    EXPECT_FALSE(wxIsValidMidiNoteKey(12));

    // Pitch is the note modulo 12 (61 gives 1). Octave is note / 12 - 1, so 60 gives 4, and both
    // 11 and 0 give -1.
    EXPECT_EQ(wxGetMidiNotePitch(61), 1);
    EXPECT_EQ(wxGetMidiNoteOctave(60), 4);
    EXPECT_EQ(wxGetMidiNoteOctave(11), -1);
    EXPECT_EQ(wxGetMidiNoteOctave(0), -1);
    // Offsets clamp to the MIDI range: 120 + 12 gives 127, and 5 - 12 gives 0.
    EXPECT_EQ(wxOffsetMidiNote(120, 12), 127);
    EXPECT_EQ(wxOffsetMidiNote(5, -12), 0);
    EXPECT_EQ(wxOffsetMidiNote(64, -12), 52);

    const char* sharps[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const char* flats[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    // Notes 48 to 59 cover one octave. The flag picks sharp or flat spelling for the five black
    // keys only.
    for (int pitch = 0; pitch < 12; ++pitch) {
        EXPECT_EQ(wxGetMidiNoteText(static_cast<std::uint8_t>(48 + pitch), true), sharps[pitch]);
        EXPECT_EQ(wxGetMidiNoteText(static_cast<std::uint8_t>(48 + pitch), false), flats[pitch]);
    }
    // A note past 127 gives an empty name.
    EXPECT_EQ(wxGetMidiNoteText(128, true), "");
}

// Formulas 0 to 13 each spell a fixed text. The three low modification bits (0x0001, 0x0002,
// 0x0004) act as extensions and replace the seventh's 7 (7 with 0x0001 gives 9). Other bits append
// suffixes in one fixed order whatever the bits' positions, as the full 0xFFF8 case shows.
TEST(ChordName, FormulaTexts) {
    const struct {
        std::uint8_t formula;
        std::uint16_t modifications;
        const char* text;
    } cases[] = {
        {0, 0, ""},           {1, 0, "m"},          {2, 0, "+"},          {3, 0, "o"},
        {4, 0, "5"},          {5, 0, "6"},          {6, 0, "m6"},         {7, 0, "7"},
        {8, 0, "maj7"},       {9, 0, "m7"},         {10, 0, "+7"},        {11, 0, "o7"},
        {12, 0, "m/maj7"},    {13, 0, "m7b5"},
        // Extensions replace the seventh's text.
        {7, 0x0001, "9"},     {8, 0x0001, "maj9"},  {9, 0x0002, "m11"},   {10, 0x0004, "+13"},
        {11, 0x0001, "o9"},   {12, 0x0004, "m/maj13"}, {13, 0x0001, "m9b5"}, {7, 0x0003, "911"},
        // Below the sevenths an extension writes nothing and drops the formula text.
        {1, 0x0001, ""},      {0, 0x0004, ""},
        {8, 0x0001 | 0x1000, "maj9#11"}, {7, 0x8000 | 0x0400, "7sus4b9"}, {0, 0x0040, "add9"},
        // Every modification in its fixed order.
        {0, 0xFFF8, "sus2sus4add2add4add6add9add11b13#11b9#9b5#5"},
    };
    for (const auto& c : cases) {
        ChordName name;
        // Every formula in the table must be accepted, so 0 to 13 are all valid.
        ASSERT_TRUE(name.SetFormula(c.formula));
        name.SetFormulaModifications(c.modifications);
        EXPECT_EQ(name.GetFormulaText(), c.text) << int(c.formula) << " " << c.modifications;
    }
}

// Accidentals 1 to 7 are sharps and 8 to 14 are flats counted from 8: 9 gives `bb`. Type 1 appends
// `m`, and cancellation drops the accidentals but keeps the `m`.
TEST(KeySignature, Texts) {
    const struct {
        std::uint8_t type;
        std::uint8_t accidentals;
        bool cancellation;
        const char* text;
    } cases[] = {{0, 0, false, ""},    {1, 0, false, "m"},         {0, 3, false, "###"}, {0, 7, false, "#######"},
                 {0, 8, false, "b"},   {1, 9, false, "bbm"},       {0, 14, false, "bbbbbbb"},
                 {0, 3, true, ""},     {1, 3, true, "m"}};
    for (const auto& c : cases) {
        KeySignature key(c.type, c.accidentals);
        key.SetCancellation(c.cancellation);
        EXPECT_EQ(key.GetText(), c.text) << int(c.type) << " " << int(c.accidentals);
    }
}

// The measure total is beats × 2880 / amount, so 3/8 gives 3 × 360 = 1080. Compound meters (6, 9
// and 12 beats here) group three beats into one pulse: 6/8 has 2 pulses and a basic beat of 3 ×
// 360 = 1080. Other meters pulse on every beat.
TEST(TimeSignature2, MetersGiveBeamingAndPulses) {
    const struct {
        std::uint8_t beats;
        std::uint8_t amount;
        std::uint32_t data;
        std::uint8_t beaming;
        std::uint8_t pulses;
        std::uint32_t measureTotal;
        std::uint32_t basicBeat;
    } cases[] = {{4, 4, 0x1A018000, 4, 4, 2880, 720},  {2, 4, 0x0A008000, 2, 2, 1440, 720},
                 {3, 4, 0x12008000, 2, 3, 2160, 720},  {5, 4, 0x22008000, 2, 5, 3600, 720},
                 {6, 4, 0x2A028000, 6, 2, 4320, 2160}, {2, 2, 0x09018000, 4, 2, 2880, 1440},
                 {3, 8, 0x13000000, 1, 3, 1080, 360},  {6, 8, 0x2B010000, 3, 2, 2160, 1080},
                 {9, 8, 0x43010000, 3, 3, 3240, 1080}, {12, 8, 0x5B010000, 3, 4, 4320, 1080},
                 {6, 16, 0x2C010000, 3, 2, 1080, 540}, {32, 32, 0xFD000000, 1, 32, 2880, 90}};
    for (const auto& c : cases) {
        TimeSignature2 meter;
        ASSERT_TRUE(meter.SetMeter(c.beats, c.amount));
        // Preset to 9 so the check below proves GetBeamingPattern writes zeros into the unused
        // groups.
        std::uint8_t b1 = 0, b2 = 9, b3 = 9, b4 = 9;
        meter.GetBeamingPattern(b1, b2, b3, b4);
        EXPECT_EQ(meter.GetData(), c.data) << int(c.beats) << "/" << int(c.amount);
        EXPECT_EQ(b1, c.beaming) << int(c.beats) << "/" << int(c.amount);
        EXPECT_EQ(b2 + b3 + b4, 0);
        EXPECT_EQ(meter.GetPulses(), c.pulses) << int(c.beats) << "/" << int(c.amount);
        EXPECT_EQ(meter.GetMeasureTotal(), c.measureTotal);
        EXPECT_EQ(meter.GetBasicBeat(), c.basicBeat);
        // Text form 2 gives `beats/amount`, 0 the beats alone and 1 the amount alone.
        EXPECT_EQ(meter.GetText(2), wxString::Format("%d/%d", c.beats, c.amount));
        EXPECT_EQ(meter.GetText(0), wxString::Format("%d", c.beats));
        EXPECT_EQ(meter.GetText(1), wxString::Format("%d", c.amount));
    }
    // 12/8 has four pulses, so it is both compound and quadruple; 3/8 is not compound.
    TimeSignature2 compound(12, 8);
    EXPECT_TRUE(compound.IsCompoundTime());
    EXPECT_TRUE(compound.IsQuadrupleTime());
    EXPECT_FALSE(TimeSignature2(3, 8).IsCompoundTime());
}

// Bits 0 to 7 are endings 1 to 8, and bits 8 to 10 are D.C., D.S. and D.S.S. Three or more
// consecutive endings collapse to a range (0x0007 gives `1.-3.`), while two in a row stay listed
// (0x0003 gives `1., 2.`).
TEST(AlternateEnding, Texts) {
    const struct {
        std::uint16_t numbers;
        const char* text;
    } cases[] = {{0, ""},
                 {0x0004, "3."},
                 {0x0005, "1., 3."},
                 {0x0003, "1., 2."},
                 {0x0007, "1.-3."},
                 {0x0237, "1.-3., 5., 6., D.S."},
                 {0x00C0, "7., 8."},
                 {0x00FF, "1.-8."},
                 {0x0080, "8."},
                 {0x0180, "8., D.C."},
                 {0x0700, "D.C., D.S., D.S.S."},
                 {0x07FF, "1.-8., D.C., D.S., D.S.S."}};
    for (const auto& c : cases) {
        AlternateEnding ending(0, 0, c.numbers);
        EXPECT_EQ(ending.GetText(), c.text) << c.numbers;
    }
    // Numbers 1 to 8 give their digits and 9 to 11 give the repeat words; 0 and 12 give nothing.
    EXPECT_EQ(AlternateEnding::GetNumberText(0), "");
    EXPECT_EQ(AlternateEnding::GetNumberText(4), "4");
    EXPECT_EQ(AlternateEnding::GetNumberText(11), "D.S.S.");
    EXPECT_EQ(AlternateEnding::GetNumberText(12), "");
}

// Volumes map to bands 13 wide: 0 is off, 1 to 13 ppp, up to 92 and above as fff. Each band is
// checked at both edges.
TEST(Dynamic, VolumeBands) {
    const struct {
        std::uint8_t low;
        std::uint8_t high;
        const char* text;
    } bands[] = {{0, 0, "off"},    {1, 13, "ppp"}, {14, 26, "pp"}, {27, 39, "p"},    {40, 52, "mp"},
                 {53, 65, "mf"},   {66, 78, "f"},  {79, 91, "ff"}, {92, 255, "fff"}};
    for (const auto& band : bands) {
        for (std::uint8_t volume : {band.low, band.high}) {
            // Only a file brings volumes between the marks: read a record to reach every band edge.
            Dynamic fromFile;
            // The record is four zero bytes followed by the same volume twice, so both `GetText`
            // flags must give the band's text.
            const auto read = ptbvalues_test::readInPlace(fromFile, {0, 0, 0, 0, volume, volume});
            ASSERT_TRUE(read.ok);
            EXPECT_EQ(fromFile.GetText(false), band.text) << int(volume);
            EXPECT_EQ(fromFile.GetText(true), band.text) << int(volume);
        }
    }
    // The setter accepts multiples of 13 from 0 to 104; each falls at the top edge of its band, or
    // in fff for 104.
    Dynamic marks;
    const char* texts[] = {"off", "ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"};
    for (int i = 0; i <= 8; ++i) {
        ASSERT_TRUE(marks.SetStaffVolume(static_cast<std::uint8_t>(i * 13)));
        EXPECT_EQ(marks.GetText(false), texts[i]);
    }
}

TEST(Direction, SymbolTexts) {
    const char* texts[] = {"Coda",           "Double Coda",       "Segno",        "Segno Segno",
                           "Fine",           "D.C.",              "D.S.",         "D.S.S.",
                           "To Coda",        "To Dbl. Coda",      "D.C. al Coda", "D.C. al Dbl. Coda",
                           "D.S. al Coda",   "D.S. al Dbl. Coda", "D.S.S. al Coda", "D.S.S. al Dbl. Coda",
                           "D.C. al Fine",   "D.S. al Fine",      "D.S.S. al Fine"};
    // Each symbol type below NUM_SYMBOL_TYPES has a text; the constructor's type becomes the
    // direction's single symbol.
    for (std::uint8_t type = 0; type < Direction::NUM_SYMBOL_TYPES; ++type) {
        Direction direction(0, type, 0, 0);
        ASSERT_EQ(direction.GetSymbolCount(), 1u);
        EXPECT_EQ(direction.GetText(0), texts[type]);
    }
}

TEST(Tuning, SpellingAndLegends) {
    // Notes are given from the first string down, and the spelling runs the other way, lowest
    // string first.
    const Tuning standard(L"Standard", -12, false, 64, 59, 55, 50, 45, 40);
    EXPECT_EQ(standard.GetSpelling(), "E A D G B E");
    Tuning sharpened = standard;
    // Natural notes spell the same under either sharps setting.
    sharpened.SetSharps(true);
    EXPECT_EQ(sharpened.GetSpelling(), "E A D G B E");

    Tuning withEFlat = standard;
    // Index 2 is the third note given (55); raising it to 63 makes the black key that the sharps
    // flag spells Eb or D#.
    ASSERT_TRUE(withEFlat.SetNote(2, 63));
    EXPECT_EQ(withEFlat.GetSpelling(), "E A D Eb B E");
    withEFlat.SetSharps(true);
    EXPECT_EQ(withEFlat.GetSpelling(), "E A D D# B E");
    EXPECT_EQ(Tuning().GetSpelling(), "");

    // Lowering the last note to 38 spells the first name as D.
    const Tuning dropD(L"Drop D", 0, false, 64, 59, 55, 50, 45, 38);
    EXPECT_EQ(dropD.GetSpelling(), "D A D G B E");
    const Tuning bass(L"Bass", 0, true, 43, 38, 33, 28);
    EXPECT_EQ(bass.GetSpelling(), "E A D G");

    Guitar2 guitar(0, L"Guitar (6 strings)", 25, 104, 64, 0, 0, 0, 0, 0);
    ASSERT_TRUE(guitar.SetTuning(standard));
    EXPECT_EQ(guitar.GetTuningSpelling(), "E A D G B E");
    // The legend is `Gtr. ` plus the upper-case Roman numeral of number + 1, then the description,
    // then the tuning spelling, joined by ` - `. Number 3 gives IV, and a default guitar shows
    // `Untitled` with an empty spelling.
    EXPECT_EQ(guitar.GetLegendText(), "Gtr. I - Guitar (6 strings) - E A D G B E");
    EXPECT_EQ(Guitar2().GetLegendText(), "Gtr. I - Untitled - ");
    EXPECT_EQ(Guitar2(3, L"Bass", 33, 100, 64, 0, 0, 0, 0, 0).GetLegendText(), "Gtr. IV - Bass - ");

    const struct {
        std::uint8_t guitars;
        const char* text;
    } ins[] = {{0x00, ""},           {0x01, "Gtr I"},   {0x02, "Gtr II"},  {0x05, "Gtrs I, III"},
               {0x7F, "Gtrs I, II, III, IV, V, VI, VII"}, {0x81, "Gtr I"}};
    for (const auto& c : ins) {
        // The staff set is read only with flag false and the slash set only with flag true.
        const Guitar2In staffIn(0, 0, 0, c.guitars, 0);
        EXPECT_EQ(staffIn.GetText(false), c.text) << int(c.guitars);
        EXPECT_EQ(staffIn.GetText(true), "");
        const Guitar2In slashIn(0, 0, 0, 0, c.guitars);
        EXPECT_EQ(slashIn.GetText(true), c.text) << int(c.guitars);
    }
}

// Fields are face, size, weight, italic, underline, strike-out and colour, trimmed of spaces. Only
// `T` or `t` count as true. A missing or bad size falls back to 8, and an empty face to Times New
// Roman. Weight 450 comes out as 400, while -100 is kept. The colour number reads low byte as red:
// 66051 (0x010203) gives red 3, green 2, blue 1.
TEST(FontSetting, ParsesItsTextForm) {
    const struct {
        const wchar_t* text;
        const char* face;
        int size;
        int weight;
        bool italic, underline, strikeOut;
        PowerTabColour colour;
    } cases[] = {
        {L"Arial,10,700,T,F,F,255", "Arial", 10, 700, true, false, false, PowerTabColour(255, 0, 0)},
        {L"Arial", "Arial", 8, 0, false, false, false, PowerTabColour(0, 0, 0)},
        {L"", "Times New Roman", 8, 0, false, false, false, PowerTabColour(0, 0, 0)},
        {L"  Courier New , 12 , 1000 , t , T , t , 16711680 ", "Courier New", 12, 1000, true, true, true,
         PowerTabColour(0, 0, 255)},
        {L"Arial,0,450,F,f,x,66051", "Arial", 8, 400, false, false, false, PowerTabColour(3, 2, 1)},
        {L"Arial,abc,-100,TRUE,,F,x", "Arial", 8, -100, false, false, false, PowerTabColour(0, 0, 0)},
        {L"Arial,200,300,F,F,F,4294967295", "Arial", 200, 300, false, false, false, PowerTabColour(255, 255, 255)},
    };
    for (const auto& c : cases) {
        // Starting from a font with no default field proves every field is overwritten by the
        // parse.
        FontSetting font(L"Old", 20, 900, true, true, true, PowerTabColour(9, 9, 9));
        ASSERT_TRUE(font.SetFontSettingFromString(c.text)) << c.text;
        EXPECT_EQ(font.GetFaceName(), c.face) << c.text;
        EXPECT_EQ(font.GetPointSize(), c.size) << c.text;
        EXPECT_EQ(font.GetWeight(), c.weight) << c.text;
        EXPECT_EQ(font.IsItalic(), c.italic) << c.text;
        EXPECT_EQ(font.IsUnderline(), c.underline) << c.text;
        EXPECT_EQ(font.IsStrikeOut(), c.strikeOut) << c.text;
        EXPECT_TRUE(font.GetColor() == c.colour) << c.text;
    }
    FontSetting untouched;
    // A null text is refused, and the font keeps its default settings.
    EXPECT_FALSE(untouched.SetFontSettingFromString(nullptr));
    EXPECT_TRUE(untouched == FontSetting());
}

// Weights up to 300 map to light, 301 to 699 to normal and 700 or more to bold. Italic maps to
// italic style, and the family is always the default.
TEST(FontSetting, DescribesItsToolkitFont) {
    const struct {
        int weight;
        FontDescription::Weight expected;
    } weights[] = {{0, FontDescription::lightWeight},   {300, FontDescription::lightWeight},
                   {301, FontDescription::normalWeight}, {400, FontDescription::normalWeight},
                   {699, FontDescription::normalWeight}, {700, FontDescription::boldWeight},
                   {900, FontDescription::boldWeight}};
    for (const auto& w : weights) {
        const FontSetting font(L"Arial", 12, w.weight, true, true, true, PowerTabColour(1, 2, 3));
        FontDescription description;
        font.GetFont(description);
        EXPECT_EQ(description.weight, w.expected) << w.weight;
        EXPECT_EQ(description.pointSize, 12);
        EXPECT_EQ(description.style, FontDescription::italicStyle);
        EXPECT_EQ(description.family, FontDescription::defaultFamily);
        EXPECT_TRUE(description.underlined);
        EXPECT_EQ(description.faceName, "Arial");
    }
    // A default setting describes an upright, non-underlined Times New Roman at 8 points.
    FontDescription plain;
    FontSetting().GetFont(plain);
    EXPECT_EQ(plain.style, FontDescription::normalStyle);
    EXPECT_FALSE(plain.underlined);
    EXPECT_EQ(plain.faceName, "Times New Roman");
    EXPECT_EQ(plain.pointSize, 8);
}
