#pragma once
#include <climits>
#include <utility>
#include <vector>

#include "search/Gene.h"

struct MIDINote;
class Instrument;
namespace quarvel { class RandomSource; }

// The cost of a row of genes, as a chromosome evaluates itself: 1, plus for each placed gene
// its distance to the next gene (genes 0 and 1) or to the nearest of the three before it
// (an impossible neighbour counts 0), plus 2 for a fret of 12 or more under the above-12 rule.
int placementCost(const Gene* genes, int count, bool aboveTwelveRule);

// One candidate fingering of a batch: a gene per note, preceded by the three genes carried
// over from the previous batch when there are any. Lower fitness is better.
//
// A chromosome is a value: copies are deep (its genes live in one contiguous array that it
// owns), the notes and the instrument are shared. Assigning a chromosome of the same size
// reuses the gene array, so the generation loop allocates nothing.
class Chromosome {
public:
    // Empty placeholder: one default gene, no notes, no instrument, fitness INT_MAX.
    Chromosome();
    // A random chromosome for numNotes notes. g1 is the latest carried gene; when it is
    // fixed the chromosome starts with g3, g2, g1 (playing order). Calls genesis().
    Chromosome(int numNotes, MIDINote* notes, Instrument* instrument, Gene g1, Gene g2, Gene g3,
               bool convert, quarvel::RandomSource& random);
    // The crossover child of a and b (see recombination); fitness INT_MAX until evaluated.
    Chromosome(const Chromosome& a, const Chromosome& b, int cut1, int cut2, bool swap);

    Chromosome(const Chromosome&) = default;
    Chromosome& operator=(const Chromosome&) = default;
    Chromosome(Chromosome&&) noexcept = default;
    Chromosome& operator=(Chromosome&&) noexcept = default;

    // A copy without the three carried genes; fitness and mutation probability unchanged.
    Chromosome transformedEquivalent() const;
    // Makes this chromosome source.transformedEquivalent(), reusing this gene array.
    void assignTransformedEquivalent(const Chromosome& source);
    // Makes this chromosome the crossover child of a and b, reusing this gene array.
    void assignCrossover(const Chromosome& a, const Chromosome& b, int cut1, int cut2, bool swap);

    int getFitness() const { return fitness; }
    void setFitness(int value) { fitness = value; }
    int getNumNotes() const { return numNotes; }
    double getMutationProb() const { return mutationProb; }
    int getNumImpossible() const { return numImpossible; }
    bool getAboveTwelveRule() const { return aboveTwelveRuleOn; }
    void setAboveTwelveRule(bool on) { aboveTwelveRuleOn = on; }
    bool getThreeFingerRule() const { return threeFingerRuleOn; }
    void setThreeFingerRule(bool on) { threeFingerRuleOn = on; }
    bool getAdaptiveMutation() const { return adaptiveMutationOn; }
    void setAdaptiveMutation(bool on) { adaptiveMutationOn = on; }
    Gene getGene(int i) const { return genes[static_cast<std::size_t>(i)]; }
    const Gene* geneData() const { return genes.data(); }
    MIDINote* getNotes() const { return notes; }
    int getFixedCount() const { return fixedCount; }

    // Cost of the placement: the hand's travel along the neck (see evaluate()).
    void evaluate();
    int simpleEvaluation(int i) const;
    int threeFingerRule(int i) const;
    int aboveTwelveRule(int i) const;

    // May move each placed, non-carried gene to another string that can play its note.
    // True when a gene changed (an unchanged chromosome keeps its fitness).
    bool mutation(double averageFitness, quarvel::RandomSource& random);
    // Fills the genes from a and b: the range [cut1, cut2) of notes (cuts moved back to the
    // first note of their chord) from one parent, the rest from the other.
    void recombination(const Chromosome& a, const Chromosome& b, int cut1, int cut2, bool swap);

    bool isPartOfAChord(int n) const;
    bool isChordStringOccupied(int n, int s) const;
    bool attemptNoteAtString(int n, int s);
    void convertImpossibleNote(int n);

    // Random initial placement of every note (reseeds the random source first).
    void genesis(quarvel::RandomSource& random);

private:
    int batchCount() const { return numNotes - fixedCount; }
    Gene& geneOfNote(int n) { return genes[static_cast<std::size_t>(n + fixedCount)]; }
    const Gene& geneOfNote(int n) const { return genes[static_cast<std::size_t>(n + fixedCount)]; }
    using UndoLog = std::vector<std::pair<int, Gene>>;
    void setGeneOfNote(int n, const Gene& gene, UndoLog* undo);
    bool placeChordNote(int n, int s, UndoLog* undo);

    MIDINote* notes = nullptr;
    std::vector<Gene> genes;
    Instrument* instrument = nullptr;
    int numNotes = 0;
    int fitness = INT_MAX;
    int fixedCount = 0;
    int numImpossible = 0;
    double mutationProb = 0.01;
    int currentNote = 0;
    bool threeFingerRuleOn = false;
    bool aboveTwelveRuleOn = false;
    bool adaptiveMutationOn = false;
    bool hasFixedGenes = false;
    bool convertImpossible = false;
};
