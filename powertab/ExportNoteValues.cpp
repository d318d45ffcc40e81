#include "powertab/ExportNoteValues.h"

#include "powertab/Position.h"

namespace quarvel::ExportNoteValues {

namespace {

struct Value {
    int units;
    wxUint8 durationType;
    bool dotted;
    bool triplet;
    bool restToo;
};

// Largest first: the order in which a length is cut (as the tab page cuts it, plus the
// triplet sixty-fourth).
constexpr Value kValues[] = {
    {144, 1, true, false, false}, {96, 1, false, false, true}, {72, 2, true, false, true},
    {64, 1, false, true, true},   {48, 2, false, false, true}, {36, 4, true, false, true},
    {32, 2, false, true, true},   {24, 4, false, false, true}, {18, 8, true, false, true},
    {16, 4, false, true, true},   {12, 8, false, false, true}, {9, 16, true, false, false},
    {8, 8, false, true, true},    {6, 16, false, false, true}, {4, 16, false, true, true},
    {3, 32, false, false, true},  {2, 32, false, true, true},  {1, 64, false, true, true},
};

const Value& largest(long long units, bool rest) {
    for (const Value& value : kValues)
        if ((value.restToo || !rest) && value.units <= units)
            return value;
    return kValues[sizeof(kValues) / sizeof(kValues[0]) - 1];
}

int costOf(const Value& value) { return value.triplet ? 3 : 2; }

} // namespace

int largestValue(long long units, bool rest) { return largest(units, rest).units; }

long long writingCost(long long units, bool rest) {
    // The cut takes the largest value (a dotted whole for notes, a whole for rests) as often
    // as it fits, then at most a few smaller ones.
    if (units <= 0)
        return 0;
    const Value& most = largest(units, rest);
    long long cost = units / most.units * costOf(most);
    for (long long left = units % most.units; left > 0;) {
        const Value& value = largest(left, rest);
        cost += costOf(value);
        left -= value.units;
    }
    return cost;
}

void applyValue(Position& position, int units) {
    for (const Value& value : kValues) {
        if (value.units != units)
            continue;
        position.SetDurationType(value.durationType);
        if (value.dotted)
            position.SetDotted(true);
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
