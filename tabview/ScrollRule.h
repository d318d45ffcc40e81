#pragma once

namespace quarvel {

// The vertical scroll position of a tab page: offset 0 at the top, negative when the page
// has moved up. Wheel, arrow and page keys move it by a step; the thumb sets it directly.
namespace scroll {

constexpr float kScrollFactor = 0.3f;

// Steps of the keys and the wheel.
int wheelStep(int wheelRotation);  // rotation x 0.3, truncated; one notch of 120 gives 36
constexpr int kArrowStep = 7;      // 0.3 x 25, truncated
constexpr int kPageStep = 300;

// Applies a step to offset. Returns true when the offset changed and the page must be
// repainted. A step past the top stops at 0 (nothing happens when already at 0); a step
// that would leave 40 pixels of content or fewer below the window's top is refused.
bool applyStep(int& offset, int step, int contentHeight);

// Thumb tracking: the offset becomes -position. Returns true when the page must be
// repainted; a tab whose content is not taller than the new offset goes back to 0.
bool applyThumb(int& offset, int position, int contentHeight);

// After the content height changed (a resize): an offset that would leave 40 pixels of
// content or fewer below the window's top moves up to the last offset the steps allow.
void keepInside(int& offset, int contentHeight);

} // namespace scroll
} // namespace quarvel
