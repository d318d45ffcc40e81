/*
 * Turns a parsed MIDI file and its tracks into the strings the analyzer pages show. Small
 * formatters each handle one value and its empty or special case. The four builders fill a label
 * record by passing the file's or track's getters through those formatters. The builders read
 * entry 0 of the tempo and time-signature maps, so those maps need at least one entry. trackLabels
 * also needs the track's pitch statistics to be calculated already.
 */
#include "analyzer/format/AnalyzerLabels.h"

#include <cmath>

#include <wx/filename.h>

#include "music/MIDIFile.h"
#include "music/MIDITrack.h"
#include "music/PitchHelpers.h"

namespace quarvel::analyzer {

wxString numberText(int value) { return wxString::Format("%i", value); }

wxString fileNameOnly(const wxString& path) { return wxFileName(path).GetFullName(); }

// Integer division drops the remainder: 1536 bytes give "1 KB (1536 Bytes)".
wxString fileSizeText(int bytes) { return wxString::Format("%d KB (%d Bytes)", bytes / 1024, bytes); }

wxString titleText(const wxString& title) { return title.empty() ? wxString("<untitled>") : title; }

wxString authorText() { return "<unknown>"; }

wxString copyrightText(const wxString& copyright) { return copyright.empty() ? wxString("none") : copyright; }

wxString tempoText(float bpm) {
    // Only a finite value within the int range has a whole part to show with "%i".
    if (std::isfinite(bpm) && std::fabs(bpm) < 2147483520.0f) {
        // Inside the checked range the cast truncates toward zero: 120.5 becomes 120, leaving 0.5.
        const int whole = static_cast<int>(bpm);
        // A zero difference means there is no fraction, so 120.0 prints as "120".
        if (bpm - static_cast<float>(whole) == 0.0f) return wxString::Format("%i", whole);
    }
    // Infinite, NaN, out-of-range and fractional tempos all end here; 120.5 prints as
    // "120.500000".
    return wxString::Format("%f", static_cast<double>(bpm));
}

wxString timeSignatureText(const TimeSignature& signature) {
    return wxString::Format("%i/%i", signature.numerator, signature.denominator);
}

wxString lyricsText(const wxString& lyrics) { return lyrics.empty() ? wxString("Empty") : lyrics; }

wxString pitchText(std::uint8_t pitch) {
    // The pitch is narrowed to char for getNoteName and getNoteOctave, while the number in the
    // text keeps the unsigned 0-255 value.
    const char note = static_cast<char>(pitch);
    return wxString::Format("%s%i (MIDI note %i)", getNoteName(note), getNoteOctave(note), static_cast<int>(pitch));
}

wxString formatText(int format) {
    switch (format) {
    case 0: return "0 - Single track MIDI file";
    case 1: return "1 - Multitrack, synchronous MIDI file";
    case 2: return "2 - Multitrack, asynchronous MIDI file";
    // Any format other than 0, 1 or 2 is reported as a corrupt header.
    default: return "Error - corrupt MIDI header";
    }
}

// The first stored event sets the starting value, so only the rest count as changes: 3 stored
// tempo events give "2", and zero or a negative count gives "0".
wxString changesText(int storedEvents) { return numberText(storedEvents > 0 ? storedEvents - 1 : 0); }

wxString unknownEventsText(bool unknownEvents) {
    return unknownEvents ? wxString("contains unknown MIDI events!") : wxString("none");
}

GeneralLabels generalLabels(const MIDIFile& file) {
    GeneralLabels labels;
    // Only the last path component is shown; the folder is dropped.
    labels.filename = fileNameOnly(file.getFilename());
    labels.filesize = fileSizeText(file.getFilesize());
    labels.title = titleText(file.getScoreTitle());
    labels.author = authorText();
    labels.copyright = copyrightText(file.getCopyright());
    // Only the first entry of the tempo map and of the time-signature map is shown.
    labels.tempo = tempoText(file.getTempoMap()[0].bpm);
    labels.timeSignature = timeSignatureText(file.getTimeSigMap()[0]);
    labels.lyrics = lyricsText(file.getLyrics());
    return labels;
}

TrackLabels trackLabels(const MIDITrack& track) {
    TrackLabels labels;
    labels.numNotes = numberText(track.getNumNotes());
    // Each pitch statistic is a note record; only its pitch field is formatted.
    labels.lowestPitch = pitchText(track.getLowestPitch().pitch);
    labels.highestPitch = pitchText(track.getHighestPitch().pitch);
    labels.averagePitch = pitchText(track.getAveragePitch().pitch);
    labels.programChanges = numberText(track.getNumProgramChanges());
    labels.aftertouches = numberText(track.getNumAftertouches());
    labels.controllerEvents = numberText(track.getNumControllerEvents());
    labels.pressureChanges = numberText(track.getNumChannelPressureChanges());
    labels.pitchChanges = numberText(track.getNumPitchWheelChanges());
    return labels;
}

MetaLabels metaLabels(const MIDIFile& file) {
    MetaLabels labels;
    labels.format = formatText(file.getFormat());
    labels.timeDivision = numberText(file.getTimeDivision());
    // The events as the tracks hold them, not the maps made of them.
    labels.tempoChanges = changesText(file.getNumTempoEvents());
    labels.timeSignatureChanges = changesText(file.getNumTimeSigEvents());
    // Key signatures, channels and ports are shown as raw counts. Tempo and time signature changes
    // above are shown as stored events minus one.
    labels.keySignatureChanges = numberText(file.getNumKeySigChanges());
    labels.channelChanges = numberText(file.getNumChannelChanges());
    labels.portChanges = numberText(file.getNumPortChanges());
    labels.markers = numberText(file.getNumMarkers());
    labels.cuePoints = numberText(file.getNumCuePoints());
    return labels;
}

MiscLabels miscLabels(const MIDIFile& file) {
    MiscLabels labels;
    // The duration is the total tick count as a plain number, not converted to time.
    labels.duration = numberText(file.getTotalTicks());
    // Only a yes/no flag is shown, not how many unknown events there are.
    labels.unknownEvents = unknownEventsText(file.hasUnknownEvents());
    return labels;
}

} // namespace quarvel::analyzer
