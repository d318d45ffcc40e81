#pragma once
// The bars of the music as runs of one meter, in units of 1/96 of a whole note from tick 0,
// not rounded. This is the one place that says where a meter change takes effect; the page,
// the Power Tab export, the notice of meters a map cannot hold and every count of bars use
// it:
//   - a change inside a bar is taken at the next bar line;
//   - a change less than a sixty-fourth (1.5 units) after a bar line is taken at that bar line
//     (performed timing, as for notes), the first bar line at the start included.
// Two changes taken at one bar line: the later one stands.
//
// Bars are found by arithmetic over the runs, so any bar, however far, costs the same to find.
#include <cstddef>
#include <vector>

#include "music/MidiMaps.h"

namespace quarvel {

// Whole bars of length from start to place: the k with start + k * length <= place < start +
// (k + 1) * length (0 for a place before start).
long long barsBetween(double start, double length, double place);

class MeterRuns {
public:
    // Less than this after a bar line, a meter change is taken at that bar line.
    static constexpr double kNearBarLine = 1.5;

    // A meter of the map: its bar length in units (a length that is not a positive number is
    // a whole note's, 4/4) and where it falls (-infinity: in force from the start; +infinity
    // or not a number: never reached).
    struct Meter {
        double length;
        double at;
    };
    struct Run {
        long long firstBar;
        double start;
        double length;      // of each bar
        std::size_t meter;  // index into the meters given
    };
    struct Bar {
        long long index;
        double start;
        double end;
        std::size_t meter;
    };

    // meters in map order; firstMeter is the one in force at the start (the later ones are
    // taken by the rule above). An empty list is one 4/4 bar after another.
    MeterRuns(const std::vector<Meter>& meters, std::size_t firstMeter);
    // The first count entries of a meter map in tick order, at ticksPerQuarter ticks a quarter
    // (0 or less: the ticks mean nothing, and only a meter at tick 0 or before is met).
    MeterRuns(const TimeSignature* map, std::size_t count, int ticksPerQuarter);
    static std::vector<Meter> metersOf(const TimeSignature* map, std::size_t count, int ticksPerQuarter);
    // The entry in force at the start: the last at tick 0 or before, the first when none is.
    static std::size_t firstOf(const TimeSignature* map, std::size_t count);

    // The bar that holds place (a place before 0 is in the first bar).
    Bar barAt(double place) const;
    Bar bar(long long index) const;
    // The bars of music whose last note starts at lastStart and that lasts until end: those
    // it begins, but for a last bar that no note starts in and that the music enters by less
    // than a sixty-fourth (performed timing: the bar before is the last one it fills).
    long long barsOfMusic(double lastStart, double end) const;
    // The bar at whose start a meter change falling at place takes effect.
    long long barTaking(double place) const;
    // The run that holds bar index.
    std::size_t runOf(long long index) const;
    const std::vector<Run>& runs() const { return runs_; }

private:
    std::size_t runAtPlace(double place) const;

    std::vector<Run> runs_;
};

} // namespace quarvel
