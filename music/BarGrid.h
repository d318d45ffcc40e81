#pragma once
// The bars of a tab, in units of 1/96 of a whole note from tick 0, as the page and the Power
// Tab export both write them. Every bar holds exactly its meter, so where the bars fall does
// not depend on the values written: each begins where the one before ends, in the meter in
// force there. A meter change is taken at the first bar line at or after it.
#include <cstddef>
#include <vector>

#include "music/NoteValueSet.h"

namespace quarvel {

class BarGrid {
public:
    using Units = long long;
    // Bars the grid lays out one by one; past them it repeats the last.
    static constexpr std::size_t kMaxBars = 65536;

    // A meter change: its bar length in units (a meter of odd sixty-fourths has halves; bars
    // start on the unit nearest where they fall) and where it takes effect.
    struct Meter {
        double length;
        Units at;
    };
    struct Bar {
        std::size_t index;
        Units start;
        Units length;
        std::size_t meter;  // index into the meters given
        // Where the bar falls before its start and end are rounded to units.
        double exactStart;
        double exactEnd;
        Units end() const { return start + length; }
    };

    // meters in map order, the first one in force at the start (an empty list is one 4/4 bar
    // after another). A change is taken at the first bar line at or after it (within a unit:
    // that is rounding). values: what the side writes, for costFrom.
    BarGrid(std::vector<Meter> meters, std::size_t firstMeter, NoteValueSet values);

    // The bar that holds position (at or after 0). Bars are laid out as far as needed.
    Bar barAt(Units position);
    // The bar that holds position among the bars laid out so far, the last repeated after them.
    Bar laidOutBarAt(Units position) const;
    // The bar that holds a place of the music (in units, not rounded).
    Bar barOfMusic(double place);
    // What writing a length from position from on costs: cut at bar lines, each piece cut
    // into the values the side writes (NoteValueSet::writingCost).
    Units costFrom(Units from, Units length, bool rest);
    // Makes the last bar laid out longer, to hold moments that do not fit it at the smallest
    // value each; the bars after it move on by as much.
    void stretchLastBar(Units length);
    std::size_t barsLaidOut() const { return bars_.size(); }
    const NoteValueSet& values() const { return values_; }

private:
    void addBar();
    Units costBefore(std::size_t bar, bool rest);

    std::vector<Meter> meters_;
    std::size_t meterIndex_;
    NoteValueSet values_;
    std::vector<Bar> bars_;
    std::size_t hint_ = 0;  // the bar barAt found last
    Units stretched_ = 0;    // units added to bars so far: meter changes fall that much later
    // what writing the full bars before each bar costs, as notes and as rests
    std::vector<Units> noteCostBefore_;
    std::vector<Units> restCostBefore_;
};

} // namespace quarvel
