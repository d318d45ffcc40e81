// Where a meter map that cannot hold every change of a file stops following them, and the
// words that say so.
#include <gtest/gtest.h>

#include <vector>

#include "music/MeterLoss.h"
#include "music/TickOrder.h"

namespace {

struct BarCase {
    const char* name;
    std::vector<TimeSignature> map;
    int ticksPerQuarter;
    long tick;
    long bar;
};

} // namespace

TEST(MeterLoss, BarAtWhichAChangeAtATickIsTaken) {
    const std::vector<BarCase> cases = {
        {"tick 0 is bar 1", {{4, 4, 0}}, 480, 0, 1},
        {"on a bar line", {{4, 4, 0}}, 480, 3840, 3},
        {"less than a sixty-fourth after a bar line: that bar line", {{4, 4, 0}}, 480, 3869, 3},
        {"a sixty-fourth or more after a bar line: the next", {{4, 4, 0}}, 480, 3870, 4},
        {"after a change to 3/4", {{4, 4, 0}, {3, 4, 1920}}, 480, 1920 + 2 * 1440, 4},
        {"a change inside a bar is taken at the next bar line", {{4, 4, 0}, {2, 4, 960}}, 480, 1920 + 960, 3},
        {"the meter in force at tick 0 is the last at or before it", {{3, 4, -5}, {2, 4, 0}}, 480, 1920, 3},
        {"an empty map is 4/4", {}, 480, 1920, 2},
        {"a meter of no length is 4/4", {{0, 4, 0}}, 480, 1920, 2},
        {"a sixty-fourth at one tick a quarter: many bars, counted at once", {{1, 64, 0}}, 1, 1000000, 16000001},
        {"a time division of 0 counts as 1", {{4, 4, 0}}, 0, 8, 3},
    };
    for (const BarCase& c : cases) {
        EXPECT_EQ(barFrom(c.map.data(), c.map.size(), c.tick, c.ticksPerQuarter), c.bar) << c.name;
    }
}

TEST(MeterLoss, ChangesPastTheCapacityThatChangeTheMeterAreLost) {
    // Bars of 4/4 and 3/4 in turn at 100 ticks a quarter: 400 + 300 ticks for each two bars.
    std::vector<TimeSignature> meters;
    for (int bar = 0; bar < 6; ++bar) meters.push_back({bar % 2 ? 3 : 4, 4, bar / 2 * 700L + (bar % 2) * 400});
    MeterLoss loss = meterLoss(meters, 4, 100);
    EXPECT_TRUE(loss.lost());
    EXPECT_EQ(loss.meters, 6);
    EXPECT_EQ(loss.held, 4);
    EXPECT_EQ(loss.fromBar, 5);
    EXPECT_EQ(loss.kept.numerator, 3);
    EXPECT_EQ(meterLossText(loss), "The file holds 6 meter changes, more than the 4 that a tablature can hold: "
                                   "from bar 5 on, the tablature keeps the last meter it holds, 3/4.");

    // What fits, and changes past the capacity that repeat the last meter held, lose nothing.
    EXPECT_FALSE(meterLoss(meters, 6, 100).lost());
    EXPECT_EQ(meterLossText(meterLoss(meters, 6, 100)), "");
    meters.resize(4);
    meters.push_back({3, 4, 2000});
    meters.push_back({3, 4, 2300});
    EXPECT_FALSE(meterLoss(meters, 4, 100).lost());
    // A later change that does differ is found past the repeats.
    meters.push_back({4, 4, 2600});
    loss = meterLoss(meters, 4, 100);
    EXPECT_EQ(loss.fromBar, 9);  // bars of 3/4 from bar 4 at tick 1100: bar 9 begins at 2600
}

TEST(MeterLoss, MapsInTickOrderKeepTheLastEntryReadAtATick) {
    std::vector<TimeSignature> meters = {{4, 4, 0}, {3, 4, 3840}, {4, 4, 0}, {6, 8, 1920}, {5, 8, 1920}, {2, 4, 0}};
    putInTickOrder(meters);
    ASSERT_EQ(meters.size(), 3u);
    EXPECT_EQ(meters[0].numerator, 2);
    EXPECT_EQ(meters[1].numerator, 5);
    EXPECT_EQ(meters[1].tick, 1920);
    EXPECT_EQ(meters[2].numerator, 3);
    std::vector<Tempo> none;
    putInTickOrder(none);
    EXPECT_TRUE(none.empty());
}
