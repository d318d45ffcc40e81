#pragma once
// Where each moment of a tab starts and how long it is written, in units of 1/96 of a whole
// note: one plan for the page and the Power Tab export, each giving it the values it writes.
//
// A moment's place in the music is its tick rounded to a unit, counted from tick 0; nothing
// is measured from the previous value written, so rounding never adds up. Within that, the
// plan may start or end a moment up to a unit early or late when that writes it with values
// that read easier (a note 23 units long as a quarter ending a unit late, not as three
// values), the next moment taking the difference up. Of all such plans it takes the one
// whose values cost least (NoteValueSet::writingCost: fewest values, plain rather than
// triplet), each unit away from the music costing a little less than a value, then the one
// nearest the music. A moment whose time is used up already (notes closer together than the
// smallest value) still gets the smallest value, taken from the moments after it. A last
// moment that ends less than a sixty-fourth from a bar line ends on it: the bar it fills is full.
//
// That freedom never carries a moment over a bar line: a moment stands in the bar where the
// music starts it, or in the next one when the music starts it less than a sixty-fourth (1.5
// units) before the bar line (performed timing). No piece is written shorter than the
// smallest value, at a bar line either.
#include <vector>

#include "music/BarGrid.h"

namespace quarvel {

// A moment's place in the music, in units but not rounded.
struct MusicSpan {
    double start;
    double end;  // not before start
};

struct WrittenSpan {
    BarGrid::Units rest;  // units of rest before the moment
    BarGrid::Units note;  // units of the moment itself, at least the smallest value
};

// The moments where the grid writes them (placeOnGrid or stretchCrowdedBars), in order.
std::vector<WrittenSpan> planWrittenSpans(const std::vector<MusicSpan>& music, const BarGrid& grid);

// Moves each moment of the music (in order) to where the grid writes it: as far into its bar
// as the music has it, later by what the bars before it are written longer than their meter.
void placeOnGrid(std::vector<MusicSpan>& music, BarGrid& grid);
// placeOnGrid, and bars with more moments than they hold at the smallest value each are
// made long enough for them (BarGrid::stretchBar), the music after each such bar moving on
// by as much: its moments then stand in it, each with the smallest value.
void stretchCrowdedBars(std::vector<MusicSpan>& music, BarGrid& grid);

} // namespace quarvel
