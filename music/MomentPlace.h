#pragma once
// Where a moment of the music stands, counted in units of 1/96 of a whole note (the triplet
// sixty-fourth, the shortest value a tab writes) from tick 0. A moment's place is its tick
// rounded to a unit: the page and the Power Tab export both place moments so, measuring
// nothing from the value drawn or written before, so that values that only nearly fit the
// music never add up to a drift from it.
#include <algorithm>
#include <cmath>

namespace quarvel {

constexpr long long kUnitsPerWholeNote = 96;

// Places and lengths far beyond any music (a damaged tab) are held at this many units, where
// the arithmetic stays exact.
constexpr double kFarUnits = 1.0e15;

// A tick's place in units, not rounded, for a time division of ticksPerQuarter ticks (more
// than 0), held within +-kFarUnits.
inline double unitsAtTick(long tick, int ticksPerQuarter) {
    const double units = static_cast<double>(tick) * (kUnitsPerWholeNote / 4.0) / ticksPerQuarter;
    return std::clamp(units, -kFarUnits, kFarUnits);
}

// A moment's place: its tick rounded to the nearest unit.
inline long long placeOfTick(long tick, int ticksPerQuarter) {
    return std::llround(unitsAtTick(tick, ticksPerQuarter));
}

} // namespace quarvel
