#pragma once
// The note values the Power Tab export writes, counted in whole numbers of its smallest one,
// the triplet sixty-fourth (1/96 of a whole note). Every length of whole units can be
// written exactly as a sum of these values, so an exported bar can always be filled to its
// meter.
#include <cstdint>

#include "music/MomentPlace.h"
#include "music/NoteValueSet.h"

class Position;

namespace quarvel::ExportNoteValues {

using quarvel::kUnitsPerWholeNote;

// Every value down to a triplet sixty-fourth.
inline NoteValueSet values() { return NoteValueSet(1); }

// The largest value (in units) of at most units units: the note values from a dotted whole
// down to a triplet sixty-fourth; rests have no dotted whole and no dotted sixteenth. One
// for a length below one unit.
int largestValue(long long units, bool rest);
// Sets the position's duration type, dot and triplet marks for a value of that many units
// (one of the values largestValue gives).
void applyValue(Position& position, int units);

} // namespace quarvel::ExportNoteValues
