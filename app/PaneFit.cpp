/*
 * Fits the designed main-window layout into the panel's current size. It first works out the least
 * content size the pane limits allow, then decides which scroll bars appear. Next it shrinks only
 * the tab notebook's width and the notebooks' and tree's heights, moving the control notebook and
 * results panel along with them. It is integer arithmetic on LayoutRect values only.
 */
#include "app/PaneFit.h"

#include <algorithm>

namespace quarvel {

namespace {

// A rectangle with zero or negative width or height overlaps nothing, so an empty keepClear never
// moves the tab notebook; edges that only touch do not count.
bool intersects(const LayoutRect& a, const LayoutRect& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width && b.x < a.x + a.width &&
           a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

FittedPanes fitPanes(const MainWindowLayout& designed, int width, int height, int scrollBar,
                     const LayoutRect& keepClear, const PaneLimits& limits) {
    const LayoutRect& tree = designed.tree;
    const LayoutRect& results = designed.resultsPanel;
    const LayoutRect& tabs = designed.tabNotebook;
    const LayoutRect& controls = designed.controlNotebook;
    // The gaps of the designed layout stay as they are.
    const int margin = kPaneMargin;
    // Gaps are taken from the design; a negative one counts as zero.
    const int notebookGap = std::max(0, controls.x - (tabs.x + tabs.width));
    const int treeGap = std::max(0, results.y - (tree.y + tree.height));
    const int leftColumnTop = tree.y;

    // Example: tabs.x 10, limit 300, gap 8, controls.width 200 and margin 4 give a least width of
    // 522.
    const int leastWidth = tabs.x + limits.minTabNotebookWidth + notebookGap + controls.width + margin;
    const int leastHeight =
        std::max({leftColumnTop + limits.minTreeHeight + treeGap + results.height + margin,
                  tabs.y + limits.minNotebookHeight + margin, controls.y + limits.minNotebookHeight + margin});

    // A scroll bar takes room from the other direction, which may then need one too.
    int visibleWidth = width;
    int visibleHeight = height;
    // With scrollBar 16 and width 500 below 522, a horizontal bar takes the height from 400 to
    // 384; a vertical bar needed first can push a fitting width below the least, adding the
    // horizontal bar too.
    bool horizontal = visibleWidth < leastWidth;
    if (horizontal) visibleHeight -= scrollBar;
    if (visibleHeight < leastHeight) {
        visibleWidth -= scrollBar;
        if (!horizontal && visibleWidth < leastWidth) visibleHeight -= scrollBar;
    }

    FittedPanes fitted;
    fitted.contentWidth = std::max(visibleWidth, leastWidth);
    fitted.contentHeight = std::max(visibleHeight, leastHeight);
    const int right = fitted.contentWidth - margin;
    const int bottom = fitted.contentHeight - margin;

    MainWindowLayout& out = fitted.layout;
    out = designed;
    // std::min keeps the design as the upper bound: panes shrink but never grow past it.
    out.tabNotebook.width = std::min(tabs.width, right - controls.width - notebookGap - tabs.x);
    out.controlNotebook.x = out.tabNotebook.x + out.tabNotebook.width + notebookGap;
    out.tabNotebook.height = std::min(tabs.height, bottom - tabs.y);
    out.controlNotebook.height = std::min(controls.height, bottom - controls.y);
    out.tree.height = std::min(tree.height, bottom - results.height - treeGap - tree.y);
    out.resultsPanel.y = out.tree.y + out.tree.height + treeGap;
    if (intersects(out.tabNotebook, keepClear))
        out.tabNotebook.height = std::max(1, keepClear.y - kKeepClearGap - out.tabNotebook.y);
    return fitted;
}

} // namespace quarvel
