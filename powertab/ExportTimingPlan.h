#pragma once
// Where each moment of a Power Tab export starts and how long it is written, in units of a
// triplet sixty-fourth (1/96 of a whole note).
//
// A moment's place in the music is its tick rounded to a unit, counted from tick 0; nothing
// is measured from the previous value written, so rounding never adds up. Within that, the
// plan may start or end a moment up to a unit early or late when that writes it with values
// that read easier (a note 23 units long as a quarter ending a unit late, not as three
// values), the next moment taking the difference up. Of all such plans it takes the one
// whose values cost least (ExportNoteValues::writingCost: fewest values, plain rather than
// triplet), each unit away from the music costing a little less than a value, then the one
// nearest the music. A moment whose time the export has used up already (notes closer
// together than a unit) still gets one unit.
#include <vector>

#include "powertab/ExportBarGrid.h"

namespace quarvel {

// A moment's place in the music, in units but not rounded.
struct MusicSpan {
    double start;
    double end;  // not before start
};

struct WrittenSpan {
    ExportBarGrid::Units rest;  // units of rest before the moment
    ExportBarGrid::Units note;  // units of the moment itself, at least 1
};

std::vector<WrittenSpan> planWrittenSpans(const std::vector<MusicSpan>& music, ExportBarGrid& grid);

} // namespace quarvel
