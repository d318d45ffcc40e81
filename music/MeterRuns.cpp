/*
 * Splits the timeline into runs, stretches of bars of one length, and answers which bar holds a
 * place or begins at one. The constructor starts from the meter in force at the start. Each later
 * meter begins at the bar barTaking() gives for its place, either replacing the last run's meter
 * when that bar is the run's first or opening a new run. Lookups binary-search runs_ by start
 * place or by first bar index.
 */
#include "music/MeterRuns.h"

#include <algorithm>
#include <cmath>

#include "music/MeterAtStart.h"
#include "music/MomentPlace.h"

namespace quarvel {

namespace {

// A bar shorter than this comes from a damaged meter; holding it here keeps the number of a
// bar as far as any place (kFarUnits) exact in a double.
constexpr double kShortestBar = 0.25;

double usableLength(double length) {
    // A non-finite or non-positive length, as from a meter of no length, becomes one whole note
    // (4/4); any other length is raised to at least kShortestBar.
    if (!std::isfinite(length) || length <= 0.0) return double(kUnitsPerWholeNote);
    return std::max(length, kShortestBar);
}

double heldPlace(double place) { return std::clamp(place, -kFarUnits, kFarUnits); }

long long barsTo(const MeterRuns::Run& run, double place) { return barsBetween(run.start, run.length, place); }

} // namespace

// The division is checked against the products it stands for, so that a place on a bar line
// is in the bar it begins.
long long barsBetween(double start, double length, double place) {
    if (!(place > start)) return 0;
    // The floor of the quotient can be off by one through rounding. The loops correct k until
    // start + k*length <= place < start + (k+1)*length. Example: start 0, length 4, place 8 gives
    // k = 2, so place 8 is the first place of bar 2.
    long long k = static_cast<long long>(std::floor((place - start) / length));
    if (k < 0) k = 0;
    while (k > 0 && start + double(k) * length > place) --k;
    while (start + double(k + 1) * length <= place) ++k;
    return k;
}

MeterRuns::MeterRuns(const std::vector<Meter>& meters, std::size_t firstMeter) {
    if (meters.empty()) {
        runs_.push_back(Run{0, 0.0, double(kUnitsPerWholeNote), 0});
        return;
    }
    firstMeter = std::min(firstMeter, meters.size() - 1);
    runs_.push_back(Run{0, 0.0, usableLength(meters[firstMeter].length), firstMeter});
    for (std::size_t m = firstMeter + 1; m < meters.size(); ++m) {
        const double at = meters[m].at;
        // NaN cannot be placed. Neither can HUGE_VAL, which metersOf gives a meter after tick 0
        // when the time division is not positive. Such a meter is left out.
        if (std::isnan(at) || at == HUGE_VAL) continue;
        // The max keeps runs in order: a meter whose place falls before the last run's first bar
        // takes effect at that bar instead.
        const long long taken = std::max(barTaking(at), runs_.back().firstBar);
        const double length = usableLength(meters[m].length);
        if (taken == runs_.back().firstBar) {
            runs_.back().length = length;
            runs_.back().meter = m;
        } else {
            runs_.push_back(Run{taken, bar(taken).start, length, m});
        }
    }
}

MeterRuns::MeterRuns(const TimeSignature* map, std::size_t count, int ticksPerQuarter)
    : MeterRuns(metersOf(map, count, ticksPerQuarter), firstOf(map, count)) {}

std::vector<MeterRuns::Meter> MeterRuns::metersOf(const TimeSignature* map, std::size_t count, int ticksPerQuarter) {
    std::vector<Meter> meters;
    for (std::size_t m = 0; map && m < count; ++m) {
        double at = map[m].tick <= 0 ? -HUGE_VAL : HUGE_VAL;
        if (ticksPerQuarter > 0) at = unitsAtTick(map[m].tick, ticksPerQuarter);
        const bool valid = map[m].numerator > 0 && map[m].denominator > 0;
        meters.push_back(Meter{valid ? double(kUnitsPerWholeNote) * map[m].numerator / map[m].denominator : 0.0, at});
    }
    return meters;
}

std::size_t MeterRuns::firstOf(const TimeSignature* map, std::size_t count) {
    if (!map) return 0;
    return meterAtStart(count, [map](std::size_t m) { return map[m].tick; });
}

std::size_t MeterRuns::runAtPlace(double place) const {
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), place,
                                        [](double at, const Run& run) { return at < run.start; });
    // upper_bound finds the first run starting after place, and the run before it holds place; a
    // place before every run falls in run 0.
    return after == runs_.begin() ? 0 : static_cast<std::size_t>(after - runs_.begin() - 1);
}

std::size_t MeterRuns::runOf(long long index) const {
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), index,
                                        [](long long at, const Run& run) { return at < run.firstBar; });
    return after == runs_.begin() ? 0 : static_cast<std::size_t>(after - runs_.begin() - 1);
}

MeterRuns::Bar MeterRuns::bar(long long index) const {
    const Run& run = runs_[runOf(index)];
    const long long k = std::max(index - run.firstBar, 0LL);
    const double start = run.start + double(k) * run.length;
    return Bar{run.firstBar + k, start, start + run.length, run.meter};
}

MeterRuns::Bar MeterRuns::barAt(double place) const {
    place = heldPlace(place);
    const Run& run = runs_[runAtPlace(place)];
    if (place <= run.start) return bar(run.firstBar);
    return bar(run.firstBar + barsTo(run, place));
}

long long MeterRuns::barsOfMusic(double lastStart, double end) const {
    end = std::max(end, lastStart);
    if (!(end > 0.0)) return 0;
    const Bar holding = barAt(end);
    // The bar holding end counts only if the music reaches into it: the last start lies in it, or
    // end is at least kNearBarLine past its line. Bar 0 always counts.
    const bool entered = lastStart >= holding.start || end - holding.start >= kNearBarLine;
    return holding.index == 0 || entered ? holding.index + 1 : holding.index;
}

long long MeterRuns::barTaking(double place) const {
    // The first bar line after place - kNearBarLine.
    const double from = heldPlace(place) - kNearBarLine;
    if (from < 0.0) return 0;
    const std::size_t r = runAtPlace(from);
    const long long taken = runs_[r].firstBar + barsTo(runs_[r], from) + 1;
    // runAtPlace puts from before the next run's start, so the bar taken cannot pass that run's
    // first bar; the min holds rounding to it.
    return r + 1 < runs_.size() ? std::min(taken, runs_[r + 1].firstBar) : taken;
}

} // namespace quarvel
