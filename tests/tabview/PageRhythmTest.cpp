// The page's rhythm is made once per tab: every layout (each width, the printout, every paint)
// shares it until the timing of the tab changes.
#include <gtest/gtest.h>

#include "tabview/PageRhythm.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;

TEST(PageRhythm, IsMadeAgainOnlyWhenTheTabsTimingChanges) {
    TablatureDocument doc;
    prepare(doc);
    addRun(doc, 8, kQuarter);
    const std::shared_ptr<const PageRhythm> first = PageRhythm::of(doc);
    EXPECT_EQ(PageRhythm::of(doc), first);
    // Frets are no timing.
    doc.getTabEntities()[0].notes[0].fretNum = 7;
    EXPECT_EQ(PageRhythm::of(doc), first);
    ASSERT_NE(first->momentAt(7), nullptr);
    EXPECT_EQ(first->momentAt(7)->end, 192);

    // A note's end, a new note, the meter map and the time division each make it anew.
    doc.getTabEntities()[7].notes[0].endTick -= kQuarter / 2;
    const std::shared_ptr<const PageRhythm> shorter = PageRhythm::of(doc);
    EXPECT_NE(shorter, first);
    EXPECT_EQ(shorter->momentAt(7)->end, 180);
    addSingle(doc, {3, 2, 8 * kQuarter, 9 * kQuarter});
    EXPECT_NE(PageRhythm::of(doc), shorter);
    const std::shared_ptr<const PageRhythm> longer = PageRhythm::of(doc);
    TimeSignature three{3, 4, 0};
    doc.setTimeSigMap(1, &three);
    EXPECT_NE(PageRhythm::of(doc), longer);
    EXPECT_EQ(PageRhythm::of(doc)->barAt(0).length, 72);
    const std::shared_ptr<const PageRhythm> inThree = PageRhythm::of(doc);
    doc.setTimeDivision(2 * kTicksPerQuarter);
    EXPECT_NE(PageRhythm::of(doc), inThree);
    EXPECT_EQ(PageRhythm::of(doc)->momentAt(8)->start, 96);
}
