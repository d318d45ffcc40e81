#pragma once
#include <memory>
#include <vector>

#include "music/Instrument.h"
#include "music/MIDINote.h"

namespace quarvel {
class BatchSearch;
}

namespace quarvel::test {

// 6 strings, 22 frets, open notes 40 45 50 55 59 64.
std::unique_ptr<Instrument> standardGuitar();
// Any tuning, lowest string first.
std::unique_ptr<Instrument> makeGuitar(const std::vector<int>& openNotes, int frets);

// Single notes of these pitches (chord groups alternate), one quarter each at 480 ticks.
std::vector<MIDINote> melody(const std::vector<int>& pitches);
// Notes with explicit chord groups.
std::vector<MIDINote> notesWithGroups(const std::vector<int>& pitches, const std::vector<int>& groups);
// A seeded random track: mostly single notes, some chords of 2 to 4 notes, all playable.
std::vector<MIDINote> randomTrack(unsigned seed, int count, int lowest = 40, int highest = 86);

// Chromosome evaluations of a whole conversion of `notes` notes by engine, run to its end:
// every batch builds its population and runs every generation, each evaluating the
// population twice. A cancelled conversion stays far below it.
long long wholeRunEvaluations(const BatchSearch& engine, int notes);

} // namespace quarvel::test
