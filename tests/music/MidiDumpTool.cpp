// Prints what MIDIFile reads from a file, one fact per line, for the cross-check against
// an independent reader (mido_crosscheck.py). Texts are printed as UTF-8 with line
// breaks escaped.
#include <cstdio>

#include <wx/init.h>

#include "music/MIDIFile.h"

namespace {

// Backslashes are doubled first, so the backslashes that the \r and \n escapes add are not doubled
// again. Escaping line breaks keeps each fact on one printed line.
std::string printable(const wxString& text) {
    wxString escaped = text;
    escaped.Replace("\\", "\\\\");
    escaped.Replace("\r", "\\r");
    escaped.Replace("\n", "\\n");
    return std::string(escaped.utf8_str());
}

} // namespace

// A wrong argument count exits with 2. A file that does not open prints open 0 and exits with 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.mid\n", argv[0]);
        return 2;
    }
    // wxWidgets is set up for the whole run before MIDIFile and wxString are used.
    wxInitializer initializer;
    MIDIFile midi;
    if (!midi.open(wxString::FromUTF8(argv[1]))) {
        std::printf("open 0\n");
        return 0;
    }
    const bool parsed = midi.parse();
    // The header line is printed even when parse fails, with its result flags, and nothing more
    // follows in that case.
    std::printf("header %d %d %d %d %d %d\n", midi.getFormat(), midi.getNumTracks(), midi.getTimeDivision(),
                parsed ? 1 : 0, midi.isMIDI() ? 1 : 0, midi.isValid() ? 1 : 0);
    if (!parsed) return 0;
    for (int i = 0; i < midi.getNumTempoChanges(); ++i)
        std::printf("tempo %ld %d\n", midi.getTempoMap()[i].tick, static_cast<int>(midi.getTempoMap()[i].bpm));
    for (int i = 0; i < midi.getNumTimeSigChanges(); ++i) {
        const TimeSignature& sig = midi.getTimeSigMap()[i];
        std::printf("timesig %ld %d %d\n", sig.tick, sig.numerator, sig.denominator);
    }
    std::printf("metacounts %d %d %d %d %d %d\n", midi.getNumKeySigChanges(), midi.getNumMarkers(),
                midi.getNumCuePoints(), midi.getNumPortChanges(), midi.getNumChannelChanges(),
                midi.hasUnknownEvents() ? 1 : 0);
    std::printf("title %s\n", printable(midi.getScoreTitle()).c_str());
    std::printf("copyright %s\n", printable(midi.getCopyright()).c_str());
    std::printf("text %s\n", printable(midi.getEmbeddedText()).c_str());
    std::printf("lyrics %s\n", printable(midi.getLyrics()).c_str());
    std::printf("totalticks %d\n", midi.getTotalTicks());
    for (int t = 0; t < midi.getNumTracks(); ++t) {
        // Each track is taken by value, then printed as its length and note count, its name, its
        // event counts and one line per note.
        const MIDITrack track = midi.getTrack(static_cast<unsigned>(t));
        std::printf("track %d %ld %d\n", t, track.getLength(), track.getNumNotes());
        std::printf("name %d %s\n", t, printable(track.getTrackName()).c_str());
        std::printf("counts %d %d %d %d %d %d\n", t, track.getNumProgramChanges(), track.getNumAftertouches(),
                    track.getNumControllerEvents(), track.getNumChannelPressureChanges(),
                    track.getNumPitchWheelChanges());
        for (int i = 0; i < track.getNumNotes(); ++i) {
            const MIDINote& note = track.getNotes()[i];
            std::printf("note %d %d %d %ld %ld %d\n", t, note.pitch, note.velocity, note.startTick, note.endTick,
                        note.chordGroup);
        }
    }
    return 0;
}
