#pragma once
#include <cstdint>

// One note of a MIDI track, copied by value everywhere.
struct MIDINote {
    // Alternates between successive note groups: neighbouring notes (in note-on order)
    // with equal values sound together as one chord.
    std::uint8_t chordGroup = 0;
    // Moved by whole octaves into the instrument's range (set by the conversion).
    bool converted = false;
    // Read back from a tab's impossible placement: the real pitch is not known, so no
    // string plays the note and nothing moves it. pitch then only says at which edge its
    // mark stood: 0 the lowest string, 127 the highest.
    bool pitchUnknown = false;
    std::uint8_t pitch = 0;
    std::int32_t velocity = 0;
    // Absolute ticks from the start of the note's track.
    long startTick = 0;
    // -1 until the note's note-off has been read.
    long endTick = -1;
};
