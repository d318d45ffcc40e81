#pragma once
// One MIDI track converted onto a tab's instrument by the normal engine, the tab then given the
// file's time division, tempo map and meter map, as a converted tab in the program has them.
// Tests and benchmarks that need a converted tab share this, so that they all convert alike.
#include <cstdint>

#include "music/MIDIFile.h"
#include "platform/RandomSource.h"
#include "search/BatchSearch.h"
#include "search/TablatureDocumentReport.h"
#include "tabview/TablatureDocument.h"

namespace quarvel::test {

struct TrackConversion {
    bool finished = false;  // the engine ran to its end and reported an outcome
    GAErrorCode code = GA_SUCCESS;
    bool succeeded() const { return finished && code == GA_SUCCESS; }
};

// individuals and generations of 0 keep the engine's own search size.
inline TrackConversion convertTrack(const MIDIFile& midi, const MIDITrack& track, TablatureDocument& tab,
                                    std::uint64_t seed, int individuals = 0, int generations = 0) {
    tab.setTimeDivision(midi.getTimeDivision());
    ConversionInput input;
    input.numNotes = track.getNumNotes();
    input.notes = track.getNotes();
    input.instrument = tab.getInstrument();
    input.timeDivision = midi.getTimeDivision();
    RandomSource random(seed);
    TablatureDocumentReport report(tab);
    ConversionEngine engine(input, report, random);
    if (individuals > 0 && generations > 0) engine.setSearchSize(individuals, generations);
    const bool ran = engine.run();
    tab.setTempoMap(midi.getNumTempoChanges(), midi.getTempoMap());
    tab.setTimeSigMap(midi.getNumTimeSigChanges(), midi.getTimeSigMap());
    return TrackConversion{ran && report.hasFinished(), report.outcome().code};
}

} // namespace quarvel::test
