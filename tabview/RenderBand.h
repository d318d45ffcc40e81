#pragma once
#include "tabview/Canvas.h"

// How a tab is drawn: on screen (and into images, and when measuring) at the window's
// width, or on paper and PDF pages at the fixed print width with the print fonts.
enum RenderingMode { RENDER_SCREEN = 0, RENDER_PRINT = 1 };

namespace quarvel {

// The band of the page being drawn. An element at content y is drawn at
// y + scrollOffset - from, and only when that is above `to` (the visibility test).
struct RenderBand {
    Canvas& canvas;
    int from;
    int to;
    RenderingMode mode;
    int width;         // the layout width: the client width, or the print width
    int scrollOffset;  // 0 or negative
    // Where the tablature part of a system is drawn (its lines, the letters T A B, fret
    // numbers, the lower part of bar lines), when the page wants it apart from the staff to
    // move it down below the staff's lowest ink; the band's canvas when null.
    Canvas* tabPart = nullptr;

    Canvas& tabCanvas() const { return tabPart ? *tabPart : canvas; }
    int drawnY(int contentY) const { return contentY + scrollOffset - from; }
    bool visible(int contentY) const { return drawnY(contentY) < to; }
};

} // namespace quarvel
