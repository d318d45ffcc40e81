/*
 * Tests ColumnMoments, which groups tab columns into moments by the start tick of each column's
 * first note, and meterAtStart, which picks the meter entry in force at tick zero.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "music/ColumnMoments.h"
#include "music/MeterAtStart.h"

TEST(ColumnMoments, AChordAndTheColumnsAfterItAtItsTickAreOneMoment) {
    // Start ticks of the columns' first notes; none for a column without notes.
    const std::optional<long> none;
    const std::vector<std::optional<long>> starts = {0, 0, none, 0, 480, 480, 0, none};
    const ColumnMoments moments(starts);
    // Columns 0, 1 and 3 share tick 0, so their moment spans 0..4. The note-less column 2 gets
    // first -1 and ends at 3, and column 6 at tick 0 starts a new moment after the 480s.
    const int first[] = {0, 0, -1, 0, 4, 4, 6, -1};
    const int end[] = {4, 4, 3, 4, 6, 6, 7, 8};
    for (int c = 0; c < static_cast<int>(starts.size()); ++c) {
        EXPECT_EQ(first[c], moments.first(c)) << "column " << c;
        EXPECT_EQ(end[c], moments.end(c)) << "column " << c;
    }
    // Indices outside the columns give -1.
    EXPECT_EQ(-1, moments.first(-1));
    EXPECT_EQ(-1, moments.first(8));

    TabEntity columns[3];
    columns[0].addNote(TabNote{});
    columns[2].addNote(TabNote{});  // tick 0 too, after a column without notes
    const ColumnMoments ofTab = ColumnMoments::of(columns, 3);
    // Column 2 joins column 0's moment across the empty column 1, so end(0) is 3.
    EXPECT_EQ(0, ofTab.first(2));
    EXPECT_EQ(3, ofTab.end(0));
}

TEST(MeterAtStart, TheLastEntryAtOrBeforeTickZero) {
    // {0, 0, 480} gives 1, the last entry at tick 0. An empty map, or one that starts after zero,
    // gives 0.
    const std::vector<std::vector<long>> maps = {{}, {0}, {500}, {0, 0, 480}, {-10, 0, 5}, {100, 200}};
    const std::size_t expected[] = {0, 0, 0, 1, 1, 0};
    for (std::size_t m = 0; m < maps.size(); ++m) {
        const std::vector<long>& ticks = maps[m];
        EXPECT_EQ(expected[m], meterAtStart(ticks.size(), [&](std::size_t i) { return ticks[i]; })) << "map " << m;
    }
}
