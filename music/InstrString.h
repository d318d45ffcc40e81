#pragma once
#include <cstdint>

#include "music/MIDINote.h"

// One string of a fretted instrument: the MIDI note of the open string and its fret
// count. It can play pitch p when tuning <= p <= tuning + numFrets, at fret p - tuning;
// a note of unknown pitch it never plays.
class InstrString {
public:
    InstrString() = default;
    explicit InstrString(char openNote) : tuning(static_cast<std::uint8_t>(openNote)) {}
    InstrString(char openNote, int frets) : tuning(static_cast<std::uint8_t>(openNote)), numFrets(frets) {}
    explicit InstrString(int frets) : numFrets(frets) {}

    void setTuning(char openNote) { tuning = static_cast<std::uint8_t>(openNote); }
    std::uint8_t getTuning() const { return tuning; }
    void setNumFrets(int frets) { numFrets = frets; }
    int getNumFrets() const { return numFrets; }

    bool canPlayNote(MIDINote note) const {
        return !note.pitchUnknown && tuning <= note.pitch && int{note.pitch} <= int{tuning} + numFrets;
    }
    // No range check: callers test canPlayNote first.
    int findNoteFret(MIDINote note) const { return int{note.pitch} - int{tuning}; }
    // Records the fret when the string has it.
    void playFret(int fret) {
        if (fret <= numFrets) playedFret = fret;
    }
    int getPlayedFret() const { return playedFret; }

private:
    std::uint8_t tuning = 48;
    int playedFret = 0;
    int numFrets = 35;
};
