#pragma once
// Laying the main window's panes out again for the size the window has now: the layout
// scaled to the screen is what a maximised window shows; a smaller window (restored,
// resized by the user) gets it shrunk to fit, and scrolls what still does not fit. Pure
// arithmetic so that it can be checked without a display.
#include "app/WindowScaling.h"

namespace quarvel {

// How far the panes give up room before the window scrolls instead.
struct PaneLimits {
    int minTabNotebookWidth = 300;
    int minNotebookHeight = 200;
    int minTreeHeight = 60;
};

struct FittedPanes {
    MainWindowLayout layout; // positions in the scrolled area
    int contentWidth = 0;    // the scrolled area; larger than the visible part where it scrolls
    int contentHeight = 0;
};

// The gap kept between the tab notebook and a rectangle it must end above.
constexpr int kKeepClearGap = 4;
// The room kept right of and below panes that had to shrink.
constexpr int kPaneMargin = 4;

// designed laid out for a panel of width x height (scroll bars included, each scrollBar
// pixels thick where one is needed). Only what does not fit shrinks: the tab notebook
// gives up width (the control notebook moves left with its right edge), the notebooks
// and the tree give up height (the results panel moves up under the tree), each down to
// its limit; the left column, the control notebook's width and the results panel keep
// their sizes. A non-empty keepClear (the "Exit fullscreen" button) that the tab notebook
// would cover makes the tab notebook end above it.
FittedPanes fitPanes(const MainWindowLayout& designed, int width, int height, int scrollBar,
                     const LayoutRect& keepClear, const PaneLimits& limits = PaneLimits());

} // namespace quarvel
