/*
 * Computes costs of note placements on an instrument. Each note costs its smallest fret distance
 * to any of the three notes before it, where an impossible neighbour counts 0, plus 2 at fret 12
 * or above under the rule. Notes of one chord group must use different strings.
 * exhaustiveBatchOptimum tries every placement of one batch after three carried genes and prunes
 * by the best found. trackOptimum finds the lowest cost of a whole track by dynamic programming,
 * starting from three imaginary notes at startFret. trackCost prices a given placement from those
 * same three notes.
 */
#include "search/PlacementOptimum.h"

#include <algorithm>
#include <climits>

#include "music/Instrument.h"
#include "music/MIDINote.h"
#include "search/Chromosome.h"

namespace quarvel {

namespace {

struct Option {
    int string;
    int fret;
};

// At most one option per string, with the fret findNoteFret gives on that string; empty when no
// string can play the note.
std::vector<Option> optionsFor(const MIDINote& note, Instrument* instrument) {
    std::vector<Option> options;
    for (int s = 0; s < instrument->getNumStrings(); ++s) {
        const InstrString* string = instrument->getString(s);
        if (string->canPlayNote(note)) options.push_back({s, string->findNoteFret(note)});
    }
    return options;
}

inline int distance(int a, int b) { return a > b ? a - b : b - a; }

struct ExhaustiveSearch {
    const MIDINote* batch;
    int count;
    Instrument* instrument;
    bool aboveTwelve;
    std::vector<std::vector<Option>> options;
    std::vector<Gene> genes;   // carried genes, then the batch
    // Lowest total cost so far; it stays INT_MAX when no placement keeps chord mates on different
    // strings.
    int best = INT_MAX;

    // i is at least 3, so the three genes before it exist; e.g. frets 5, 7 and 3 before a fret 12
    // under the rule give min(7, 5, 9) + 2 = 7. An impossible gene costs 0.
    int term(int i) const {
        const Gene& g = genes[static_cast<std::size_t>(i)];
        if (g.isImpossible()) return 0;
        const int fret = g.decodeFret();
        int lowest = INT_MAX;
        for (int k = 1; k <= 3; ++k) {
            const Gene& before = genes[static_cast<std::size_t>(i - k)];
            lowest = std::min(lowest, before.isImpossible() ? 0 : distance(before.decodeFret(), fret));
        }
        return lowest + (aboveTwelve && fret >= 12 ? 2 : 0);
    }

    bool stringTaken(int n, int string) const {
        // Walks back while the earlier batch notes share this note's chord group; gene index is
        // note index plus 3 because of the carried genes.
        for (int m = n - 1; m >= 0 && batch[m].chordGroup == batch[n].chordGroup; --m) {
            const Gene& g = genes[static_cast<std::size_t>(m + 3)];
            if (!g.isImpossible() && g.decodeString() == string) return true;
        }
        return false;
    }

    void search(int n, int cost) {
        // Cutting a branch whose cost already reaches best is sound because no term is negative.
        if (cost >= best) return;
        if (n == count) {
            best = cost;
            return;
        }
        const std::vector<Option>& choices = options[static_cast<std::size_t>(n)];
        if (choices.empty()) {
            // A default Gene is impossible: it adds 0, and later notes measure a distance of 0 to
            // it.
            genes[static_cast<std::size_t>(n + 3)] = Gene();   // impossible
            search(n + 1, cost);
            return;
        }
        for (const Option& o : choices) {
            if (stringTaken(n, o.string)) continue;
            genes[static_cast<std::size_t>(n + 3)] = Gene(instrument, o.string, o.fret, false, false);
            // The slot is overwritten by the next option, so genes only ever holds the current
            // path.
            search(n + 1, cost + term(n + 3));
        }
    }
};

} // namespace

int exhaustiveBatchOptimum(const Gene carried[3], const MIDINote* batch, int count, Instrument* instrument,
                           bool aboveTwelveRule) {
    ExhaustiveSearch search{batch, count, instrument, aboveTwelveRule, {}, {}, INT_MAX};
    for (int n = 0; n < count; ++n) search.options.push_back(optionsFor(batch[n], instrument));
    search.genes.assign(static_cast<std::size_t>(count + 3), Gene());
    for (int i = 0; i < 3; ++i) search.genes[static_cast<std::size_t>(i)] = carried[i];
    // The carried genes' own cost is the starting total to which each batch note's term is added.
    search.search(0, placementCost(carried, 3, aboveTwelveRule));
    return search.best;
}

long long trackOptimum(const MIDINote* notes, int count, Instrument* instrument, int startFret, bool aboveTwelveRule) {
    // Positions 0-2 are the imaginary notes; position p >= 3 is note p - 3.
    std::vector<std::vector<Option>> options(3, std::vector<Option>{{0, startFret}});
    for (int n = 0; n < count; ++n) {
        options.push_back(optionsFor(notes[n], instrument));
        // Unlike the batch search, which places an unplayable note as impossible, a single
        // unplayable note makes the track result -1.
        if (options.back().empty()) return -1;
    }
    const int total = count + 3;
    const Gene start(instrument, 0, startFret, false, false);
    const Gene carried[3] = {start, start, start};
    const long long base = placementCost(carried, 3, aboveTwelveRule);
    if (count == 0) return base;
    auto sameChord = [&](int p, int q) {   // positions of two track notes
        return p >= 3 && q >= 3 && notes[p - 3].chordGroup == notes[q - 3].chordGroup;
    };
    // cost[a][b][c]: best cost with positions p-2, p-1, p at options a, b, c.
    const long long inf = LLONG_MAX / 4;
    // A state holds the option indices of the last three positions, each below the string count;
    // e.g. 6 strings give width 7 and 343 states per step.
    const int width = 1 + std::max(1, instrument->getNumStrings());
    auto index = [width](int a, int b, int c) { return (a * width + b) * width + c; };
    std::vector<long long> cost(static_cast<std::size_t>(width * width * width), inf), next(cost.size(), inf);
    // Before the first note, the only reachable state is the three imaginary notes, each at option
    // 0.
    cost[static_cast<std::size_t>(index(0, 0, 0))] = base;
    for (int p = 3; p < total; ++p) {
        std::fill(next.begin(), next.end(), inf);
        const auto& oa = options[static_cast<std::size_t>(p - 3)];
        const auto& ob = options[static_cast<std::size_t>(p - 2)];
        const auto& oc = options[static_cast<std::size_t>(p - 1)];
        const auto& od = options[static_cast<std::size_t>(p)];
        // The note four back can still be a chord mate: chords of four notes keep their strings
        // apart through the three positions the state remembers.
        for (std::size_t a = 0; a < oa.size(); ++a)
            for (std::size_t b = 0; b < ob.size(); ++b)
                for (std::size_t c = 0; c < oc.size(); ++c) {
                    const long long here = cost[static_cast<std::size_t>(index(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)))];
                    // inf is a quarter of the largest long long, so adding a term cannot overflow;
                    // unreachable states are skipped.
                    if (here >= inf) continue;
                    for (std::size_t d = 0; d < od.size(); ++d) {
                        const Option& o = od[d];
                        // A chord mate one, two or three back may not share the new note's string;
                        // each test also requires the nearer notes to be in the chord.
                        if (sameChord(p, p - 1) && oc[c].string == o.string) continue;
                        if (sameChord(p, p - 1) && sameChord(p, p - 2) && ob[b].string == o.string) continue;
                        if (sameChord(p, p - 1) && sameChord(p, p - 2) && sameChord(p, p - 3) && oa[a].string == o.string)
                            continue;
                        // The same term as the batch search; no impossible notes occur here, since
                        // an unplayable note has already returned -1.
                        int term = std::min({distance(oc[c].fret, o.fret), distance(ob[b].fret, o.fret), distance(oa[a].fret, o.fret)});
                        if (aboveTwelveRule && o.fret >= 12) term += 2;
                        long long& slot = next[static_cast<std::size_t>(index(static_cast<int>(b), static_cast<int>(c), static_cast<int>(d)))];
                        slot = std::min(slot, here + term);
                    }
                }
        // After the swap, cost is indexed by positions p-2 to p for the next note.
        cost.swap(next);
    }
    // The lowest cost over every final state; it is inf when the chord rules leave no reachable
    // state.
    return *std::min_element(cost.begin(), cost.end());
}

long long trackCost(const std::vector<Gene>& placement, Instrument* instrument, int startFret, bool aboveTwelveRule) {
    // The same three imaginary notes trackOptimum starts from, so its result and this cost can be
    // compared for one track.
    std::vector<Gene> genes(3, Gene(instrument, 0, startFret, false, false));
    genes.insert(genes.end(), placement.begin(), placement.end());
    return placementCost(genes.data(), static_cast<int>(genes.size()), aboveTwelveRule);
}

} // namespace quarvel
