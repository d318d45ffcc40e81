#pragma once
#include "app/WindowScaling.h"

// Where the three captions and three values of the results panel stand. They are designed
// as two columns (captions at x 13, values at x 123, rows at y 35, 60 and 85) for a small
// font; with a larger font or in the narrow box of a small screen a value may not fit
// beside its caption, and it then goes on the line below it, pushing the rows after it
// down. Pure arithmetic so that it can be checked without a display.
namespace quarvel {

struct TextExtent {
    int width = 0;
    int height = 0;
};

struct TextPosition {
    int x = 0;
    int y = 0;
};

struct ResultsPanelPlaces {
    TextPosition captions[3];
    TextPosition values[3];
};

constexpr int kResultCaptionX = 13;
constexpr int kResultValueX = 123;
constexpr int kResultRowY[3] = {35, 60, 85};

// captions and values in panel order (global score, tablature score, difficulty); box is
// the part of the results box that shows: its rectangle in the panel, cut to the panel's
// client area (on small screens the panel is cut shorter than the box).
ResultsPanelPlaces placeResultTexts(const TextExtent (&captions)[3], const TextExtent (&values)[3],
                                    const LayoutRect& box);

} // namespace quarvel
