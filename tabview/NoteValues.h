#pragma once
// The note values a tab can draw (fractions of a whole note), how a length is cut into
// them, and the music-font glyph letters that stand for them. Nothing here needs a
// display: the column layout, the Power Tab export and TablatureControl all use it.

#include "music/Instrument.h"
#include "music/TabEntity.h"
#include "music/TabNote.h"

namespace quarvel {
namespace NoteValues {

// Glyph letters of the music font that are not note or rest values.
constexpr int kClefGlyph = 'G';
constexpr int kSharpGlyph = 'B';
constexpr int kTieGlyph = 'U';

// Two lengths are the same value when they differ by less than 0.01.
bool sameLength(float a, float b);

// The largest drawable note value v (3/2 down to 1/48) with x - v > 0 or v equal to x;
// x itself when none qualifies. May exceed x by up to the tolerance (0.74 gives 3/4).
float getBiggestFit(float x);
// The same over the rest values (no dotted whole, no dotted sixteenth).
float getBiggestFitForRests(float x);

bool isNoteTriplet(float x);  // 2/3, 1/3, 1/6, 1/12, 1/24 or 1/48
bool isNoteDotted(float x);   // 3/2, 3/4, 3/8, 3/16 or 3/32
float unDotNote(float x);     // the value without its dot: 3/4 gives 1/2
float unTripletNote(float x); // the plain value behind a triplet: 1/3 gives 1/2

// Glyph letter of a note or rest value; 0 when the value has none (triplet rests too).
int getNoteSymbol(float x);
int getRestSymbol(float x);

// The ticks per quarter note of a time division; 0 when lengths have no ticks (a division
// that is 0, negative or still unset, INT_MAX).
int ticksPerQuarter(int timeDivision);

// Length of the gap between two ticks as a fraction of a whole note; 0 when the time
// division has no ticks.
float getRestLength(long fromTick, long toTick, int timeDivision);

// A note that sounds past cutTick (the start of the next column) as it is drawn and
// exported: ending there, its length shortened in proportion. Overlapping voices and legato
// notes would otherwise push every later note and bar line late. A cutTick at or before
// the note's start leaves the note as it is.
TabNote cutAtTick(const TabNote& note, long cutTick);
// A column as it is drawn and exported: its notes cut at cutTick, then all lasting as long
// as the longest of them. One staff shows one duration per column: the column lasts until
// its last note ends, and a rest shows only where none of its notes still sounds.
TabEntity drawnColumn(const TabEntity& column, long cutTick);

// Staff position of a sounding pitch: the y at which its glyph is drawn for a system
// whose base is baseY (a treble staff written an octave above the sound). Pitches far
// beyond any instrument (corrupt frets) are held to +-65536 first.
int noteYForPitch(int pitch, int baseY);
// Black keys are written on the natural below them with a sharp.
bool isPitchSharp(int pitch);

// Sounding pitch of a placed note: open note of its string plus its fret; false when the
// string does not exist on the instrument.
bool pitchOf(const TabNote& note, const Instrument& instrument, int& pitch);
// noteYForPitch / isPitchSharp of a placed note; a note on a string the instrument lacks
// stands at baseY and has no sharp.
int getNoteY(const TabNote& note, int baseY, const Instrument& instrument);
bool isNoteSharp(const TabNote& note, const Instrument& instrument);

} // namespace NoteValues
} // namespace quarvel
