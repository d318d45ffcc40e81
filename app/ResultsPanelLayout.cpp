#include "app/ResultsPanelLayout.h"

#include <algorithm>

namespace quarvel {

namespace {
constexpr int kGap = 8;          // between a caption and the value beside it
constexpr int kIndent = 8;       // of a value placed below its caption
constexpr int kBorderMargin = 4; // kept clear of the box's border
} // namespace

ResultsPanelPlaces placeResultTexts(const TextExtent (&captions)[3], const TextExtent (&values)[3],
                                    const LayoutRect& box) {
    const int right = box.x + box.width - kBorderMargin;
    // The values beside their captions share one column after the widest of those captions.
    // A value that does not fit there goes below its caption; the row with the widest
    // caption among those that do not fit goes first, which may make room for the others.
    bool beside[3] = {true, true, true};
    int column = kResultValueX;
    for (;;) {
        column = kResultValueX;
        for (int row = 0; row < 3; ++row)
            if (beside[row]) column = std::max(column, kResultCaptionX + captions[row].width + kGap);
        int widestMisfit = -1;
        for (int row = 0; row < 3; ++row)
            if (beside[row] && column + values[row].width > right &&
                (widestMisfit < 0 || captions[row].width > captions[widestMisfit].width))
                widestMisfit = row;
        if (widestMisfit < 0) break;
        beside[widestMisfit] = false;
    }

    ResultsPanelPlaces places;
    int pushedDown = 0;
    int bottom = 0;
    for (int row = 0; row < 3; ++row) {
        const int y = kResultRowY[row] + pushedDown;
        places.captions[row] = {kResultCaptionX, y};
        if (beside[row]) {
            places.values[row] = {column, y};
            bottom = y + std::max(captions[row].height, values[row].height);
        } else {
            places.values[row] = {kResultCaptionX + kIndent, y + captions[row].height};
            pushedDown += std::max(captions[row].height, values[row].height);
            bottom = y + captions[row].height + values[row].height;
        }
    }
    // Rows that reach below the box move up: first all together, as far as the box's own
    // label allows, then by closing the gaps between the rows.
    const int limit = box.y + box.height - kBorderMargin;
    auto shiftUp = [&places](int fromRow, int by) {
        for (int row = fromRow; row < 3; ++row) {
            places.captions[row].y -= by;
            places.values[row].y -= by;
        }
    };
    int overflow = bottom - limit;
    const int lift = std::min(overflow, kResultRowY[0] - (box.y + captions[0].height));
    if (lift > 0) {
        shiftUp(0, lift);
        overflow -= lift;
    }
    for (int row = 1; row < 3 && overflow > 0; ++row) {
        const int previousBottom =
            std::max(places.captions[row - 1].y + captions[row - 1].height, places.values[row - 1].y + values[row - 1].height);
        const int gap = std::min(overflow, places.captions[row].y - previousBottom);
        if (gap > 0) {
            shiftUp(row, gap);
            overflow -= gap;
        }
    }
    return places;
}

} // namespace quarvel
