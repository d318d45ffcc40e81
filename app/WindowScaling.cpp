/*
 * Scales the main window's design layout to the actual screen. screenFactors gives width and
 * height ratios against 1366 x 768, plus a 30-pixel height cut on short screens. scaleWhole scales
 * position and size and subtracts that cut from the height. scaleSizeOnly scales only the size,
 * for controls placed inside a parent. The widen functions then move width between the columns and
 * the tab notebook.
 */
#include "app/WindowScaling.h"

namespace quarvel {

ScreenFactors screenFactors(int screenWidth, int screenHeight) {
    ScreenFactors f;
    f.fx = static_cast<float>(screenWidth) / static_cast<float>(kDesignScreenWidth);
    f.fy = static_cast<float>(screenHeight) / static_cast<float>(kDesignScreenHeight);
    // The cut applies only to rectangles scaled by scaleWhole.
    f.heightCut = screenHeight <= 600 ? 30 : 0;
    return f;
}

int scaleValue(int value, float factor) {
    return static_cast<int>(static_cast<double>(value) * static_cast<double>(factor));
}

namespace {

LayoutRect scaleSizeOnly(const LayoutRect& r, const ScreenFactors& f) {
    return {r.x, r.y, scaleValue(r.width, f.fx), scaleValue(r.height, f.fy)};
}

LayoutRect scaleWhole(const LayoutRect& r, const ScreenFactors& f) {
    // On a 1024 x 600 screen, fx is about 0.7496, fy is 0.78125 and the cut is 30. The tab
    // notebook {249,3,800,620} becomes {186,2,599,454}.
    return {scaleValue(r.x, f.fx), scaleValue(r.y, f.fy), scaleValue(r.width, f.fx),
            scaleValue(r.height, f.fy) - f.heightCut};
}

} // namespace

MainWindowLayout scaleMainWindowLayout(const MainWindowLayout& current, int screenWidth, int screenHeight) {
    const ScreenFactors f = screenFactors(screenWidth, screenHeight);
    MainWindowLayout out;
    out.tree = scaleSizeOnly(current.tree, f);
    out.resultsPanel = scaleWhole(current.resultsPanel, f);
    out.resultsBox = scaleSizeOnly(current.resultsBox, f);
    out.tabNotebook = scaleWhole(current.tabNotebook, f);
    out.controlNotebook = scaleWhole(current.controlNotebook, f);
    out.exitFullscreenButton = current.exitFullscreenButton;
    // The button keeps its size; it is centred by x and moved by the height difference, so it sits
    // 168 pixels higher on a 600-pixel screen.
    out.exitFullscreenButton.x = screenWidth / 2 - 60;
    out.exitFullscreenButton.y = current.exitFullscreenButton.y + screenHeight - kDesignScreenHeight;
    return out;
}

MainWindowLayout widenLeftColumn(const MainWindowLayout& layout, int boxWidth) {
    // A scaled box of 153 with a boxWidth of 180 gives extra 27. The tab notebook's x rises by 27
    // and its width drops by 27.
    const int extra = boxWidth - layout.resultsBox.width;
    if (extra <= 0) return layout;
    MainWindowLayout out = layout;
    out.resultsBox.width += extra;
    out.resultsPanel.width += extra;
    out.tree.width += extra;
    out.tabNotebook.x += extra;
    out.tabNotebook.width -= extra;
    return out;
}

MainWindowLayout widenRightColumn(const MainWindowLayout& layout, int notebookWidth) {
    const int extra = notebookWidth - layout.controlNotebook.width;
    if (extra <= 0) return layout;
    MainWindowLayout out = layout;
    // The notebook's x moves left by as much as its width grows, so its right edge stays put.
    out.controlNotebook.x -= extra;
    out.controlNotebook.width += extra;
    out.tabNotebook.width -= extra;
    return out;
}

MainWindowLayout designMainWindowLayout(int frameWidth, int frameHeight) {
    MainWindowLayout d;
    d.tree = {6, 27, 230, 380};
    d.resultsPanel = {6, 420, 230, 200};
    d.resultsBox = {4, 4, 205, 185};
    d.tabNotebook = {249, 3, 800, 620};
    d.controlNotebook = {1065, 3, 295, 620};
    d.exitFullscreenButton = {frameWidth / 2 - 60, frameHeight - 85, 154, 39};
    return d;
}

} // namespace quarvel
