#pragma once
// The bars of a tab as the page or the Power Tab export writes them, in whole units of 1/96
// of a whole note from tick 0. They are the music's bars (music/MeterRuns.h: where each meter
// change takes effect), each written where it falls rounded to the nearest unit, so that
// where the bars fall does not depend on the values written. Two kinds of bar are written
// longer than their meter, and the bars after them move on by as much:
//   - a bar shorter than the side's smallest value (a meter of a sixty-fourth on the page,
//     which cannot draw one unit) is as long as that value;
//   - a bar with more moments than it holds at the smallest value each can be stretched to
//     hold them (stretchBar).
// A place of the music is written that much later too (placeOfMusic). Every bar, however far,
// is found by arithmetic over the runs of one meter and the stretched bars.
#include <cstddef>
#include <vector>

#include "music/MeterRuns.h"
#include "music/NoteValueSet.h"

namespace quarvel {

class BarGrid {
public:
    using Units = long long;
    using Meter = MeterRuns::Meter;

    struct Bar {
        std::size_t index;
        Units start;
        Units length;
        std::size_t meter;  // index into the meters given
        // Where the bar is written before its start and end are rounded to units.
        double exactStart;
        double exactEnd;
        Units end() const { return start + length; }
    };

    // meters in map order, the first one in force at the start (an empty list is one 4/4 bar
    // after another); values: what the side writes.
    BarGrid(const std::vector<Meter>& meters, std::size_t firstMeter, NoteValueSet values);

    Bar bar(std::size_t index) const;
    // The bar that holds a written position (a position before 0 is in the first bar).
    Bar barAt(Units position) const;
    // The bar that holds a written place, not rounded.
    Bar barHolding(double place) const;
    // The music's bar that holds a place of the music (bars counted as barAt counts them).
    std::size_t musicBarOf(double musicPlace) const;
    // Where a place of the music is written: as far into its bar as the music has it.
    double placeOfMusic(double musicPlace) const;
    // What writing a length from position from on costs: cut at bar lines, each piece cut
    // into the values the side writes (NoteValueSet::writingCost).
    Units costFrom(Units from, Units length, bool rest) const;
    // The same for the piece from `from` in bar first to `to` (after from) in bar last, the
    // bars found already.
    Units costAcross(const Bar& first, Units from, const Bar& last, Units to, bool rest) const;
    // Makes bar index length units long where it is shorter; the bars after it move on.
    // Bars are stretched in order: one before the last stretched is left as it is.
    void stretchBar(std::size_t index, Units length);
    const NoteValueSet& values() const { return values_; }

private:
    struct Stretch {
        long long bar;
        double start;            // exact, written
        Units plainLength;       // before the stretch
        Units extra;
        Units extraTo;           // of this and every stretch before
        // what this and the stretches before add to writing full bars, as notes and as rests
        Units noteCostChangeTo;
        Units restCostChangeTo;
    };

    // Bar index, which lies in run and has stretches (counted) before it.
    Bar makeBar(long long index, std::size_t run, std::size_t stretches) const;
    double writtenLength(std::size_t run) const;
    // The stretches before bar index: how many, and what they add.
    std::size_t stretchesBefore(long long index) const;
    // What writing the full bars before bar index costs.
    Units costBefore(long long index, bool rest) const;

    MeterRuns music_;
    NoteValueSet values_;
    std::vector<double> runStart_;  // where each run's first bar is written, before any stretch
    std::vector<Units> runNoteCost_;  // writing all bars before each run, before any stretch
    std::vector<Units> runRestCost_;
    std::vector<Stretch> stretches_;
};

} // namespace quarvel
