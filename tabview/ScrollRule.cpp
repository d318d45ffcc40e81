/*
 * Pure functions on an offset passed by reference; the caller repaints only when they return true.
 */
#include "tabview/ScrollRule.h"

namespace quarvel::scroll {

int wheelStep(int wheelRotation) { return static_cast<int>(wheelRotation * kScrollFactor); }

bool applyStep(int& offset, int step, int contentHeight) {
    const int old = offset;
    int next = old + step;
    if (next > 0) {
        next = 0;
        if (old == 0) return false;
    }
    // With offset -100 and content 150, 40 + 100 = 140 < 150 is accepted; -110 gives 150, refused.
    if (40 - next < contentHeight) {
        offset = next;
        return true;
    }
    return false;
}

bool applyThumb(int& offset, int position, int contentHeight) {
    offset = -position;
    if (contentHeight > offset) return true;
    offset = 0;
    return false;
}

void keepInside(int& offset, int contentHeight) {
    if (40 - offset < contentHeight) return;
    // -(h - 41) is the lowest offset applyStep accepts: 40 + h - 41 = h - 1 < h.
    offset = contentHeight > 41 ? -(contentHeight - 41) : 0;
}

} // namespace quarvel::scroll
