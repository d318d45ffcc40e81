#pragma once

// Scaling of the main window's fixed layout, designed for a 1366 x 768 screen, to the
// screen it runs on. Pure arithmetic so that it can be checked without a display.
namespace quarvel {

struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

inline bool operator==(const LayoutRect& a, const LayoutRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

struct ScreenFactors {
    float fx = 1.0f;   // screen width / 1366, kept in single precision
    float fy = 1.0f;   // screen height / 768
    int heightCut = 0; // 30 on screens of 600 pixels or less
};

// The rectangles that adjustWindow() changes. Only the sizes of the tree and of the
// results box are scaled; their positions stay.
struct MainWindowLayout {
    LayoutRect tree;
    LayoutRect resultsPanel;
    LayoutRect resultsBox;
    LayoutRect tabNotebook;
    LayoutRect controlNotebook;
    LayoutRect exitFullscreenButton;
};

constexpr int kDesignScreenWidth = 1366;
constexpr int kDesignScreenHeight = 768;

ScreenFactors screenFactors(int screenWidth, int screenHeight);

// value x factor, computed in double precision and truncated toward zero.
int scaleValue(int value, float factor);

// The layout after scaling `current` to a screen of the given size.
MainWindowLayout scaleMainWindowLayout(const MainWindowLayout& current, int screenWidth, int screenHeight);

// The scaled layout made wide enough for a results box of boxWidth: the tree, the results
// panel and its box widen together, and the tab notebook gives up the room (its right
// edge stays). Unchanged when the box is wide enough already.
MainWindowLayout widenLeftColumn(const MainWindowLayout& layout, int boxWidth);

// The layout with a control notebook at least notebookWidth wide: it widens to the left
// (its right edge stays) and the tab notebook gives up the room. Unchanged when it is wide
// enough already.
MainWindowLayout widenRightColumn(const MainWindowLayout& layout, int notebookWidth);

// The layout as the frame builds it, before scaling; the button stands where a frame of
// frameWidth x frameHeight puts it.
MainWindowLayout designMainWindowLayout(int frameWidth, int frameHeight);

} // namespace quarvel
