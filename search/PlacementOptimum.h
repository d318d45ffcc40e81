#pragma once
#include <vector>

#include "search/Gene.h"

struct MIDINote;
class Instrument;

namespace quarvel {

// Exact optima of the search's cost function, to measure how close the genetic algorithm
// comes (benchmark, tests). Every note is placed on a string that can play it, notes of one
// chord on distinct strings; a note that no string plays stays an impossible gene.

// The lowest cost of a batch after its three carried genes (carried[0] first in playing
// order), by exhaustive search with pruning. INT_MAX when a chord cannot be placed.
int exhaustiveBatchOptimum(const Gene carried[3], const MIDINote* batch, int count, Instrument* instrument,
                           bool aboveTwelveRule);

// The lowest cost of a whole track placed after three imaginary notes on string 0 at
// startFret, by dynamic programming over the placements of the last three notes (exact for
// chords of up to four notes). -1 when a note cannot be played.
long long trackOptimum(const MIDINote* notes, int count, Instrument* instrument, int startFret, bool aboveTwelveRule);

// The cost of a whole track's placement after the same three imaginary notes.
long long trackCost(const std::vector<Gene>& placement, Instrument* instrument, int startFret, bool aboveTwelveRule);

} // namespace quarvel
