#pragma once
// The texts the MIDI Analyzer's pages show for a parsed MIDI file. Each page sets its
// labels from one of the records below, so everything a user reads there is computed
// (and tested) without a display.
#include <cstdint>

#include <wx/string.h>

#include "music/MidiMaps.h"

class MIDIFile;
class MIDITrack;

namespace quarvel::analyzer {

// "%i" of a number, the form of every count the pages show.
wxString numberText(int value);
// The name and extension of a path, without its folder.
wxString fileNameOnly(const wxString& path);
// "%d KB (%d Bytes)": whole kilobytes (remainder dropped), then the byte count.
wxString fileSizeText(int bytes);
// The title, or "<untitled>".
wxString titleText(const wxString& title);
// The reader knows no author: always "<unknown>".
wxString authorText();
// The copyright, or "none".
wxString copyrightText(const wxString& copyright);
// A whole tempo as "%i" ("120"), any other as "%f" ("120.500000").
wxString tempoText(float bpm);
// "%i/%i" of numerator and denominator.
wxString timeSignatureText(const TimeSignature& signature);
// What "View lyrics" shows for the file's lyrics: the lyrics, or "Empty".
wxString lyricsText(const wxString& lyrics);
// Name, octave and number of a pitch taken as 0-255: 60 gives "C4 (MIDI note 60)".
wxString pitchText(std::uint8_t pitch);
// The header format: "0 - Single track MIDI file" ... or "Error - corrupt MIDI header".
wxString formatText(int format);
// Changes after the first event of a kind: stored events minus one, 0 when none.
wxString changesText(int storedEvents);
// "contains unknown MIDI events!" or "none".
wxString unknownEventsText(bool unknownEvents);

struct GeneralLabels {
    wxString filename;
    wxString filesize;
    wxString title;
    wxString author;
    wxString copyright;
    wxString tempo;
    wxString timeSignature;
    wxString lyrics;  // handed to the lyrics viewer
};
GeneralLabels generalLabels(const MIDIFile& file);

// The statistics of one track; its pitches must have been calculated.
struct TrackLabels {
    wxString numNotes;
    wxString lowestPitch;
    wxString highestPitch;
    wxString averagePitch;
    wxString programChanges;
    wxString aftertouches;
    wxString controllerEvents;
    wxString pressureChanges;
    wxString pitchChanges;
};
TrackLabels trackLabels(const MIDITrack& track);

struct MetaLabels {
    wxString format;
    wxString timeDivision;
    wxString tempoChanges;
    wxString timeSignatureChanges;
    wxString keySignatureChanges;
    wxString channelChanges;
    wxString portChanges;
    wxString markers;
    wxString cuePoints;
};
MetaLabels metaLabels(const MIDIFile& file);

struct MiscLabels {
    wxString duration;
    wxString unknownEvents;
};
MiscLabels miscLabels(const MIDIFile& file);

} // namespace quarvel::analyzer
