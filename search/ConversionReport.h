#pragma once
#include <vector>

#include "music/ProgramState.h"
#include "search/GAErrorCode.h"

namespace quarvel {

// How a placed note enters the tab: the chord calls that come before its addNote.
enum class ChordCall {
    EndChord,          // a single note: close any open chord first
    EndThenBeginChord, // the first note of a chord that follows other notes
    BeginChord         // a chord note (beginChord does nothing while a chord is open)
};

// One addNote of a batch's columns, with the chord calls before it.
struct PlacedNote {
    ChordCall call = ChordCall::EndChord;
    int string = 0;
    int fret = 0;
    float length = 0.0f;
    bool converted = false;
    unsigned velocity = 0;
    long startTick = 0;
    long endTick = 0;
    bool impossible = false;
};

// The outcome of a conversion; the score and batch count are the Deep Search's.
struct ConversionOutcome {
    GAErrorCode code = GA_SUCCESS;
    int resultScore = 0;
    int numBatches = 0;
};

// Everything a conversion does to the world, in the order it happens. A conversion engine
// touches no window and no tab: the worker thread forwards each report to the GUI thread,
// which carries them out in the same order (the outcome always last).
class ConversionReport {
public:
    virtual ~ConversionReport() = default;
    virtual void clearTab() = 0;
    virtual void setGaugeRange(int range) = 0;
    virtual void setGaugeValue(int value) = 0;
    // The columns of some notes (one batch, or a whole Deep Search result): for each note its
    // chord calls and addNote, then one endChord.
    virtual void addColumns(const std::vector<PlacedNote>& notes) = 0;
    // The tab's state, reported just before an outcome that changes it.
    virtual void setTabState(ProgramState state) = 0;
    virtual void finished(const ConversionOutcome& outcome) = 0;
};

} // namespace quarvel
