#pragma once
// The note values a tab writes, counted in units of 1/96 of a whole note (the triplet
// sixty-fourth): from a dotted whole down to the smallest value a side can write. The Power
// Tab export writes every value down to one unit; the page, which has no triplet
// sixty-fourth, down to two. Every length of at least the smallest value is a sum of values
// each no smaller, so a bar can always be filled exactly.
#include "music/MomentPlace.h"

namespace quarvel {

class NoteValueSet {
public:
    // What writing a length that the set has no values for costs: more than any plan of
    // values that can be written.
    static constexpr long long kUnwritable = 1000000;

    // smallest: 1 (every value) or 2 (no triplet sixty-fourth).
    explicit NoteValueSet(int smallest) : smallest_(smallest < 2 ? 1 : 2) {}

    int smallest() const { return smallest_; }
    // Whether a length of units can be written: none, or at least the smallest value.
    bool writable(long long units) const { return units == 0 || units >= smallest_; }
    // The next piece of a length: the largest value (rests have no dotted whole and no
    // dotted sixteenth) that leaves nothing or at least the smallest value. The smallest
    // value for a length below it.
    int largestValue(long long units, bool rest) const;
    // What writing units costs a reader: the cut into largestValue pieces, two for each
    // plain or dotted value and three for a triplet one (a lone triplet value reads worse).
    // 0 for none; kUnwritable for a length below the smallest value.
    long long writingCost(long long units, bool rest) const;

private:
    long long cutCost(long long units, bool rest) const;  // writingCost, counted

    int smallest_;
};

} // namespace quarvel
