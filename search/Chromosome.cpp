/*
 * Builds, scores, mutates and recombines candidate fingerings for one batch of notes. The
 * constructor puts the three carried genes first, oldest first, and then calls genesis. Genesis
 * can shift out-of-range pitches by octaves in the shared notes array, then places each note on a
 * string; chord clashes are resolved through placeChordNote. evaluate scores the hand's travel
 * with placementCost, mutation moves non-carried genes to other strings, and crossover copies
 * whole runs of genes between chord-aligned cuts. Note n always maps to gene n + fixedCount
 * through geneOfNote.
 */
#include "search/Chromosome.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "music/Instrument.h"
#include "music/MIDINote.h"
#include "platform/RandomSource.h"

Chromosome::Chromosome() : genes(1) {}

Chromosome::Chromosome(int batchNotes, MIDINote* batch, Instrument* instr, Gene g1, Gene g2, Gene g3,
                       bool convert, quarvel::RandomSource& random)
    : notes(batch), instrument(instr) {
    // Only g1's fixed flag decides whether the carried genes are present; when it is set, a batch
    // of 5 notes gets 8 genes.
    hasFixedGenes = g1.getFixed();
    fixedCount = hasFixedGenes ? 3 : 0;
    numNotes = batchNotes + fixedCount;
    genes.assign(static_cast<std::size_t>(numNotes), Gene());
    if (hasFixedGenes) {
        genes[0] = g3;
        genes[1] = g2;
        genes[2] = g1;
    }
    numImpossible = 0;
    // The rate is spread over every gene, carried ones included: 8 genes give 0.00125 per gene.
    mutationProb = 0.01 / numNotes;
    convertImpossible = convert;
    genesis(random);
}

Chromosome::Chromosome(const Chromosome& a, const Chromosome& b, int cut1, int cut2, bool swap) {
    assignCrossover(a, b, cut1, cut2, swap);
}

Chromosome Chromosome::transformedEquivalent() const {
    Chromosome copy;
    copy.assignTransformedEquivalent(*this);
    return copy;
}

void Chromosome::assignTransformedEquivalent(const Chromosome& source) {
    // A copy is taken first, because the gene array is about to be refilled from the source's own
    // genes.
    if (&source == this) {
        const Chromosome original(source);
        assignTransformedEquivalent(original);
        return;
    }
    notes = source.notes;
    instrument = source.instrument;
    // Exactly three genes are dropped, so the source must hold carried genes; with fixedCount 0,
    // note n then maps to gene n.
    numNotes = source.numNotes - 3;
    genes.assign(source.genes.begin() + 3, source.genes.end());
    fitness = source.fitness;
    fixedCount = 0;
    hasFixedGenes = false;
    numImpossible = source.numImpossible;
    mutationProb = source.mutationProb;
    currentNote = source.currentNote;
    threeFingerRuleOn = source.threeFingerRuleOn;
    aboveTwelveRuleOn = source.aboveTwelveRuleOn;
    adaptiveMutationOn = source.adaptiveMutationOn;
    convertImpossible = source.convertImpossible;
}

void Chromosome::assignCrossover(const Chromosome& a, const Chromosome& b, int cut1, int cut2, bool swap) {
    // Copies of the parents are taken first, because the child's gene array is overwritten while
    // parent genes are still being read.
    if (&a == this || &b == this) {
        const Chromosome parentA(a), parentB(b);
        assignCrossover(parentA, parentB, cut1, cut2, swap);
        return;
    }
    numNotes = a.numNotes;
    instrument = a.instrument;
    notes = a.notes;
    genes.resize(static_cast<std::size_t>(numNotes));   // every gene is written below
    hasFixedGenes = a.hasFixedGenes;
    fixedCount = a.fixedCount;
    numImpossible = a.numImpossible;
    threeFingerRuleOn = a.threeFingerRuleOn;
    aboveTwelveRuleOn = a.aboveTwelveRuleOn;
    adaptiveMutationOn = a.adaptiveMutationOn;
    mutationProb = a.mutationProb;
    // The child is not evaluated yet and never converts notes again; evaluate() must run before
    // its fitness is compared.
    convertImpossible = false;
    currentNote = 0;
    fitness = INT_MAX;
    recombination(a, b, cut1, cut2, swap);
}

// ---------------------------------------------------------------- cost

namespace {
inline int distance(int a, int b) { return a > b ? a - b : b - a; }
} // namespace

int Chromosome::simpleEvaluation(int i) const {
    // The distance is to the next gene; it is 0 for the last gene or when the next gene is
    // impossible.
    if (i + 1 >= numNotes || genes[i + 1].isImpossible()) return 0;
    return distance(genes[i].decodeFret(), genes[i + 1].decodeFret());
}

int Chromosome::threeFingerRule(int i) const {
    const int fret = genes[i].decodeFret();
    int best = INT_MAX;
    // Takes the smallest distance to up to three earlier genes; an impossible one counts 0, so the
    // minimum becomes 0, and gene 0 has no earlier genes and scores 0.
    for (int k = 1; k <= 3 && i - k >= 0; ++k) {
        const Gene& before = genes[i - k];
        const int d = before.isImpossible() ? 0 : distance(before.decodeFret(), fret);
        if (d < best) best = d;
    }
    return best == INT_MAX ? 0 : best;
}

int Chromosome::aboveTwelveRule(int i) const {
    return genes[i].decodeFret() >= 12 ? 2 : 0;
}

// Example with frets 3, 5, 7, all placed and rule on: gene 0 adds |3-5| = 2, gene 1 adds |5-7| =
// 2, gene 2 adds min(|5-7|, |3-7|) = 2, so the total is 1 + 6 = 7.
int placementCost(const Gene* g, int count, bool aboveTwelveRule) {
    // One pass: each gene's fret is decoded once and kept in a window of the last three.
    int total = 1;
    int fretBack[3] = {0, 0, 0};        // frets of genes i-1, i-2, i-3
    bool placedBack[3] = {false, false, false};
    // An impossible gene's fret is never decoded; it enters the window as 0 and is masked by its
    // placedBack flag.
    int nextFret = count > 0 && !g[0].isImpossible() ? g[0].decodeFret() : 0;
    for (int i = 0; i < count; ++i) {
        const bool placed = !g[i].isImpossible();
        const int fret = nextFret;
        const bool hasNext = i + 1 < count;
        nextFret = hasNext && !g[i + 1].isImpossible() ? g[i + 1].decodeFret() : 0;
        if (placed) {
            // Genes 0 and 1 look forward to the next gene; later genes look back. At i = 2 only
            // two earlier genes exist, so the third comparison waits for i >= 3.
            if (i < 2) {
                if (hasNext && !g[i + 1].isImpossible()) total += distance(fret, nextFret);
            } else {
                int best = placedBack[0] ? distance(fretBack[0], fret) : 0;
                int d = placedBack[1] ? distance(fretBack[1], fret) : 0;
                if (d < best) best = d;
                if (i >= 3) {
                    d = placedBack[2] ? distance(fretBack[2], fret) : 0;
                    if (d < best) best = d;
                }
                total += best;
            }
            if (aboveTwelveRule && fret >= 12) total += 2;
        }
        // The window shifts after every gene, impossible ones included, so the slots always mean
        // one, two and three genes back.
        fretBack[2] = fretBack[1];
        placedBack[2] = placedBack[1];
        fretBack[1] = fretBack[0];
        placedBack[1] = placedBack[0];
        fretBack[0] = fret;
        placedBack[0] = placed;
    }
    return total;
}

void Chromosome::evaluate() {
    fitness = placementCost(genes.data(), numNotes, aboveTwelveRuleOn);
}

// ---------------------------------------------------------------- mutation and crossover

bool Chromosome::mutation(double averageFitness, quarvel::RandomSource& random) {
    bool changed = false;
    double rate = mutationProb;
    // Under adaptive mutation, a chromosome better than average (lower fitness) does not mutate,
    // and any other mutates at twice the base rate.
    if (adaptiveMutationOn) rate = averageFitness > fitness ? 0.0 : 2.0 * mutationProb;
    const int numStrings = instrument->getNumStrings();
    for (int i = fixedCount; i < numNotes; ++i) {
        Gene& gene = genes[static_cast<std::size_t>(i)];
        if (gene.isImpossible()) continue;
        // r runs from 0 to 1023. With a rate of 0.00125, only r = 0 or 1 passes, so about 2 draws
        // in 1024 mutate.
        const int r = random.next() % 1024;
        if (!(rate > r / 1024.0)) continue;
        const int n = i - fixedCount;
        const int current = gene.decodeString();
        const bool inChord = isPartOfAChord(n);
        // There are at most numStrings random draws; if none finds a usable, free string, the gene
        // stays as it was.
        for (int tries = 0; tries < numStrings; ++tries) {
            const int s = random.below(numStrings);
            if (s == current) continue;
            const InstrString* string = instrument->getString(s);
            if (!string->canPlayNote(notes[n])) continue;
            if (inChord && isChordStringOccupied(n, s)) continue;
            // The fret is the pitch less the string's tuning.
            gene.setGeneInfo(s, notes[n].pitch - string->getTuning());
            changed = true;
            break;
        }
    }
    return changed;
}

void Chromosome::recombination(const Chromosome& a, const Chromosome& b, int cut1, int cut2, bool swap) {
    const int batch = numNotes - fixedCount;
    // A cut at or past the batch's end stays put; any other cut moves back to the first note of
    // its chord, so a chord is never split. Example: with groups 1,2,2,2,3, cut 3 becomes 1.
    auto toChordStart = [&](int cut) {
        if (cut >= batch) return cut;
        while (cut > 0 && notes[cut].chordGroup == notes[cut - 1].chordGroup) --cut;
        return cut;
    };
    cut1 = toChordStart(cut1);
    cut2 = toChordStart(cut2);
    const Chromosome& inside = swap ? a : b;
    const Chromosome& outside = swap ? b : a;
    // A cut may lie past the last gene (the cuts are drawn over the whole chromosome).
    const int from = std::min(cut1 + fixedCount, numNotes);
    const int to = std::min(cut2 + fixedCount, numNotes);
    // The carried genes from a, the genes from cut1 up to cut2 from inside, all others from
    // outside; copied as whole runs.
    const Gene* const in = inside.genes.data();
    const Gene* const out = outside.genes.data();
    Gene* const target = genes.data();
    // Carried genes always come from a, whichever parent is inside.
    std::copy(a.genes.data(), a.genes.data() + fixedCount, target);
    if (from < to) {
        std::copy(out + fixedCount, out + from, target + fixedCount);
        std::copy(in + from, in + to, target + from);
        std::copy(out + to, out + numNotes, target + to);
    } else {
        // An empty or reversed range gives the child all of outside's batch genes.
        std::copy(out + fixedCount, out + numNotes, target + fixedCount);
    }
}

// ---------------------------------------------------------------- placement

bool Chromosome::isPartOfAChord(int n) const {
    // A note counts as part of a chord when an adjacent note shares its chordGroup, which relies
    // on chord notes lying next to each other.
    if (n > 0 && notes[n - 1].chordGroup == notes[n].chordGroup) return true;
    return n < batchCount() - 1 && notes[n + 1].chordGroup == notes[n].chordGroup;
}

bool Chromosome::isChordStringOccupied(int n, int s) const {
    const auto group = notes[n].chordGroup;
    for (int m = n - 1; m >= 0 && notes[m].chordGroup == group; --m)
        if (geneOfNote(m).decodeString() == s) return true;
    for (int m = n + 1; m < batchCount() && notes[m].chordGroup == group; ++m)
        if (geneOfNote(m).decodeString() == s) return true;
    return false;
}

void Chromosome::setGeneOfNote(int n, const Gene& gene, UndoLog* undo) {
    // The old gene is logged before it is overwritten, so genesis can restore a failed chain in
    // reverse order.
    if (undo) undo->emplace_back(n, geneOfNote(n));
    geneOfNote(n) = gene;
}

bool Chromosome::attemptNoteAtString(int n, int s) {
    return placeChordNote(n, s, nullptr);
}

// Tries string s and goes down. If a chord mate already holds that string, the lower fret gives
// way: for example, a new note at fret 7 takes string 5 from a mate at fret 2, and the mate
// retries from string 4. An impossible mate never keeps the string from the new note.
bool Chromosome::placeChordNote(int n, int s, UndoLog* undo) {
    // s only decreases, so the chain ends after at most numStrings steps.
    for (;;) {
        if (s < 0) return false;
        const InstrString* string = instrument->getString(s);
        if (!string->canPlayNote(notes[n])) {
            --s;
            continue;
        }
        const int fret = string->findNoteFret(notes[n]);
        const auto group = notes[n].chordGroup;
        int mate = -1;
        for (int m = n - 1; m >= 0 && notes[m].chordGroup == group; --m) {
            if (geneOfNote(m).decodeString() == s) {
                mate = m;
                break;
            }
        }
        if (mate < 0) {
            // Later chord notes count as mates only up to currentNote, meaning those genesis has
            // placed already.
            for (int m = n + 1; m <= currentNote && m < batchCount() && notes[m].chordGroup == group; ++m) {
                if (geneOfNote(m).decodeString() == s) {
                    mate = m;
                    break;
                }
            }
        }
        const Gene placed(instrument, s, fret, notes[n].converted, false);
        if (mate < 0) {
            setGeneOfNote(n, placed, undo);
            return true;
        }
        const Gene& other = geneOfNote(mate);
        if (other.isImpossible() || fret < other.decodeFret()) {
            --s;   // this note gives way
            continue;
        }
        // The higher fret keeps the string; the mate moves on towards string 0.
        setGeneOfNote(n, placed, undo);
        n = mate;
        --s;
    }
}

void Chromosome::convertImpossibleNote(int n) {
    MIDINote& note = notes[n];
    // A note of unknown pitch is left as it is and is placed as impossible if out of range.
    if (note.pitchUnknown) return;  // no octave of it is known either
    const int bottom = instrument->getString(0)->getTuning();
    const InstrString* top = instrument->getString(instrument->getNumStrings() - 1);
    const int highest = top->getTuning() + top->getNumFrets();
    // The pitch is a byte. An octave step that would leave the byte's range is not taken: with
    // an open note near 255, or a top string that ends below 11, a wrapped pitch could step
    // round forever. The note then stays out of range and is placed as impossible.
    constexpr int kHighestPitch = std::numeric_limits<decltype(note.pitch)>::max();
    int pitch = note.pitch;
    // Whole octaves are added until the pitch reaches the lowest string: pitch 30 with a bottom of
    // 40 becomes 42 and is marked converted.
    while (pitch < bottom && pitch + 12 <= kHighestPitch) {
        pitch += 12;
        note.converted = true;
    }
    while (pitch > highest && pitch - 12 >= 0) {
        pitch -= 12;
        note.converted = true;
    }
    note.pitch = static_cast<decltype(note.pitch)>(pitch);
}

void Chromosome::genesis(quarvel::RandomSource& random) {
    srand2(random);
    fitness = 0;
    // fixedCount is set again so geneOfNote maps notes correctly during placement.
    fixedCount = hasFixedGenes ? 3 : 0;
    const int numStrings = instrument->getNumStrings();
    const int lastString = numStrings - 1;
    const int bottom = instrument->getString(0)->getTuning();
    const InstrString* top = instrument->getString(lastString);
    UndoLog undo;
    for (int n = 0; n < batchCount(); ++n) {
        currentNote = n;
        if (convertImpossible) convertImpossibleNote(n);
        MIDINote& note = notes[n];
        // The highest is read after the conversion: a string's range does not change.
        const int highest = top->getTuning() + top->getNumFrets();
        if (isPartOfAChord(n)) {
            undo.clear();
            // Chord notes start from the highest-numbered string and move down as they are
            // displaced.
            if (!placeChordNote(n, lastString, &undo)) {
                // Undo the displacements of the failed chain before giving the note up.
                for (auto it = undo.rbegin(); it != undo.rend(); ++it) geneOfNote(it->first) = it->second;
                // After a failure the note becomes impossible on the last string at fret 0 and is
                // counted.
                geneOfNote(n) = Gene(instrument, lastString, 0, note.converted, true);
                ++numImpossible;
            }
            continue;
        }
        // Pitches outside the overall range are marked impossible without any string search.
        if (note.pitch < bottom) {
            geneOfNote(n) = Gene(instrument, 0, 0, note.converted, true);
            ++numImpossible;
            continue;
        }
        if (note.pitch > highest) {
            geneOfNote(n) = Gene(instrument, lastString, 0, note.converted, true);
            ++numImpossible;
            continue;
        }
        int chosen = -1;
        // There are up to 2 × numStrings random draws, then a scan from string 0, so any string
        // that can play the note is found.
        for (int draw = 0; draw < 2 * numStrings && chosen < 0; ++draw) {
            const int s = random.below(numStrings);
            if (instrument->getString(s)->canPlayNote(note)) chosen = s;
        }
        for (int s = 0; s < numStrings && chosen < 0; ++s)
            if (instrument->getString(s)->canPlayNote(note)) chosen = s;
        if (chosen < 0) {
            // Inside the overall range but in a gap between the strings' ranges.
            geneOfNote(n) = Gene(instrument, 0, 0, false, true);
            ++numImpossible;
            continue;
        }
        InstrString* string = instrument->getString(chosen);
        const int fret = string->findNoteFret(note);
        // Only single notes placed here are recorded with playFret; notes placed through
        // placeChordNote are not.
        string->playFret(fret);
        geneOfNote(n) = Gene(instrument, chosen, fret, note.converted, false);
    }
}
