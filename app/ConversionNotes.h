#pragma once
// The note list a conversion works on, when it comes from a tab's own columns, and the
// transposition applied to it.
#include <vector>

#include "music/MIDINote.h"

class Instrument;
class TabEntity;

namespace quarvel {

// Turns placed columns back into notes: pitch = open-string note + fret on instrument;
// converted flag, velocity and ticks copied; the notes of one column share a chord group
// and neighbouring columns alternate. A note on a string the instrument does not have
// (the instrument was changed to one with fewer strings) has no pitch and is left out.
// An impossible note becomes a note of unknown pitch at its time, so that a conversion
// keeps it impossible and counts it.
std::vector<MIDINote> notesFromColumns(const TabEntity* columns, int numColumns, const Instrument& instrument);

// Moves every known pitch by semitones, kept inside the MIDI range 0..127 (any amount,
// however far out of that range).
void shiftPitches(MIDINote* notes, int count, long semitones);

} // namespace quarvel
