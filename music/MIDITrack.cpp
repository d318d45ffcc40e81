/*
 * Holds one track's notes and event counters. reset() returns every field except the pitch summary
 * to its start, and addNote() appends until isFull(). calculatePitches() reads only the stored
 * notes, so it must run after the last note is added.
 */
#include "music/MIDITrack.h"

void MIDITrack::reset() {
    length = 0;
    notes.clear();
    numNotes = 0;
    numNotesLeftOut = 0;
    trackName = "Untitled";
    numProgramChanges = 0;
    numAftertouches = 0;
    numControllerEvents = 0;
    numChannelPressureChanges = 0;
    numPitchWheelChanges = 0;
}

void MIDITrack::setTrackName(wxString name) {
    if (!name.empty()) trackName = name;
}

bool MIDITrack::addNote(MIDINote note) {
    if (isFull()) {
        leaveOutNote();
        return false;
    }
    notes.push_back(note);
    ++numNotes;
    return true;
}

void MIDITrack::calculatePitches() {
    // An empty track marks all three summaries with pitch 255, outside MIDI's 0 to 127, instead of
    // reading a notes[0] that does not exist.
    if (numNotes == 0) {
        highestPitch.pitch = 255;
        lowestPitch.pitch = 255;
        averagePitch.pitch = 255;
        return;
    }
    highestPitch = notes[0];
    lowestPitch = notes[0];
    unsigned int sum = notes[0].pitch;
    for (std::uint32_t i = 1; i < numNotes; ++i) {
        const MIDINote& note = notes[i];
        // Strict comparisons: among equal pitches the earliest note wins.
        if (note.pitch > highestPitch.pitch) highestPitch = note;
        if (note.pitch < lowestPitch.pitch) lowestPitch = note;
        sum += note.pitch;
    }
    // Integer division truncates: pitches 60, 61 and 63 sum to 184, and 184 / 3 gives 61.
    averagePitch.pitch = static_cast<std::uint8_t>(sum / numNotes);
}
