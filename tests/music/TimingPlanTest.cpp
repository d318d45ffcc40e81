// The rhythm the page and the Power Tab export share: the values each side writes, the bars,
// and the plan of where each moment starts and how long it is written, in units of 1/96 of a
// whole note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "music/BarGrid.h"
#include "music/NoteValueSet.h"
#include "music/TimingPlan.h"

using quarvel::BarGrid;
using quarvel::MusicSpan;
using quarvel::NoteValueSet;
using quarvel::WrittenSpan;

namespace {

constexpr int kPageSmallest = 2;
constexpr int kExportSmallest = 1;

BarGrid gridOf(std::vector<BarGrid::Meter> meters, int smallest) {
    return BarGrid(std::move(meters), 0, NoteValueSet(smallest));
}

// Where each moment starts and ends, from the plan's rests and notes.
std::vector<std::pair<long long, long long>> placed(const std::vector<WrittenSpan>& spans) {
    std::vector<std::pair<long long, long long>> out;
    long long at = 0;
    for (const WrittenSpan& span : spans) {
        out.push_back({at + span.rest, at + span.rest + span.note});
        at = out.back().second;
    }
    return out;
}

} // namespace

TEST(NoteValueSet, EveryLengthIsCutIntoValuesNoSmallerThanTheSmallest) {
    const int values[] = {144, 96, 72, 64, 48, 36, 32, 24, 18, 16, 12, 9, 8, 6, 4, 3, 2, 1};
    for (const int smallest : {kExportSmallest, kPageSmallest}) {
        const NoteValueSet set(smallest);
        for (const bool rest : {false, true}) {
            for (long long length = smallest; length <= 400; ++length) {
                SCOPED_TRACE(::testing::Message() << "smallest " << smallest << (rest ? " rest " : " note ") << length);
                long long left = length;
                while (left > 0) {
                    const int piece = set.largestValue(left, rest);
                    ASSERT_GE(piece, smallest);
                    ASSERT_NE(std::find(std::begin(values), std::end(values), piece), std::end(values));
                    ASSERT_FALSE(rest && (piece == 144 || piece == 9));
                    left -= piece;
                    ASSERT_TRUE(left == 0 || left >= smallest);
                }
                EXPECT_LT(set.writingCost(length, rest), NoteValueSet::kUnwritable);
            }
        }
    }
    // The export cuts greedily; the page, without a triplet sixty-fourth, never leaves one.
    EXPECT_EQ(NoteValueSet(kExportSmallest).largestValue(7, false), 6);
    EXPECT_EQ(NoteValueSet(kPageSmallest).largestValue(7, false), 4);
    EXPECT_EQ(NoteValueSet(kPageSmallest).largestValue(97, true), 72);
    EXPECT_EQ(NoteValueSet(kPageSmallest).writingCost(1, false), NoteValueSet::kUnwritable);
}

TEST(BarGrid, MeterChangesAreTakenAtTheNextBarLine) {
    // 4/4, then 3/4 from the third beat of the second bar: the second bar stays 4/4.
    BarGrid grid = gridOf({{96.0, 0}, {72.0, 144}}, kPageSmallest);
    EXPECT_EQ(grid.barAt(100).length, 96);
    EXPECT_EQ(grid.barAt(100).meter, 0u);
    EXPECT_EQ(grid.barAt(192).length, 72);
    EXPECT_EQ(grid.barAt(192).meter, 1u);
    EXPECT_EQ(grid.barAt(264).start, 264);
    // Bars of 1/64 (one and a half units) are written two units long on the page, which
    // draws no shorter value, and one and a half, on the nearest unit, in the export; a place
    // of the music belongs to the bar that holds it before rounding.
    BarGrid tiny = gridOf({{1.5, 0}}, kPageSmallest);
    EXPECT_EQ(tiny.barAt(4).start, 4);
    EXPECT_EQ(tiny.barAt(5).length, 2);
    EXPECT_EQ(tiny.musicBarOf(1.5), 1u);
    EXPECT_EQ(tiny.musicBarOf(4.4), 2u);
    EXPECT_DOUBLE_EQ(tiny.placeOfMusic(4.4), 5.4);
    BarGrid tinyFile = gridOf({{1.5, 0}}, kExportSmallest);
    EXPECT_EQ(tinyFile.barAt(4).start, 3);
    EXPECT_EQ(tinyFile.barHolding(4.5).index, 3u);
    // A stretched bar moves the bars and meter changes after it.
    BarGrid stretched = gridOf({{48.0, 0}, {72.0, 96}}, kPageSmallest);
    stretched.stretchBar(0, 64);
    EXPECT_EQ(stretched.barAt(64).start, 64);
    EXPECT_EQ(stretched.barAt(64).meter, 0u);
    EXPECT_EQ(stretched.barAt(112).meter, 1u);
    EXPECT_DOUBLE_EQ(stretched.placeOfMusic(100.0), 116.0);
}

TEST(TimingPlan, SixtyFourthsBeforeABarLineTakeTheirRoomFromTheBar) {
    // 4/4: a dotted half, then sixteen sixty-fourths (1.5 units each) to the bar's end, twice.
    std::vector<MusicSpan> music;
    for (int bar = 0; bar < 2; ++bar) {
        music.push_back({96.0 * bar, 96.0 * bar + 72.0});
        for (int k = 0; k < 16; ++k) music.push_back({96.0 * bar + 72.0 + 1.5 * k, 96.0 * bar + 73.5 + 1.5 * k});
    }
    // The page draws each sixty-fourth as a triplet thirty-second: the dotted half gives up
    // 8 units, and every moment stays in its bar.
    BarGrid page = gridOf({{96.0, 0}}, kPageSmallest);
    const auto onPage = placed(planWrittenSpans(music, page));
    EXPECT_EQ(onPage[0], (std::pair<long long, long long>{0, 64}));
    EXPECT_EQ(onPage[16], (std::pair<long long, long long>{94, 96}));
    for (std::size_t k = 1; k <= 16; ++k) EXPECT_EQ(onPage[k].second - onPage[k].first, 2) << k;
    EXPECT_EQ(onPage[17].first, 96);
    // The export writes them with its own values; no moment leaves its bar either.
    BarGrid file = gridOf({{96.0, 0}}, kExportSmallest);
    const auto inFile = placed(planWrittenSpans(music, file));
    EXPECT_LT(inFile[16].first, 96);
    EXPECT_EQ(inFile[17].first, 96);
}

TEST(TimingPlan, AMomentStaysInItsBarUnlessTheMusicStartsItNearTheBarLine) {
    // 2/4 (48 units): a long note, then one that the music starts `before` units before the
    // bar line, lasting a quarter. At 1.5 units or more it stays in the first bar; nearer,
    // either may take it.
    const struct {
        double before;
        bool mustStay;
    } cases[] = {{2.0, true}, {1.5, true}, {1.2, false}, {0.4, false}};
    for (const auto& c : cases) {
        for (const int smallest : {kExportSmallest, kPageSmallest}) {
            SCOPED_TRACE(::testing::Message() << c.before << " before, smallest " << smallest);
            const std::vector<MusicSpan> music{{0.0, 48.0 - c.before}, {48.0 - c.before, 72.0 - c.before}};
            BarGrid grid = gridOf({{48.0, 0}}, smallest);
            const auto at = placed(planWrittenSpans(music, grid));
            if (c.mustStay) {
                EXPECT_LT(at[1].first, 48);
            }
            EXPECT_GE(at[1].first, std::llround(48.0 - c.before) - 1);  // a unit early at most
        }
    }
}

TEST(TimingPlan, CrowdedBarsHoldTheirMomentsAtTheSmallestValue) {
    // 2/4 (48 units) with thirty-two sixty-fourths, then a quarter: the page cannot draw them
    // in 48 units, so their bar is drawn 64 units long and the quarter follows it.
    std::vector<MusicSpan> music;
    for (int k = 0; k < 32; ++k) music.push_back({1.5 * k, 1.5 * k + 1.5});
    music.push_back({48.0, 72.0});
    BarGrid grid = gridOf({{48.0, 0}}, kPageSmallest);
    quarvel::stretchCrowdedBars(music, grid);
    EXPECT_EQ(grid.barAt(0).length, 64);
    EXPECT_DOUBLE_EQ(music.back().start, 64.0);
    const auto at = placed(planWrittenSpans(music, grid));
    for (std::size_t k = 0; k < 32; ++k) EXPECT_EQ(at[k], (std::pair<long long, long long>{2 * k, 2 * k + 2})) << k;
    EXPECT_EQ(at[32], (std::pair<long long, long long>{64, 88}));
    // The same when the last of them starts less than half a unit before the bar line.
    std::vector<MusicSpan> late(music.begin(), music.begin() + 31);
    late.push_back({47.6, 47.9});
    BarGrid lateGrid = gridOf({{48.0, 0}}, kPageSmallest);
    quarvel::stretchCrowdedBars(late, lateGrid);
    EXPECT_EQ(lateGrid.barAt(0).length, 64);
    // A moment of no length still gets the smallest value.
    BarGrid plain = gridOf({{96.0, 0}}, kPageSmallest);
    const auto zero = placed(planWrittenSpans({{0.0, 24.0}, {24.0, 24.0}, {48.0, 72.0}}, plain));
    EXPECT_EQ(zero[1].second - zero[1].first, 2);
}
