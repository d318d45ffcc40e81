#pragma once
#include <vector>

#include "search/Chromosome.h"

namespace quarvel {
class RandomSource;
class WorkerCheckpoint;
}

// The genetic algorithm of one batch: random chromosomes, then generations of tournament
// and elitist selection, two-point crossover, mutation and evaluation, keeping the best
// chromosome seen so far.
//
// The mating pool refers to its parents in the current generation instead of copying them,
// and the children are written into a second generation buffer that is swapped in; both
// buffers keep their gene arrays, so a generation allocates nothing.
class Population {
public:
    // size must be even (an odd size ends the process with exit code 0) and at least 4.
    // The checkpoint, when given, is asked between generations, and between chromosomes
    // where one chromosome is much work (large chords).
    Population(int size, int numNotes, MIDINote* notes, Instrument* instrument, Gene g1, Gene g2, Gene g3,
               bool convert, quarvel::RandomSource& random, quarvel::WorkerCheckpoint* checkpoint = nullptr);
    explicit Population(quarvel::RandomSource& random);

    void genesis(int numNotes, MIDINote* notes, Instrument* instrument, Gene g1, Gene g2, Gene g3, bool convert);
    // Runs the generations; false when the checkpoint asked to stop (the population is then
    // left as it was at that point and should be discarded).
    bool startGA(int generations);
    void stepGA();
    void selection();
    void reproduction();
    Chromosome markBestIndividual();
    Chromosome getCurrentBestIndividual() const;
    void calculateAverageFitness();
    // A tournament between fitness fa and fb with the draw r (0 to 99): the first wins when
    // 1 - fa / (fa + fb) >= r / 100.
    static bool firstWinsTournament(int fa, int fb, int r);

    void setThreeFingerRule(bool on);
    void setAboveTwelveRule(bool on);
    void setAdaptiveMutation(bool on);
    bool getThreeFingerRule() const;
    bool getAboveTwelveRule() const;
    bool getAdaptiveMutation() const;
    // At least 1 (smaller values are taken as 1).
    void setElitismFactor(int factor);
    int getElitismFactor() const { return elitismFactor; }
    int getNumIndividuals() const { return numIndividuals; }

    Chromosome getBestIndividual() const { return bestIndividual; }
    const Chromosome& bestIndividualRef() const { return bestIndividual; }
    int getNumImpossible() const { return bestIndividual.getNumImpossible(); }
    void setChromosomeAt(const Chromosome& c, int k);

    // Inspection (tests, benchmark).
    const Chromosome& individualAt(int k) const { return individuals[static_cast<std::size_t>(k)]; }
    // Index into the generation that selection() chose for mating pool entry t.
    int matingPoolAt(int t) const { return matingPool[static_cast<std::size_t>(t)]; }
    double getAverageFitness() const { return averageFitness; }
    bool wasStopped() const { return stopped; }
    // Chromosome evaluations so far (genesis and generations), as the algorithm counts them:
    // two per individual and generation, also where an unchanged chromosome's fitness is
    // known without costing it again.
    long long getNumEvaluations() const { return evaluations; }

private:
    bool checkpointPasses();
    bool perChromosomeChecks() const;
    void markElite(int first, int count);
    int bestIndex() const;

    std::vector<Chromosome> individuals;
    std::vector<int> matingPool;
    Chromosome bestIndividual;
    int numIndividuals = 0;
    double averageFitness = 0.0;
    int elitismFactor = 1;
    bool hasFixedGenes = false;

    quarvel::RandomSource* random;
    quarvel::WorkerCheckpoint* checkpoint = nullptr;
    std::vector<Chromosome> nextGeneration;
    std::vector<int> eliteOrder;
    std::vector<unsigned char> mutated;   // per individual, in the generation step
    bool stopped = false;
    long long evaluations = 0;
};
