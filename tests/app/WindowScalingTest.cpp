/*
 * Checks the window scaling functions against a table of screens. The layout built by
 * designMainWindowLayout(1121, 650) is passed to scaleMainWindowLayout for each screen size.
 * screenFactors decides the height cut that is taken off some heights on short screens.
 * widenLeftColumn and widenRightColumn then take extra width from the tab notebook for one side
 * column. The expected sizes in the table match truncation after scaling, for example 620 × 1080 /
 * 768 = 871.875, which gives 871.
 */
#include <gtest/gtest.h>

#include "app/WindowScaling.h"

using quarvel::LayoutRect;
using quarvel::MainWindowLayout;

namespace quarvel {
// GoogleTest finds this printer by argument-dependent lookup, so it has to sit in LayoutRect's
// namespace. A failing comparison then prints "(x, y) w x h" instead of raw bytes.
void PrintTo(const LayoutRect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}
} // namespace quarvel

namespace {

// One row of expectations, filled in field order by the table's aggregate initialisers. The tree
// and the results box give only a size, because the test fixes their origins at (6, 27) and (4,
// 4).
struct ScalingCase {
    int screenWidth, screenHeight;
    int cut;
    int treeW, treeH;
    LayoutRect results;
    int boxW, boxH;
    LayoutRect tabs, controls;
    int buttonX, buttonY;
};

} // namespace

TEST(WindowScaling, WorkedTableOfScreens) {
    const ScalingCase cases[] = {
        {1366, 768, 0, 230, 380, {6, 420, 230, 200}, 205, 185, {249, 3, 800, 620}, {1065, 3, 295, 620}, 623, 565},
        {1920, 1080, 0, 323, 534, {8, 590, 323, 281}, 288, 260, {349, 4, 1124, 871}, {1496, 4, 414, 871}, 900, 877},
        {1280, 800, 0, 215, 395, {5, 437, 215, 208}, 192, 192, {233, 3, 749, 645}, {997, 3, 276, 645}, 580, 597},
        {1024, 600, 30, 172, 296, {4, 328, 172, 126}, 153, 144, {186, 2, 599, 454}, {798, 2, 221, 454}, 452, 397},
    };
    // The button's design position is asserted once here, so that a change to the design fails in
    // one place and not in every row.
    const MainWindowLayout design = quarvel::designMainWindowLayout(1121, 650);
    ASSERT_EQ(design.exitFullscreenButton.x, 500);
    ASSERT_EQ(design.exitFullscreenButton.y, 565);
    for (const ScalingCase& c : cases) {
        // All screens run in one test, so each failure is labelled with its screen size.
        SCOPED_TRACE(testing::Message() << c.screenWidth << " x " << c.screenHeight);
        // Only the 1024 x 600 row expects a cut, and that cut is 30.
        EXPECT_EQ(quarvel::screenFactors(c.screenWidth, c.screenHeight).heightCut, c.cut);
        const MainWindowLayout s = quarvel::scaleMainWindowLayout(design, c.screenWidth, c.screenHeight);
        EXPECT_EQ(s.tree, (LayoutRect{6, 27, c.treeW, c.treeH})); // the tree keeps its place
        // At 1024 x 600 the height is 200 × 600 / 768 = 156.25, which gives 156, minus the cut of
        // 30 = 126.
        EXPECT_EQ(s.resultsPanel, c.results);
        // The box height is scaled but never cut: 185 × 600 / 768 = 144.5 gives 144.
        EXPECT_EQ(s.resultsBox, (LayoutRect{4, 4, c.boxW, c.boxH}));
        EXPECT_EQ(s.tabNotebook, c.tabs);
        EXPECT_EQ(s.controlNotebook, c.controls);
        // The button keeps its 154 x 39 size on every screen; only its position moves.
        EXPECT_EQ(s.exitFullscreenButton, (LayoutRect{c.buttonX, c.buttonY, 154, 39}));
    }
}

TEST(WindowScaling, HeightCutStartsAt600Pixels) {
    const MainWindowLayout design = quarvel::designMainWindowLayout(1121, 650);
    // The cut applies at a height of 600 but not at 601.
    EXPECT_EQ(quarvel::screenFactors(1366, 600).heightCut, 30);
    EXPECT_EQ(quarvel::screenFactors(1366, 601).heightCut, 0);
    const MainWindowLayout at600 = quarvel::scaleMainWindowLayout(design, 1366, 600);
    const MainWindowLayout at601 = quarvel::scaleMainWindowLayout(design, 1366, 601);
    // 620 × 0.78125 = 484.375 gives 484, and 484 − 30 = 454.
    EXPECT_EQ(at600.tabNotebook.height, quarvel::scaleValue(620, 600.0f / 768.0f) - 30);
    EXPECT_EQ(at601.tabNotebook.height, quarvel::scaleValue(620, 601.0f / 768.0f));
    // 380 × 600 / 768 = 296.875 gives 296, with no cut taken off.
    EXPECT_EQ(at600.tree.height, quarvel::scaleValue(380, 600.0f / 768.0f)); // never cut
}

TEST(WindowScaling, LeftColumnWidensForTheResultsCaptionOnSmallScreens) {
    const MainWindowLayout at1024 =
        quarvel::scaleMainWindowLayout(quarvel::designMainWindowLayout(1121, 650), 1024, 600);
    // A box already wide enough is left alone.
    const MainWindowLayout same = quarvel::widenLeftColumn(at1024, 153);
    // 153 is already the box width at 1024 x 600, so nothing changes.
    EXPECT_EQ(same.resultsBox, at1024.resultsBox);
    EXPECT_EQ(same.tabNotebook, at1024.tabNotebook);
    // 60 more pixels for the caption come out of the tab notebook, whose right edge stays.
    const MainWindowLayout wider = quarvel::widenLeftColumn(at1024, 213);
    EXPECT_EQ(wider.resultsBox, (LayoutRect{4, 4, 213, 144}));
    EXPECT_EQ(wider.resultsPanel, (LayoutRect{4, 328, 232, 126}));
    EXPECT_EQ(wider.tree, (LayoutRect{6, 27, 232, 296}));
    EXPECT_EQ(wider.tabNotebook, (LayoutRect{246, 2, 539, 454}));
    EXPECT_EQ(wider.tabNotebook.x + wider.tabNotebook.width, at1024.tabNotebook.x + at1024.tabNotebook.width);
    EXPECT_EQ(wider.controlNotebook, at1024.controlNotebook);
}

TEST(WindowScaling, ControlNotebookWidensToTheLeftForItsPage) {
    const MainWindowLayout at1024 =
        quarvel::scaleMainWindowLayout(quarvel::designMainWindowLayout(1121, 650), 1024, 600);
    // 221 is the control notebook's current width, so the layout is unchanged.
    EXPECT_EQ(quarvel::widenRightColumn(at1024, 221).controlNotebook, at1024.controlNotebook);
    const MainWindowLayout wider = quarvel::widenRightColumn(at1024, 281);
    // It grows 60 to the left: x goes from 798 to 738, and the right edge stays at 1019.
    EXPECT_EQ(wider.controlNotebook, (LayoutRect{738, 2, 281, 454}));
    // The tab notebook keeps its x and gives up the same 60 pixels of width.
    EXPECT_EQ(wider.tabNotebook, (LayoutRect{186, 2, 539, 454}));
    EXPECT_EQ(wider.tree, at1024.tree);
}
