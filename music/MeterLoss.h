#pragma once
// A meter map holds a limited number of changes. A file with more keeps the first ones in
// tick order; from where a later change would take effect the tablature goes on in the last
// meter it holds. That is worth telling, never silently: this finds where, and the words.
#include <cstddef>
#include <vector>

#include <wx/string.h>

#include "music/MidiMaps.h"

struct MeterLoss {
    int meters = 0;   // meter changes of the file, in tick order, one per tick
    int held = 0;     // of them in the map
    long fromBar = 0;  // the first bar (from 1) whose meter the map no longer gives; 0: none
    TimeSignature kept;  // the meter the tablature keeps from there on
    bool lost() const { return fromBar > 0; }
};

// The bar (counted from 1 at tick 0) at whose start a meter change at tick takes effect under
// the first count meters of map in tick order, as the page and the export take it
// (music/MeterRuns.h). A meter of no length is taken as 4/4; a time division below 1 as 1.
long barFrom(const TimeSignature* map, std::size_t count, long tick, int ticksPerQuarter);

// What a map of capacity entries loses of meters (in tick order, one per tick). Changes past
// the capacity that repeat the last held meter lose nothing.
MeterLoss meterLoss(const std::vector<TimeSignature>& meters, std::size_t capacity, int ticksPerQuarter);

// The notice for a loss: the file's number of changes, the limit and from which bar the
// tablature keeps which meter. Empty when nothing is lost.
wxString meterLossText(const MeterLoss& loss);
