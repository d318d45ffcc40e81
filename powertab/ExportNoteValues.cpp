/*
 * Maps each export note value, counted in units, to the way a Position writes it: a duration type
 * with an optional dot or triplet mark. largestValue defers to NoteValueSet, and applyValue looks
 * the chosen unit count up in kValues.
 */
#include "powertab/ExportNoteValues.h"

#include "powertab/Position.h"

namespace quarvel::ExportNoteValues {

namespace {

// How the file writes each value of NoteValueSet.
struct Value {
    int units;
    // The duration type is the note value's denominator: 1 for a whole note, 2 for a half, down to
    // 64.
    wxUint8 durationType;
    bool dotted;
    bool triplet;
};

// The values run from largest to smallest. Dotted values are one and a half times their plain
// value (144 = 96 × 3/2), and triplet values are two thirds of it (64 = 96 × 2/3).
constexpr Value kValues[] = {
    {144, 1, true, false}, {96, 1, false, false}, {72, 2, true, false},  {64, 1, false, true},
    {48, 2, false, false}, {36, 4, true, false},  {32, 2, false, true},   {24, 4, false, false},
    {18, 8, true, false},  {16, 4, false, true},  {12, 8, false, false},  {9, 16, true, false},
    {8, 8, false, true},   {6, 16, false, false}, {4, 16, false, true},   {3, 32, false, false},
    {2, 32, false, true},  {1, 64, false, true},
};

} // namespace

int largestValue(long long units, bool rest) { return values().largestValue(units, rest); }

// A unit count that is not in the table leaves the position unchanged.
void applyValue(Position& position, int units) {
    for (const Value& value : kValues) {
        if (value.units != units)
            continue;
        position.SetDurationType(value.durationType);
        if (value.dotted)
            position.SetDotted(true);
        // One position carries the start, middle and end marks of a 3-in-the-time-of-2 group by
        // itself.
        if (value.triplet) {
            position.SetIrregularGroupingStart(true);
            position.SetIrregularGroupingMiddle(true);
            position.SetIrregularGroupingEnd(true);
            position.SetIrregularGroupingTiming(3, 2);
        }
        return;
    }
}

} // namespace quarvel::ExportNoteValues
