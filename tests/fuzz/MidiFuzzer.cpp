// libFuzzer harness: a Standard MIDI File read by MIDIFile, its getters, and its first
// track with notes placed on a tab (a plain lowest-fret placement instead of the genetic
// search) that is then laid out and exported. Build: see tests/fuzz/CMakeLists.txt; run
//   build-fuzz/tests/fuzz/fuzz_midi CORPUS_DIR SEED_DIR -max_total_time=240 -timeout=10 -rss_limit_mb=2048
// With QUARVEL_FUZZ_PARSE_ONLY=1 in the environment the tab is left out: many more files a
// second for the reader alone.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "music/Instrument.h"
#include "music/MIDIFile.h"
#include "search/BatchSearch.h"
#include "search/TablatureDocumentReport.h"

namespace {

// Lowest fret on the highest string that reaches the pitch (string 0 sounds lowest).
// Lowest fret on the highest string that reaches the pitch (string 0 sounds lowest).
void place(const Instrument& instrument, int pitch, int& string, int& fret) {
    string = 0;
    fret = 0;
    for (int s = 0; s < instrument.getNumStrings(); ++s) {
        const int open = instrument.getString(s)->getTuning();
        if (pitch >= open) {
            string = s;
            fret = pitch - open;
        }
    }
    if (fret > instrument.getNumFrets()) fret = instrument.getNumFrets();
}

void feedTab(const MIDIFile& midi, const MIDITrack& track) {
    TablatureDocument tab;
    tab.setTimeDivision(midi.getTimeDivision());
    tab.setTitle(wxT("fuzz"));
    tab.setTrackName(track.getTrackName());
    const MIDINote* notes = track.getNotes();
    const int count = track.getNumNotes();
    const Instrument& instrument = *tab.getInstrument();
    std::vector<quarvel::PlacedNote> placed(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        quarvel::PlacedNote& p = placed[static_cast<std::size_t>(k)];
        p.call = quarvel::chordCallFor(notes, count, k);
        place(instrument, notes[k].pitch, p.string, p.fret);
        p.length = quarvel::noteLength(notes[k].startTick, notes[k].endTick, midi.getTimeDivision());
        p.velocity = static_cast<unsigned>(notes[k].velocity);
        p.startTick = notes[k].startTick;
        p.endTick = notes[k].endTick;
    }
    quarvel::applyColumns(placed, tab);
    tab.setTempoMap(midi.getNumTempoChanges(), midi.getTempoMap());
    tab.setTimeSigMap(midi.getNumTimeSigChanges(), midi.getTimeSigMap());
    quarvel::fuzz::layoutAndExport(tab, 800);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quarvel::fuzz::startOnce();
    static const std::string path = "/dev/shm/quarvel-fuzz-midi-" + std::to_string(getpid()) + ".mid";
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, out);
        std::fclose(out);
    } else {
        return 0;
    }
    MIDIFile midi;
    if (!midi.open(wxString::FromUTF8(path))) return 0;
    const bool parsed = midi.parse();
    (void)midi.getScoreTitle().length();
    (void)midi.getCopyright().length();
    (void)midi.getLyrics().length();
    (void)midi.getEmbeddedText().length();
    (void)midi.getPropData().length();
    (void)midi.getFilesize();
    (void)midi.getTotalTicks();
    if (!parsed || midi.getNumTracksRead() == 0) return 0;
    midi.calculatePitches();
    for (int t = 0; t < midi.getNumTracksRead(); ++t) {
        const MIDITrack track = midi.getTrack(static_cast<unsigned>(t));
        (void)track.getHighestPitch();
        (void)track.getAveragePitch();
        (void)track.getLength();
    }
    (void)midi.getTrack(static_cast<unsigned>(midi.getNumTracksRead() + 3));
    static const bool parseOnly = std::getenv("QUARVEL_FUZZ_PARSE_ONLY") != nullptr;
    for (int t = 0; t < midi.getNumTracksRead() && !parseOnly; ++t) {
        const MIDITrack track = midi.getTrack(static_cast<unsigned>(t));
        if (track.getNumNotes() == 0) continue;
        feedTab(midi, track);
        break;
    }
    return 0;
}
