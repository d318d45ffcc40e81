/*
 * Converts note lengths, held as fractions of a whole note, into the letters MusicGlyphs draws,
 * and places notes on the staff by pitch. Free lengths are cut greedily into the largest drawable
 * value, and exact lengths are matched to letters through sameLength. Tick spans become lengths
 * through the time division. A note's pitch is its string's tuning plus its fret, clamped before
 * any staff arithmetic.
 */
#include "tabview/NoteValues.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "music/PitchHelpers.h"

namespace quarvel {
namespace NoteValues {
namespace {

// A dotted value is 1.5 times its plain value and a triplet value is 2/3 of it, so every entry
// below derives from these plain fractions.
constexpr float kWhole = 1.0f;
constexpr float kHalf = 0.5f;
constexpr float kQuarter = 0.25f;
constexpr float kEighth = 0.125f;
constexpr float kSixteenth = 0.0625f;
constexpr float kThirtySecond = 0.03125f;
constexpr float kDottedWhole = 1.5f;
constexpr float kDottedHalf = 0.75f;
constexpr float kDottedQuarter = 0.375f;
constexpr float kDottedEighth = 0.1875f;
constexpr float kDottedSixteenth = 0.09375f;
constexpr float kTripletWhole = 2.0f / 3.0f;
constexpr float kTripletHalf = 1.0f / 3.0f;
constexpr float kTripletQuarter = 1.0f / 6.0f;
constexpr float kTripletEighth = 1.0f / 12.0f;
constexpr float kTripletSixteenth = 1.0f / 24.0f;
constexpr float kTripletThirtySecond = 1.0f / 48.0f;

// Largest first: the order in which a length is cut.
constexpr float kNoteFits[] = {
    kDottedWhole, kWhole, kDottedHalf, kTripletWhole, kHalf, kDottedQuarter,
    kTripletHalf, kQuarter, kDottedEighth, kTripletQuarter, kEighth, kDottedSixteenth,
    kTripletEighth, kSixteenth, kTripletSixteenth, kThirtySecond, kTripletThirtySecond,
};
// Unlike the note list, this one has no dotted whole or dotted sixteenth, so a rest is never cut
// to either.
constexpr float kRestFits[] = {
    kWhole, kDottedHalf, kTripletWhole, kHalf, kDottedQuarter, kTripletHalf, kQuarter,
    kDottedEighth, kTripletQuarter, kEighth, kTripletEighth, kSixteenth, kTripletSixteenth,
    kThirtySecond, kTripletThirtySecond,
};
constexpr float kTriplets[] = {kTripletWhole, kTripletHalf, kTripletQuarter,
                               kTripletEighth, kTripletSixteenth, kTripletThirtySecond};
constexpr float kDotted[] = {kDottedWhole, kDottedHalf, kDottedQuarter, kDottedEighth,
                             kDottedSixteenth};

struct Glyph {
    float value;
    int letter;
};
// Looked up in this order; the first match wins.
constexpr Glyph kNoteGlyphs[] = {
    {kWhole, 'w'}, {kHalf, 'h'}, {kQuarter, 'q'}, {kEighth, 'e'}, {kSixteenth, 's'},
    {kThirtySecond, 'r'}, {kDottedWhole, 'R'}, {kDottedHalf, 'd'}, {kDottedQuarter, 'j'},
    {kDottedEighth, 'i'}, {kDottedSixteenth, 'f'}, {kTripletWhole, 'w'}, {kTripletHalf, 'h'},
    {kTripletQuarter, 'q'}, {kTripletEighth, 'e'}, {kTripletSixteenth, 's'},
    {kTripletThirtySecond, 'r'},
};
// Triplet lengths have no rest letter here, so getRestSymbol returns 0 for them.
constexpr Glyph kRestGlyphs[] = {
    {kWhole, 'W'}, {kHalf, 'H'}, {kQuarter, 'Q'}, {kEighth, 'E'}, {kSixteenth, 'S'},
    {kThirtySecond, 'P'}, {kDottedHalf, 'D'}, {kDottedQuarter, 'J'}, {kDottedEighth, 'I'},
};

// Returns the first value, in largest-first order, that x exceeds or matches by sameLength. For
// example, x = 0.4 passes 1.5 down to 0.5 and returns 0.375. A length below every entry comes back
// unchanged.
template <std::size_t N>
float biggestFit(float x, const float (&values)[N]) {
    for (float v : values)
        if (x - v > 0.0f || sameLength(x, v)) return v;
    return x;
}

template <std::size_t N>
bool isOneOf(float x, const float (&values)[N]) {
    for (float v : values)
        if (sameLength(x, v)) return true;
    return false;
}

// Triplet values share the plain letters: one sixth maps to 'q' like a quarter. The result is 0
// when no entry matches.
template <std::size_t N>
int glyphOf(float x, const Glyph (&glyphs)[N]) {
    for (const Glyph& g : glyphs)
        if (sameLength(x, g.value)) return g.letter;
    return 0;
}

// Pixels above C of the same octave for each pitch class (sharps share their natural's).
constexpr int kDiatonicStep[12] = {0, 0, 4, 4, 8, 12, 12, 16, 16, 20, 20, 24};
constexpr bool kSharp[12] = {false, true, false, true, false, false,
                             true, false, true, false, true, false};

// Pitches beyond any instrument (a corrupt file can carry any fret) are held to this
// bound so that the staff arithmetic below cannot overflow.
constexpr long long kPitchBound = 1 << 16;
int boundedPitch(long long pitch) {
    return static_cast<int>(pitch < -kPitchBound ? -kPitchBound : pitch > kPitchBound ? kPitchBound : pitch);
}

// Adding 12 before the second modulo keeps the class in 0..11 for negative pitches, so -1 gives
// 11.
int pitchClass(int pitch) { return ((pitch % 12) + 12) % 12; }
// Octave number with C4 = 60; floor division keeps pitches below 0 sane.
int octaveOf(int pitch) { return (pitch >= 0 ? pitch / 12 : (pitch - 11) / 12) - 1; }

} // namespace

bool sameLength(float a, float b) { return fEqual(a, b); }

float getBiggestFit(float x) { return biggestFit(x, kNoteFits); }
float getBiggestFitForRests(float x) { return biggestFit(x, kRestFits); }
bool isNoteTriplet(float x) { return isOneOf(x, kTriplets); }
bool isNoteDotted(float x) { return isOneOf(x, kDotted); }
// A dotted value is 3/2 of its plain value, so 0.375 gives 0.25.
float unDotNote(float x) { return (x + x) / 3.0f; }
// A triplet value is 2/3 of its plain value, so one sixth gives 0.25.
float unTripletNote(float x) { return x * 3.0f / 2.0f; }
int getNoteSymbol(float x) { return glyphOf(x, kNoteGlyphs); }
int getRestSymbol(float x) { return glyphOf(x, kRestGlyphs); }

// Only positive divisions other than INT_MAX count; any other value yields 0.
int ticksPerQuarter(int timeDivision) { return timeDivision > 0 && timeDivision != INT_MAX ? timeDivision : 0; }

// The length in whole notes is ticks over four quarters, so 480 ticks at division 480 gives 0.25.
// An unusable division returns 0 instead of being divided by.
float getRestLength(long fromTick, long toTick, int timeDivision) {
    if (ticksPerQuarter(timeDivision) == 0) return 0.0f;
    return static_cast<float>(toTick - fromTick) / (4.0f * static_cast<float>(timeDivision));
}

// A cut outside the note's open interval returns the note as is, which also keeps the division
// below from being by zero. Otherwise the length scales by the share kept: a 0.5 note from tick 0
// to 960 cut at 240 keeps 0.25 and becomes 0.125, ending at 240.
TabNote cutAtTick(const TabNote& note, long cutTick) {
    if (cutTick <= note.startTick || note.endTick <= cutTick) return note;
    TabNote cut = note;
    const double kept = double(cutTick - note.startTick) / double(note.endTick - note.startTick);
    cut.length = static_cast<float>(double(note.length) * kept);
    cut.endTick = cutTick;
    return cut;
}

// Cuts each note of the column, then gives all of them the longest cut length and the latest end,
// so the chord draws as one duration. The note count is clamped to 0..kMaxNotes.
TabEntity drawnColumn(const TabEntity& column, long cutTick) {
    TabEntity drawn = column;
    const int count = std::min(std::max(column.numNotes, 0), TabEntity::kMaxNotes);
    if (count == 0) return drawn;
    float length = 0.0f;
    long end = LONG_MIN;
    for (int k = 0; k < count; ++k) {
        drawn.notes[k] = cutAtTick(column.notes[k], cutTick);
        if (k == 0 || drawn.notes[k].length > length) length = drawn.notes[k].length;
        end = std::max(end, drawn.notes[k].endTick);
    }
    for (int k = 0; k < count; ++k) {
        drawn.notes[k].length = length;
        drawn.notes[k].endTick = end;
    }
    return drawn;
}

// An octave spans 28 pixels in diatonic steps of 4, and a higher pitch gives a smaller y. Pitch 60
// has class 0 and octave 4, so y is baseY + 112 - 0 - 112 = baseY; pitch 64 gives baseY - 8.
int noteYForPitch(int pitch, int baseY) {
    pitch = boundedPitch(pitch);
    return baseY + 112 - kDiatonicStep[pitchClass(pitch)] - 28 * octaveOf(pitch);
}

bool isPitchSharp(int pitch) { return kSharp[pitchClass(pitch)]; }

// Sums in long long before bounding. The result is false, with pitch left unset, for a string
// index outside the instrument.
bool pitchOf(const TabNote& note, const Instrument& instrument, int& pitch) {
    if (note.stringNum < 0 || note.stringNum >= instrument.getNumStrings()) return false;
    pitch = boundedPitch(static_cast<long long>(instrument.getString(note.stringNum)->getTuning()) +
                         note.fretNum);
    return true;
}

// A note whose string is out of range is drawn at baseY.
int getNoteY(const TabNote& note, int baseY, const Instrument& instrument) {
    int pitch;
    return pitchOf(note, instrument, pitch) ? noteYForPitch(pitch, baseY) : baseY;
}

bool isNoteSharp(const TabNote& note, const Instrument& instrument) {
    int pitch;
    return pitchOf(note, instrument, pitch) && isPitchSharp(pitch);
}

} // namespace NoteValues
} // namespace quarvel
