// Where a chord's heads, dots and sharps go: seconds on both sides of the stem, dots in
// spaces of their own, sharps in columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tabview/ChordEngraving.h"

using namespace quarvel;

namespace {

// Steps of written notes on the treble staff: its bottom line E4 is 0, even steps are lines.
constexpr int F3 = -6, E4 = 0, F4 = 1, G4 = 2, A4 = 3, B4 = 4, C5 = 5, D5 = 6, E5 = 7,
              F5 = 8, G5 = 9;
constexpr int kSharpSteps = 6;  // a seventh

StaffNote natural(int step) { return {step, false}; }
StaffNote sharp(int step) { return {step, true}; }

} // namespace

TEST(ChordEngraving, SecondsTakeTheOtherSideOfTheStemAndSharpsStandInColumns) {
    // columns: per note, how many head widths it stands across the stem from the normal side
    // (right for a stem up, left for a stem down); sharps: per note, its sharp's column (0
    // nearest the heads), -1 without a sharp; stem: the note that carries the stem.
    const struct {
        const char* name;
        std::vector<StaffNote> notes;
        StemDirection stem;
        const char* columns;
        std::vector<int> sharps;
        int stemNote;
    } cases[] = {
        {"cluster, stem up", {natural(C5), natural(D5), natural(E5), natural(F5), natural(G5)}, StemDirection::Up,
         "01010", {-1, -1, -1, -1, -1}, 4},
        {"cluster given out of order", {natural(G5), natural(C5), natural(E5), natural(D5), natural(F5)},
         StemDirection::Up, "00011", {-1, -1, -1, -1, -1}, 0},
        {"cluster, stem down", {natural(C5), natural(D5), natural(E5), natural(F5), natural(G5)}, StemDirection::Down,
         "01010", {-1, -1, -1, -1, -1}, 0},
        {"four notes, stem up: the top one crosses", {natural(C5), natural(D5), natural(E5), natural(F5)},
         StemDirection::Up, "0101", {-1, -1, -1, -1}, 2},
        {"four notes, stem down: the highest stays", {natural(C5), natural(D5), natural(E5), natural(F5)},
         StemDirection::Down, "1010", {-1, -1, -1, -1}, 1},
        {"sus2", {natural(C5), natural(D5), natural(G5)}, StemDirection::Up, "010", {-1, -1, -1}, 2},
        {"C#5 D#5, stem up", {sharp(C5), sharp(D5)}, StemDirection::Up, "01", {1, 0}, 0},
        {"C#5 D#5, stem down", {sharp(C5), sharp(D5)}, StemDirection::Down, "10", {1, 0}, 1},
        {"thirds stay on one side", {natural(E4), natural(G4), natural(B4), natural(D5)}, StemDirection::Up, "0000",
         {-1, -1, -1, -1}, 3},
        {"thirds, stem down", {natural(E4), natural(G4), natural(B4), natural(D5)}, StemDirection::Down, "0000",
         {-1, -1, -1, -1}, 0},
        {"one pitch on two strings is one head", {natural(E4), natural(E4), natural(F4)}, StemDirection::Up, "001",
         {-1, -1, -1}, 0},
        {"a natural and its sharp at one step", {sharp(C5), natural(C5)}, StemDirection::Up, "10", {0, -1}, 1},
        {"C, C# and D: a third column", {natural(C5), sharp(C5), natural(D5)}, StemDirection::Up, "012", {-1, 0, -1}, 0},
        {"sharps a seventh apart share a column", {sharp(F4), sharp(C5), sharp(F5)}, StemDirection::Up, "000",
         {0, 1, 0}, 2},
        {"a cluster of sharps", {sharp(C5), sharp(D5), sharp(F5), sharp(G5), sharp(A4)}, StemDirection::Up, "01010",
         {3, 2, 1, 0, 0}, 2},
        {"a note not shown takes no place", {natural(C5), {D5, false, false}, natural(E5)}, StemDirection::Up, "000",
         {-1, -1, -1}, 2},
        {"low and high", {natural(F3), sharp(C5), natural(D5)}, StemDirection::Up, "001", {-1, 0, -1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChordEngraving chord = engraveChord(c.notes, c.stem, kSharpSteps);
        std::string columns;
        for (int column : chord.headColumn) columns += static_cast<char>('0' + column);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(chord.headColumns, *std::max_element(columns.begin(), columns.end()) - '0');
        EXPECT_EQ(chord.sharpColumn, c.sharps);
        EXPECT_EQ(chord.sharpColumns, *std::max_element(c.sharps.begin(), c.sharps.end()) + 1);
        EXPECT_EQ(chord.stemNote, c.stemNote);
    }
    const ChordEngraving none = engraveChord({}, StemDirection::Up, kSharpSteps);
    EXPECT_TRUE(none.headColumn.empty());
    EXPECT_EQ(none.stemNote, -1);
}

TEST(ChordEngraving, EachDotTakesASpaceOfItsOwn) {
    // Per note, how many steps above its head its dot stands: in its own space, in the space
    // above a line, or the nearest free space below.
    const struct {
        const char* name;
        std::vector<StaffNote> notes;
        std::vector<int> raise;
    } cases[] = {
        {"a line and the space above", {natural(E4), natural(F4)}, {-1, 0}},
        {"a space and the line above", {natural(F4), natural(G4)}, {0, 1}},
        {"cluster", {natural(C5), natural(D5), natural(E5), natural(F5), natural(G5)}, {-4, -3, -2, -1, 0}},
        {"one step, two heads, one dot", {sharp(C5), natural(C5), natural(D5)}, {0, 0, 1}},
        {"thirds keep their own", {natural(E4), natural(G4), natural(B4)}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engraveChord(c.notes, StemDirection::Up, kSharpSteps).dotSteps, c.raise);
    }
}

TEST(ChordEngraving, AChordsWidthCountsItsColumnsOfSharpsAndItsHeadsAcrossTheStem) {
    // Marks of an eighth: its flag reaches column 19, a head alone 16 (with ledger lines); a
    // head across the stem moves 11, a sharp's ink starts 17 left, its columns are 18 wide.
    const MarkSizes eighth{19, 16, 11, -17, 18};
    const struct {
        const char* name;
        std::vector<StaffNote> notes;
        int left, right, across;
    } cases[] = {
        {"a lone note", {natural(C5)}, 0, 19, 0},
        {"thirds", {natural(E4), natural(G4), natural(B4)}, 0, 19, 0},
        {"a sharp", {sharp(F4)}, -17, 19, 0},
        {"a second", {natural(C5), natural(D5)}, 0, 27, 11},
        {"C#5 D#5: two columns of sharps, a head across", {sharp(C5), sharp(D5)}, -35, 27, 11},
        {"C#5 D#5 F#5: three columns of sharps", {sharp(C5), sharp(D5), sharp(F5)}, -53, 27, 11},
        {"C, C# and D: heads two widths across", {natural(C5), sharp(C5), natural(D5)}, -17, 38, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChordWidth width = chordWidth(engraveChord(c.notes, StemDirection::Up, kSharpSteps), eighth);
        EXPECT_EQ(width.left, c.left);
        EXPECT_EQ(width.right, c.right);
        EXPECT_EQ(width.across, c.across);
    }
}
