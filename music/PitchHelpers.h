#pragma once
#include <wx/string.h>

// Names of the twelve pitch classes, indexed by pitch class (0 = C). Sharps only: the
// program never spells a note with a flat.
extern const char* const MIDINotes[12];

// Octave number of a MIDI note (C4 = 60): note / 12 - 1. The note is taken as 0-255.
int getNoteOctave(char note);
// Pitch-class name of a MIDI note ("C" ... "B").
const char* getNoteName(char note);
// Name and octave, e.g. "C4", "D#-1".
wxString getNoteFullName(char note);
// pitchClass + 12 * octave + 12, kept to 8 bits (the sum modulo 256).
char toMIDINote(int pitchClass, int octave);
// Equality of two note durations (fractions of a whole note): |a - b| < 0.01.
bool fEqual(float a, float b);
