#include "music/NoteValueSet.h"

#include <vector>

namespace quarvel {

namespace {

struct Value {
    int units;
    bool triplet;
    bool restToo;
};

// Largest first: the order in which a length is cut.
constexpr Value kValues[] = {
    {144, false, false}, {96, false, true}, {72, false, true}, {64, true, true}, {48, false, true},
    {36, false, true},   {32, true, true},  {24, false, true}, {18, false, true}, {16, true, true},
    {12, false, true},   {9, false, false}, {8, true, true},   {6, false, true},  {4, true, true},
    {3, false, true},    {2, true, true},   {1, true, true},
};
constexpr int kValueCount = sizeof(kValues) / sizeof(kValues[0]);

int costOf(const Value& value) { return value.triplet ? 3 : 2; }

// Lengths below this are looked up: the plan asks for the cost of short lengths most.
constexpr int kTabled = 2 * 144;

} // namespace

int NoteValueSet::largestValue(long long units, bool rest) const {
    if (units <= smallest_)
        return smallest_;
    for (const Value& value : kValues) {
        if ((!value.restToo && rest) || value.units > units)
            continue;
        const long long left = units - value.units;
        if (left == 0 || left >= smallest_)
            return value.units;
    }
    return smallest_;
}

long long NoteValueSet::writingCost(long long units, bool rest) const {
    if (units <= 0)
        return 0;
    if (units < smallest_)
        return kUnwritable;
    if (units < kTabled) {
        // Per smallest value (1 or 2), rest or note, and length.
        static const std::vector<long long> tables = [] {
            std::vector<long long> costs(2 * 2 * kTabled, 0);
            for (int smallest = 1; smallest <= 2; ++smallest)
                for (int r = 0; r < 2; ++r)
                    for (int length = 1; length < kTabled; ++length)
                        costs[((smallest - 1) * 2 + r) * kTabled + length] =
                            NoteValueSet(smallest).cutCost(length, r == 1);
            return costs;
        }();
        return tables[static_cast<std::size_t>(((smallest_ - 1) * 2 + (rest ? 1 : 0)) * kTabled + units)];
    }
    return cutCost(units, rest);
}

long long NoteValueSet::cutCost(long long units, bool rest) const {
    if (units < smallest_)
        return kUnwritable;
    // The cut takes the largest value (a dotted whole for notes, a whole for rests) as often
    // as it fits, then at most a few smaller ones: the last of the large ones is cut with
    // the rest, where a remainder below the smallest value may change it.
    const Value& most = kValues[rest ? 1 : 0];
    long long cost = 0;
    const long long times = units / most.units;
    if (times > 1) {
        cost = (times - 1) * costOf(most);
        units -= (times - 1) * most.units;
    }
    while (units > 0) {
        const int piece = largestValue(units, rest);
        for (int v = 0; v < kValueCount; ++v) {
            if (kValues[v].units == piece) {
                cost += costOf(kValues[v]);
                break;
            }
        }
        units -= piece;
    }
    return cost;
}

} // namespace quarvel
