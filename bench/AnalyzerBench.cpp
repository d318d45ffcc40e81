// How long the MIDI Analyzer takes on the largest file the reader takes (64 MiB, every
// track holding the most notes a track keeps): reading it, formatting what the window
// shows when it opens, the window itself, the notes list of a full track and every
// track's notes run; 48 MiB of proprietary data as text and hexadecimal rows and in its
// viewer; and a header of 32767 tracks. Each figure is the best of a few runs. Opens
// windows, so it needs a display:
//
//   xvfb-run -a analyzer_bench [runs]     (3 runs by default)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "GuiSession.h"
#include "analyzer/HexAndTextViewFrm.h"
#include "analyzer/MIDI_AnalyzerFrm.h"
#include "analyzer/MIDI_Analyzer_NotesFrm.h"
#include "analyzer/format/AnalyzerLabels.h"
#include "analyzer/format/AnalyzerRuns.h"
#include "analyzer/format/TextRows.h"
#include "music/MIDIFile.h"
#include "tests/analyzer/AnalyzerFiles.h"

using namespace quarvel::analyzer;
using quarvel::bench::bestSeconds;

namespace {

bool readFile(MIDIFile& midi, const wxString& path) { return midi.open(path) && midi.parse(); }

void benchLargestFile(int runs) {
    int tracks = 0;
    const wxString path = quarvel::test::writeTempFile(quarvel::test::largestFileWithFullTracks(&tracks), "largest.mid");
    bool ok = true;
    const double read = bestSeconds(runs, [&] {
        MIDIFile midi;
        ok = readFile(midi, path) && ok;
    });
    MIDIFile midi;
    ok = readFile(midi, path) && ok;
    if (!ok) {
        std::printf("the largest file could not be read\n");
        return;
    }
    const double pitches = bestSeconds(runs, [&] { midi.calculatePitches(); });
    // What the window formats when it opens: every page, the track list, the first
    // track's statistics.
    const double labels = bestSeconds(runs, [&] {
        generalLabels(midi);
        metaLabels(midi);
        miscLabels(midi);
        std::vector<wxString> names;
        for (int t = 0; t < midi.getNumTracks(); ++t) names.push_back(midi.getTrack(static_cast<unsigned>(t)).getTrackName());
        trackLabels(midi.getTrack(0));
    });
    const double runsOfNotes = bestSeconds(runs, [&] {
        for (int t = 0; t < midi.getNumTracks(); ++t) {
            const MIDITrack track = midi.getTrack(static_cast<unsigned>(t));
            WrappedTextRows(notesRun(track.getNotes(), track.getNumNotes()), 48);
        }
    });
    const double window = bestSeconds(runs, [&] { MIDI_AnalyzerFrm frame(nullptr, path); });
    MIDI_AnalyzerFrm frame(nullptr, path);
    const MIDITrack first = midi.getTrack(0);
    const double notesList = bestSeconds(runs, [&] {
        MIDI_Analyzer_NotesFrm list(&frame, first.getNotes(), first.getNumNotes());
    });
    std::printf("Largest file (64 MiB, %d tracks of %d notes)\n", tracks, first.getNumNotes());
    std::printf("  read                      %.3f s\n", read);
    std::printf("  pitches of every track    %.3f s\n", pitches);
    std::printf("  labels formatted on open  %.3f s\n", labels);
    std::printf("  window opened             %.3f s\n", window);
    std::printf("  notes list of one track   %.3f s\n", notesList);
    std::printf("  every track's notes run   %.3f s\n", runsOfNotes);
}

void benchProprietaryData(int runs) {
    const wxString accented(wxUniChar(0xE9), 24u << 20);  // two bytes each: 48 MiB
    std::size_t rows = 0;
    const double textRows = bestSeconds(runs, [&] {
        std::string bytes = utf8Bytes(accented);
        const WrappedTextRows text(bytes, 40);
        const HexRows hex(std::move(bytes), 16);
        rows = text.count() + hex.count();
    });
    const wxString plain(wxUniChar('Q'), 48u << 20);
    const double viewer = bestSeconds(runs, [&] { HexAndTextViewFrm view(nullptr, "data.mid", plain); });
    std::printf("Proprietary data of 48 MiB\n");
    std::printf("  UTF-8, text and hexadecimal rows (%zu rows)  %.3f s\n", rows, textRows);
    std::printf("  viewer opened                                 %.3f s\n", viewer);
}

void benchManyTracks(int runs) {
    quarvel::test::Bytes bytes = quarvel::test::smfHeader(1, 32767, 96);
    quarvel::test::TrackBuilder track;
    track.noteOn(0, 60).noteOff(1, 60).end();
    for (int i = 0; i < 32767; ++i) quarvel::test::append(bytes, track.chunk());
    const wxString path = quarvel::test::writeTempFile(bytes, "many.mid");
    const double window = bestSeconds(runs, [&] { MIDI_AnalyzerFrm frame(nullptr, path); });
    std::printf("Header of 32767 tracks of one note: window opened  %.3f s\n", window);
}

} // namespace

int main(int argc, char** argv) {
    quarvel::bench::GuiSession session(argc, argv);
    if (!session.started()) return 2;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::printf("Best of %d runs\n", runs);
    benchLargestFile(runs);
    benchProprietaryData(runs);
    benchManyTracks(runs);
    return 0;
}
