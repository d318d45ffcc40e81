// The scroll step rule of the tab page and the paging of printed and PDF output.
#include <gtest/gtest.h>

#include <vector>

#include "tabview/PagePlan.h"
#include "tabview/ScrollRule.h"

using namespace quarvel;

TEST(ScrollRule, Steps) {
    EXPECT_EQ(scroll::wheelStep(120), 36);
    EXPECT_EQ(scroll::wheelStep(-120), -36);
    EXPECT_EQ(scroll::wheelStep(-240), -72);
    EXPECT_EQ(scroll::wheelStep(5), 1);  // truncated towards zero
    EXPECT_EQ(scroll::kArrowStep, 7);
    EXPECT_EQ(scroll::kPageStep, 300);
}

TEST(ScrollRule, StepTable) {
    const struct {
        const char* name;
        int offset, step, contentHeight;
        bool repaint;
        int result;
    } cases[] = {
        {"at the top, wheel up", 0, 36, 1000, false, 0},
        {"at the top, up arrow", 0, 7, 1000, false, 0},
        {"at the top, page up", 0, 300, 1000, false, 0},
        {"up arrow near the top stops at 0", -3, 7, 1000, true, 0},
        {"one notch down", 0, -36, 1000, true, -36},
        {"page down that would leave exactly 40", -660, -300, 1000, false, -660},
        {"page down that leaves 41", -659, -300, 1000, true, -959},
        {"down arrow", -100, -7, 1000, true, -107},
        {"down arrow at the end", -953, -7, 1000, false, -953},
        {"page up from the middle", -500, 300, 1000, true, -200},
        {"page up past the top", -200, 300, 1000, true, 0},
        {"short content cannot scroll", 0, -7, 40, false, 0},
        {"never measured", 0, -36, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int offset = c.offset;
        EXPECT_EQ(scroll::applyStep(offset, c.step, c.contentHeight), c.repaint);
        EXPECT_EQ(offset, c.result);
    }
}

TEST(ScrollRule, ThumbSetsTheOffsetDirectly) {
    int offset = -700;
    EXPECT_TRUE(scroll::applyThumb(offset, 250, 1000));
    EXPECT_EQ(offset, -250);
    offset = -20;
    EXPECT_FALSE(scroll::applyThumb(offset, 0, 0));  // a tab never measured
    EXPECT_EQ(offset, 0);
}

TEST(ScrollRule, AShorterPageKeepsTheViewInside) {
    const struct {
        int offset, contentHeight, result;
    } cases[] = {{-300, 1000, -300}, {-959, 1000, -959}, {-960, 1000, -959}, {-900, 500, -459}, {-100, 30, 0}};
    for (const auto& c : cases) {
        int offset = c.offset;
        scroll::keepInside(offset, c.contentHeight);
        EXPECT_EQ(offset, c.result) << c.offset << " in " << c.contentHeight;
    }
}

TEST(PagePlan, BandsFollowTheStringCount) {
    const struct {
        int strings, firstEnd, later;
    } plans[] = {{3, 900, 960}, {4, 950, 1020}, {5, 1000, 900}, {6, 1045, 950}, {7, 900, 1000},
                 {8, 950, 1050}, {9, 1000, 1100}, {10, 1045, 920}, {2, 1045, 1045}, {12, 1045, 1045}};
    for (const auto& p : plans) {
        SCOPED_TRACE(p.strings);
        EXPECT_EQ(pagePlanFor(p.strings).firstPageEnd, p.firstEnd);
        EXPECT_EQ(pagePlanFor(p.strings).laterPageHeight, p.later);
    }
}

TEST(PagePlan, PageWalks) {
    struct Band {
        int from, to;
    };
    // Systems of an ordinary layout that ends at height: none moved, nothing above the staff.
    auto walk = [](int strings, int height) {
        const int systemHeight = 10 * strings + 130;
        std::vector<SystemPlace> systems;
        for (int top = 0; top + 215 + 10 * strings <= height; top += systemHeight) {
            systems.push_back({top, top + 150, top + 225 + 10 * strings});
        }
        std::vector<Band> bands;
        forEachPage(strings, height, systems, [&](int page, const PageBand& band) {
            EXPECT_EQ(page, static_cast<int>(bands.size()) + 1);
            bands.push_back({band.from, band.to});
        });
        return bands;
    };
    // Three systems of six strings: the page with them and a page with only its footer.
    auto bands = walk(6, 655);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].from, 0);
    EXPECT_EQ(bands[0].to, 1045);
    EXPECT_EQ(bands[1].from, 1045);
    EXPECT_EQ(bands[1].to, 1995);
    // Twelve systems: 5, 5, 2 and an empty page.
    EXPECT_EQ(walk(6, 2365).size(), 4u);
    // Four strings: later pages are 1020 high.
    bands = walk(4, 3000);
    ASSERT_GE(bands.size(), 3u);
    EXPECT_EQ(bands[2].from - bands[1].from, 1020);
    EXPECT_EQ(walk(6, 275).size(), 2u);  // an empty tab: its header page and a footer page
}

TEST(PagePlan, ASystemWhoseTabLinesMovedDownFitsByItsLowestLine) {
    // Six strings: the first page holds systems whose tab lines end by 1045 - 5. The fifth
    // system (top 760) fits as laid out; with its tab lines 20 rows lower it opens page 2.
    std::vector<SystemPlace> systems;
    for (int top = 0; top <= 760; top += 190) systems.push_back({top, top + 150, top + 285});
    const auto pagesFor = [&](int lastDrop) {
        systems.back().tabDrop = lastDrop;
        systems.back().inkBottom = 760 + 285 + lastDrop;
        std::vector<int> starts;
        forEachPage(6, 760 + 275 + lastDrop, systems, [&](int, const PageBand& band) { starts.push_back(band.from); });
        return starts;
    };
    EXPECT_EQ(pagesFor(0), (std::vector<int>{0, 1045}));
    const std::vector<int> moved = pagesFor(20);
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_GE(moved[1], 570 + 285);  // nothing of the system before shows
    EXPECT_LE(moved[1], 760 + 150);  // above this one's staff
}

TEST(PagePlan, APageDrawnLowerKeepsItsMarginAndItsSystemsClearOfTheFooter) {
    // Nine strings: systems 220 high, their last tablature line 305 below their top, their
    // ink 315. The fifth system's high notes reach to 6 rows below the fourth's ink: the
    // second page begins just below that ink and is drawn 14 rows lower, so that the system's
    // ink stands 20 rows below the paper's edge. The second page's fifth system would then
    // reach the footer line: it opens the third page instead. Without the high notes the
    // second page holds it.
    const auto pagesFor = [](int fifthInkTop) {
        std::vector<SystemPlace> systems;
        for (int top = 0; top <= 1760; top += 220) systems.push_back({top, top + 150, top + 315});
        systems[4].inkTop = fifthInkTop;
        std::vector<PageBand> bands;
        forEachPage(9, 1760 + 305, systems, [&](int, const PageBand& band) { bands.push_back(band); });
        return bands;
    };
    const std::vector<PageBand> high = pagesFor(975 + 6);
    ASSERT_GE(high.size(), 3u);
    EXPECT_EQ(high[1].from, 975);  // nothing of the fourth system shows
    EXPECT_EQ(high[1].drop, 14);
    EXPECT_EQ(981 - high[1].from + high[1].drop, 20);
    EXPECT_LT(high[1].to, 1760 + 306);  // the ninth system is not on it
    EXPECT_GE(high[2].from, 1540 + 315);
    const std::vector<PageBand> plain = pagesFor(880 + 150);
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[1].drop, 0);
    EXPECT_GE(plain[1].to, 1760 + 306);  // the ninth system is on the second page
}
