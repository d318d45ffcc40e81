/*
 * Checks the static instrument catalogue and its exact-text lookups findInstrument, findPreset and
 * isSeparatorText. In kInstrumentRows, each row is either a separator or an instrument with fret
 * limits and tuning rows, and tuning rows are themselves presets or separators. The first test
 * walks every row and checks shape rules, with totals for instruments, presets and separators. The
 * second compares chosen instruments and presets with listed numbers. The third shows that lookups
 * match only whole texts, with case and trailing spaces counting.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/catalogue/InstrumentCatalogue.h"

using namespace quarvel::catalogue;

namespace {

// Copies a preset's numNotes pitches into a vector, so EXPECT_EQ can compare them with a listed
// set and print both on failure.
std::vector<int> notesOf(const TuningRow& row) { return std::vector<int>(row.notes, row.notes + row.numNotes); }

// Records a failure when the text is not found, but still returns a reference: a zeroed row with
// no tunings. The caller's later checks then fail instead of dereferencing null.
const InstrumentRow& instrument(const char* text) {
    const InstrumentRow* row = findInstrument(text);
    EXPECT_NE(row, nullptr) << text;
    static const InstrumentRow none{"", 0, 0, 0, 0, nullptr, 0};
    return row ? *row : none;
}

} // namespace

TEST(InstrumentCatalogue, HoldsTwentyOneInstrumentsAndOneHundredSixtyThreePresets) {
    int instruments = 0, presets = 0, tuningSeparators = 0;
    std::vector<int> separatorRows;
    for (int i = 0; i < kNumInstrumentRows; ++i) {
        const InstrumentRow& row = kInstrumentRows[i];
        if (row.isSeparator()) {
            // Stores one-based positions, so the expected {6, 10, 16, 19, 22} below are indices
            // plus one, and index 0 must be an instrument.
            separatorRows.push_back(i + 1);
            EXPECT_STREQ(row.text, "-------------------");
            EXPECT_EQ(row.numTunings, 0);
            continue;
        }
        ++instruments;
        SCOPED_TRACE(row.text);
        EXPECT_GE(row.numStrings, 3);
        EXPECT_LE(row.numStrings, kMaxCatalogueStrings);
        EXPECT_LE(row.minFrets, row.defaultFrets);
        EXPECT_LE(row.defaultFrets, row.maxFrets);
        ASSERT_GT(row.numTunings, 0);
        EXPECT_FALSE(row.tunings[0].isSeparator()) << "the first tuning row is a preset";
        std::set<std::string> labels;
        for (int t = 0; t < row.numTunings; ++t) {
            const TuningRow& tuning = row.tunings[t];
            if (tuning.isSeparator()) {
                ++tuningSeparators;
                EXPECT_STREQ(tuning.label, kSeparator);
                // Separators stand between groups, never at the end or twice in a row.
                EXPECT_LT(t, row.numTunings - 1);
                // The first tuning row was already required to be a preset, so this check only
                // guards the t - 1 index.
                if (t > 0) {
                    EXPECT_FALSE(row.tunings[t - 1].isSeparator());
                }
                continue;
            }
            ++presets;
            EXPECT_EQ(tuning.numNotes, row.numStrings) << tuning.label;
            // insert sets .second to false when the label is already in the set. This catches a
            // repeated label within one instrument, while the same label may still appear under
            // different instruments.
            EXPECT_TRUE(labels.insert(tuning.label).second) << "label twice: " << tuning.label;
            // The lookup must return this very row's address, not an equal entry elsewhere.
            EXPECT_EQ(findPreset(row, tuning.label), &tuning);
            for (int n = 0; n < tuning.numNotes; ++n) {
                // Every preset pitch lies in 16..76. The spot cases reach both ends: 16 in the
                // five-string bass C standard and 76 in the mandolin's AEAE.
                EXPECT_GE(tuning.notes[n], 16) << tuning.label;
                EXPECT_LE(tuning.notes[n], 76) << tuning.label;
            }
        }
        EXPECT_EQ(findInstrument(row.text), &row);
    }
    EXPECT_EQ(instruments, 21);
    EXPECT_EQ(presets, 163);
    EXPECT_EQ(tuningSeparators, 49);
    // With 21 instruments this gives 26 rows, and the last separator sits at index 21. Indices 22
    // to 25 are therefore the four instruments named in the next test.
    EXPECT_EQ(separatorRows, (std::vector<int>{6, 10, 16, 19, 22}));
    EXPECT_STREQ(kSeparator, "-------------------");
    EXPECT_EQ(std::string(kSeparator).size(), 19u);
}

TEST(InstrumentCatalogue, SpotRowsStandAsListed) {
    struct Case {
        const char* instrument;
        int strings, minFrets, maxFrets, defaultFrets, rows;
        const char* label;
        std::vector<int> notes;
    };
    const Case cases[] = {
        {"Guitar (6 strings)", 6, 17, 32, 22, 37, "Standard tuning - EADGBE", {40, 45, 50, 55, 59, 64}},
        {"Guitar (6 strings)", 6, 17, 32, 22, 37, "Pentatonic - ACDEGA", {45, 48, 50, 52, 55, 57}},
        {"Guitar (7 strings)", 7, 17, 32, 22, 16, "Tune down 1 1/2 step - G#C#A#BEG#C#", {32, 37, 42, 47, 52, 56, 61}},
        {"Guitar (10 strings)", 10, 17, 25, 22, 7, "E9 tuning - BDEF#G#BEG#D#F#",
         {23, 38, 40, 42, 44, 47, 52, 56, 63, 66}},
        {"Bass (4 strings)", 4, 18, 24, 24, 18, "Standard tuning - EADG", {28, 33, 38, 43}},
        {"Bass (5 strings)", 5, 18, 24, 24, 16, "C standard tuning - EADGC", {16, 21, 26, 31, 36}},
        {"Lute (9 courses)", 9, 10, 14, 12, 2, "Standard tuning in G/C - CD#DGCFADG", {36, 39, 41, 43, 48, 53, 57, 62, 67}},
        {"Mandolin (4 courses)", 4, 10, 14, 14, 10, "Open 5ths in A - AEAE", {57, 64, 69, 76}},
        {"Bouzouki (3 courses)", 3, 22, 26, 26, 1, "Standard bouzouki tuning - DAD", {50, 57, 62}},
        {"Octave mandolin (4 courses)", 4, 12, 21, 16, 1, "Standard mandola tuning - GDAE", {43, 50, 57, 64}},
        {"Mandocello (4 courses)", 4, 12, 24, 17, 1, "Mandocello tuning - CGDA", {36, 43, 50, 57}},
        {"Mandobass (4 strings)", 4, 15, 17, 17, 3, "Standard tuning - EADG", {28, 33, 38, 43}},
        {"Mandola (4 courses)", 4, 15, 19, 17, 6, "Alternate mandola tuning - DGDG", {50, 55, 62, 67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.instrument) + " / " + c.label);
        const InstrumentRow& row = instrument(c.instrument);
        EXPECT_EQ(row.numStrings, c.strings);
        EXPECT_EQ(row.minFrets, c.minFrets);
        EXPECT_EQ(row.maxFrets, c.maxFrets);
        EXPECT_EQ(row.defaultFrets, c.defaultFrets);
        EXPECT_EQ(row.numTunings, c.rows);
        const TuningRow* preset = findPreset(row, c.label);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(notesOf(*preset), c.notes);
    }
    // The last four instruments follow one another without a separator.
    EXPECT_STREQ(kInstrumentRows[22].text, "Octave mandolin (4 courses)");
    EXPECT_STREQ(kInstrumentRows[25].text, "Mandola (4 courses)");
    EXPECT_STREQ(kInstrumentRows[0].text, "Guitar (6 strings)");
}

TEST(InstrumentCatalogue, LooksUpWholeTextsExactly) {
    // The separator text is held in instrument rows, yet it must not be found as an instrument.
    EXPECT_EQ(findInstrument("-------------------"), nullptr);
    EXPECT_EQ(findInstrument(""), nullptr);
    EXPECT_EQ(findInstrument("guitar (6 strings)"), nullptr);
    EXPECT_EQ(findInstrument("Guitar (6 strings) "), nullptr);
    EXPECT_TRUE(isSeparatorText("-------------------"));
    // Eighteen dashes, one short, so only the exact nineteen-dash text counts as a separator.
    EXPECT_FALSE(isSeparatorText("------------------"));
    const InstrumentRow& guitar = instrument("Guitar (6 strings)");
    EXPECT_EQ(findPreset(guitar, kSeparator), nullptr);
    // Presets are searched only within the given instrument's own tuning rows.
    EXPECT_EQ(findPreset(guitar, "Standard tuning - EADG"), nullptr) << "a bass label is not a guitar preset";
    EXPECT_EQ(findPreset(guitar, "Standard tuning - EADGBE "), nullptr);
}
