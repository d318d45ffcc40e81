#pragma once
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "music/MIDINote.h"

// One track of a MIDI file: its notes in note-on order (at most kMaxNotes), its name, its
// length in ticks, a pitch summary and counters of channel events (all channels mixed).
// Notes are stored as they come, so a track costs memory in proportion to its notes only.
class MIDITrack {
public:
    static constexpr unsigned int kMaxNotes = 8192;

    MIDITrack() { reset(); }

    void reset();
    // An empty name leaves the current one.
    void setTrackName(wxString name);
    // Stores the note after the last one. A full track (kMaxNotes) keeps what it has,
    // counts the note as left out and returns false.
    bool addNote(MIDINote note);
    // Counts a note of the file that the full track could not take.
    void leaveOutNote() { ++numNotesLeftOut; }
    // Notes of the file past the track's capacity: nowhere in this track.
    int getNumNotesLeftOut() const { return numNotesLeftOut; }
    void calculatePitches();

    void addAftertouch() { ++numAftertouches; }
    void addProgramChange() { ++numProgramChanges; }
    void addChannelPressure() { ++numChannelPressureChanges; }
    void addControllerEvent() { ++numControllerEvents; }
    void addPitchWheelChange() { ++numPitchWheelChanges; }
    void setLength(long ticks) { length = ticks; }

    // The track's own notes, getNumNotes() of them; valid while this object lives and
    // no note is added.
    MIDINote* getNotes() { return notes.data(); }
    const MIDINote* getNotes() const { return notes.data(); }
    int getNumNotes() const { return static_cast<int>(numNotes); }
    bool isFull() const { return numNotes >= kMaxNotes; }
    wxString getTrackName() const { return trackName; }
    long getLength() const { return length; }
    MIDINote getHighestPitch() const { return highestPitch; }
    MIDINote getLowestPitch() const { return lowestPitch; }
    MIDINote getAveragePitch() const { return averagePitch; }
    int getNumAftertouches() const { return numAftertouches; }
    int getNumProgramChanges() const { return numProgramChanges; }
    int getNumControllerEvents() const { return numControllerEvents; }
    int getNumPitchWheelChanges() const { return numPitchWheelChanges; }
    int getNumChannelPressureChanges() const { return numChannelPressureChanges; }

private:
    long length = 0;
    std::vector<MIDINote> notes;
    std::uint32_t numNotes = 0;
    int numNotesLeftOut = 0;
    wxString trackName;
    MIDINote highestPitch;
    MIDINote lowestPitch;
    MIDINote averagePitch;
    int numProgramChanges = 0;
    int numAftertouches = 0;
    int numControllerEvents = 0;
    int numChannelPressureChanges = 0;
    int numPitchWheelChanges = 0;
};
