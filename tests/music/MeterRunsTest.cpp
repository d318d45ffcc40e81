// Where a meter change takes effect, and the bars that follow from it, found by arithmetic
// however far: the one rule every count of bars uses, and the written bars built on it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "music/BarGrid.h"
#include "music/MeterRuns.h"
#include "music/NoteValueSet.h"

using quarvel::BarGrid;
using quarvel::MeterRuns;
using quarvel::NoteValueSet;

TEST(MeterRuns, AChangeIsTakenAtTheBarLineItFallsJustAfterOrAtTheNext) {
    // 4/4 (96 units a bar), then 3/4 falling at `at`.
    const struct {
        const char* name;
        double at;
        long long firstBarOf34;
    } cases[] = {
        {"on a bar line", 192.0, 2},
        {"a tick (a quarter of a unit) after it", 192.25, 2},
        {"just less than a sixty-fourth after it", 193.49, 2},
        {"a sixty-fourth after it: the next", 193.5, 3},
        {"inside the bar: the next", 240.0, 3},
        {"just before the next bar line", 287.9, 3},
        {"less than a sixty-fourth after the start: the first bar", 1.0, 0},
    };
    for (const auto& c : cases) {
        const MeterRuns runs({{96.0, -HUGE_VAL}, {72.0, c.at}}, 0);
        ASSERT_EQ(runs.runs().size(), c.firstBarOf34 == 0 ? 1u : 2u) << c.name;
        EXPECT_EQ(runs.runs().back().firstBar, c.firstBarOf34) << c.name;
        EXPECT_EQ(runs.runs().back().meter, 1u) << c.name;
        EXPECT_EQ(runs.barTaking(c.at), c.firstBarOf34) << c.name;
        EXPECT_EQ(runs.bar(c.firstBarOf34 + 1).start, 96.0 * c.firstBarOf34 + 72.0) << c.name;
    }
    // Two changes taken at one bar line: the later stands. A change that is never reached
    // (no ticks) is not taken.
    const MeterRuns twice({{96.0, -HUGE_VAL}, {72.0, 100.0}, {48.0, 150.0}, {24.0, HUGE_VAL}}, 0);
    ASSERT_EQ(twice.runs().size(), 2u);
    EXPECT_EQ(twice.runs()[1].meter, 2u);
    EXPECT_EQ(twice.bar(3).start, 240.0);
}

TEST(MeterRuns, FarBarsAreFoundByArithmetic) {
    // 72,000 bars of 1/8, then 4/4: the change is taken however far it falls.
    const MeterRuns runs({{12.0, -HUGE_VAL}, {96.0, 864000.0}}, 0);
    EXPECT_EQ(runs.barAt(863999.0).index, 71999);
    EXPECT_EQ(runs.barAt(864000.0).index, 72000);
    EXPECT_EQ(runs.barAt(864000.0 + 96.0 * 9 + 95.0).index, 72009);
    // The bars of music that ends on, just after and a sixty-fourth after the last bar line,
    // and of a last note that starts just after it.
    EXPECT_EQ(runs.barsOfMusic(864900.0, 864960.0), 72010);
    EXPECT_EQ(runs.barsOfMusic(864900.0, 864961.4), 72010);
    EXPECT_EQ(runs.barsOfMusic(864900.0, 864961.5), 72011);
    EXPECT_EQ(runs.barsOfMusic(864960.2, 864961.4), 72011);
    EXPECT_EQ(runs.barsOfMusic(0.0, 1.0), 1);
    // Sixty-fourths a billion bars on, and a place beyond any music.
    const MeterRuns tiny({{1.5, -HUGE_VAL}}, 0);
    EXPECT_EQ(tiny.barAt(1.5e9).index, 1000000000);
    EXPECT_EQ(tiny.barAt(1.5e9 - 0.25).index, 999999999);
    EXPECT_EQ(tiny.barAt(1e300).index, static_cast<long long>(1e15 / 1.5));
    // Damaged meters: no length is 4/4.
    const MeterRuns broken({{0.0, -HUGE_VAL}, {NAN, 100.0}}, 0);
    EXPECT_EQ(broken.bar(5).start, 480.0);
}

namespace {

// What writing the full bars from bar `from` to bar `to` costs, bar by bar.
long long costOneByOne(const BarGrid& grid, std::size_t from, std::size_t to, bool rest) {
    long long cost = 0;
    for (std::size_t b = from; b < to; ++b) cost += grid.values().writingCost(grid.bar(b).length, rest);
    return cost;
}

} // namespace

TEST(BarGrid, RunsOfRoundedAndStretchedBarsCostWhatTheirBarsCost) {
    // 5/64 (7.5 units: bars of 8 and 7), 3/4, 1/64 (1.5: two on the page), 11/16, with two
    // bars stretched.
    for (const int smallest : {1, 2}) {
        SCOPED_TRACE(smallest);
        BarGrid grid({{7.5, -HUGE_VAL}, {72.0, 75.0}, {1.5, 219.0}, {66.0, 250.0}}, 0, NoteValueSet(smallest));
        grid.stretchBar(4, 40);
        grid.stretchBar(30, 80);
        long long written = 0;
        for (std::size_t b = 0; b < 60; ++b) {
            const BarGrid::Bar bar = grid.bar(b);
            ASSERT_EQ(bar.start, written) << "bar " << b;
            ASSERT_GE(bar.length, smallest) << "bar " << b;
            ASSERT_EQ(grid.barAt(bar.start).index, b);
            ASSERT_EQ(grid.barAt(bar.end() - 1).index, b);
            written = bar.end();
        }
        EXPECT_EQ(grid.bar(4).length, 40);
        EXPECT_EQ(grid.bar(30).length, 80);
        for (const bool rest : {false, true}) {
            // From the start of one bar to a unit into the ninth after it.
            for (std::size_t from = 0; from < 50; ++from) {
                const BarGrid::Bar first = grid.bar(from);
                const long long length = grid.bar(from + 9).start + 1 - first.start;
                EXPECT_EQ(grid.costFrom(first.start, length, rest),
                          costOneByOne(grid, from, from + 9, rest) + grid.values().writingCost(1, rest))
                    << "from bar " << from << (rest ? " rest" : " note");
            }
        }
    }
}
