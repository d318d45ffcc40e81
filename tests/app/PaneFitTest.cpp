/*
 * Checks how fitPanes fits a designed main-window layout into a main panel of a given size.
 * layoutFor builds each design by scaling a 1121 x 650 design to a screen. Each test passes that
 * design to fitPanes with the panel's size, a scroll-bar thickness of 15 and a rectangle to keep
 * clear. A panel at least as large as the design must keep every pane unchanged, and its content
 * must match the panel. A smaller panel must keep every pane reachable, shrink only the tab
 * notebook, pin the control notebook to the right edge and scroll whatever still does not fit. A
 * keep-clear rectangle that the tab notebook overlaps must shorten only that notebook.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app/PaneFit.h"

using quarvel::FittedPanes;
using quarvel::LayoutRect;
using quarvel::MainWindowLayout;

namespace quarvel {
// Google Test finds PrintTo in the type's own namespace, so a failed EXPECT_EQ on two LayoutRect
// values prints their fields rather than raw bytes.
void PrintTo(const LayoutRect& r, std::ostream* os); // beside the scaling tests
} // namespace quarvel

namespace {

// The design size is fixed, so within one test only the screen changes the scaled layout.
MainWindowLayout layoutFor(int screenWidth, int screenHeight) {
    return quarvel::scaleMainWindowLayout(quarvel::designMainWindowLayout(1121, 650), screenWidth, screenHeight);
}

// The edges are half-open, so panes that only touch do not overlap: a at x 0 with width 10 and b
// at x 10 fail b.x < a.x + a.width (10 < 10).
bool overlap(const LayoutRect& a, const LayoutRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every pane lies whole inside the scrolled area, no two overlap, none is below its limit.
void expectReachable(const FittedPanes& f) {
    // A default-constructed PaneLimits gives the minimum sizes that fitPanes must never shrink a
    // pane below.
    const quarvel::PaneLimits limits;
    const LayoutRect panes[] = {f.layout.tree, f.layout.resultsPanel, f.layout.tabNotebook, f.layout.controlNotebook};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(testing::Message() << "pane " << i);
        EXPECT_GE(panes[i].x, 0);
        EXPECT_GE(panes[i].y, 0);
        EXPECT_LE(panes[i].x + panes[i].width, f.contentWidth);
        EXPECT_LE(panes[i].y + panes[i].height, f.contentHeight);
        for (size_t j = i + 1; j < 4; ++j) EXPECT_FALSE(overlap(panes[i], panes[j])) << "with pane " << j;
    }
    EXPECT_GE(f.layout.tabNotebook.width, limits.minTabNotebookWidth);
    EXPECT_GE(f.layout.tabNotebook.height, limits.minNotebookHeight);
    EXPECT_GE(f.layout.controlNotebook.height, limits.minNotebookHeight);
    EXPECT_GE(f.layout.tree.height, limits.minTreeHeight);
}

} // namespace

TEST(PaneFit, AWindowAsLargeAsTheDesignKeepsIt) {
    for (auto screen : {std::make_pair(1366, 768), std::make_pair(1920, 1080), std::make_pair(1024, 600)}) {
        SCOPED_TRACE(testing::Message() << screen.first << " x " << screen.second);
        const MainWindowLayout designed = layoutFor(screen.first, screen.second);
        // The panel just fits the design when it reaches the control notebook's right edge and the
        // tab notebook's bottom edge, each plus the margin.
        const int width = designed.controlNotebook.x + designed.controlNotebook.width + quarvel::kPaneMargin;
        const int height = designed.tabNotebook.y + designed.tabNotebook.height + quarvel::kPaneMargin;
        for (int extra : {0, 200}) {
            // An empty LayoutRect as the keep-clear area leaves the tab notebook unconstrained.
            const FittedPanes f = quarvel::fitPanes(designed, width + extra, height + extra, 15, LayoutRect{});
            EXPECT_EQ(f.layout.tree, designed.tree);
            EXPECT_EQ(f.layout.resultsPanel, designed.resultsPanel);
            EXPECT_EQ(f.layout.tabNotebook, designed.tabNotebook);
            EXPECT_EQ(f.layout.controlNotebook, designed.controlNotebook);
            EXPECT_EQ(f.contentWidth, width + extra) << "nothing scrolls";
            EXPECT_EQ(f.contentHeight, height + extra);
        }
    }
}

TEST(PaneFit, ASmallerWindowShrinksWhatDoesNotFitAndScrollsTheRest) {
    const struct {
        int screenWidth, screenHeight;
        int width, height;    // the main panel
        bool scrollsAcross, scrollsDown;
    } cases[] = {
        {1920, 1080, 1121, 560, false, false}, // restored from maximised
        {1366, 768, 1121, 560, false, false},
        {1024, 600, 900, 420, false, false},
        {1920, 1080, 700, 330, true, true},    // 700 x 450 with menus, tool bar and status line
        {1366, 768, 700, 330, true, false},
        {1366, 768, 1200, 250, false, true},
        {1366, 768, 500, 700, true, false},
        {1366, 768, 1, 1, true, true},
    };
    const int bar = 15;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " on " << c.screenWidth << " x "
                                        << c.screenHeight);
        const MainWindowLayout designed = layoutFor(c.screenWidth, c.screenHeight);
        const FittedPanes f = quarvel::fitPanes(designed, c.width, c.height, bar, LayoutRect{});
        expectReachable(f);
        // A vertical scroll bar takes bar pixels of width and a horizontal one takes bar pixels of
        // height. For example, a 700 x 330 panel that scrolls both ways shows 685 x 315.
        const int visibleWidth = c.width - (c.scrollsDown ? bar : 0);
        const int visibleHeight = c.height - (c.scrollsAcross ? bar : 0);
        EXPECT_EQ(f.contentWidth > visibleWidth, c.scrollsAcross);
        EXPECT_EQ(f.contentHeight > visibleHeight, c.scrollsDown);
        if (!c.scrollsAcross) { EXPECT_EQ(f.contentWidth, visibleWidth); }
        if (!c.scrollsDown) { EXPECT_EQ(f.contentHeight, visibleHeight); }
        // The control notebook keeps its width at the right edge, the left column its place.
        EXPECT_EQ(f.layout.controlNotebook.width, designed.controlNotebook.width);
        // The content width is measured from the control notebook's right edge plus the margin, so
        // that notebook always ends at the right side of the scrolled area.
        EXPECT_EQ(f.layout.controlNotebook.x + f.layout.controlNotebook.width + quarvel::kPaneMargin, f.contentWidth);
        EXPECT_EQ(f.layout.tree.x, designed.tree.x);
        EXPECT_EQ(f.layout.tree.width, designed.tree.width);
        EXPECT_EQ(f.layout.resultsPanel.height, designed.resultsPanel.height);
        EXPECT_EQ(f.layout.tabNotebook.x, designed.tabNotebook.x);
        EXPECT_LE(f.layout.tabNotebook.width, designed.tabNotebook.width);
    }
}

TEST(PaneFit, TheTabNotebookEndsAboveWhatMustStayClear) {
    const MainWindowLayout designed = layoutFor(1366, 768);
    const LayoutRect button = designed.exitFullscreenButton; // (623, 565) 154 x 39
    const FittedPanes f = quarvel::fitPanes(designed, 1366, 716, 15, button);
    // The button starts at y 565, so the tab notebook must end kKeepClearGap pixels above that.
    EXPECT_EQ(f.layout.tabNotebook.y + f.layout.tabNotebook.height, button.y - quarvel::kKeepClearGap);
    EXPECT_EQ(f.layout.controlNotebook.height, designed.controlNotebook.height) << "only the tab notebook";
    // Out of its way, nothing changes.
    const FittedPanes away = quarvel::fitPanes(designed, 1366, 716, 15, LayoutRect{0, 700, 10, 10});
    EXPECT_EQ(away.layout.tabNotebook, designed.tabNotebook);
}
