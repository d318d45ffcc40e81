#pragma once
#include <functional>
#include <vector>

#include "music/MIDINote.h"
#include "search/ConversionReport.h"
#include "search/Gene.h"

class Instrument;
class Chromosome;
class Population;

namespace quarvel {

class RandomSource;
class WorkerCheckpoint;

// The options of the genetic algorithm (the options dialog's controls; these defaults are
// what its controls start with).
struct GAOptions {
    bool threeFingerRule = true;
    bool aboveTwelveRule = true;
    bool adaptiveMutation = true;
    bool noElitism = false;
    bool absoluteElitism = true;
    bool completeElitism = false;
    int elitismFactor = 2;
};

// What a conversion reads. The notes and the instrument stay untouched by everyone else
// until the conversion has ended; the conversion changes neither (beyond the strings'
// played-fret records).
struct ConversionInput {
    int numNotes = 0;
    const MIDINote* notes = nullptr;   // in playing order, already transposed
    Instrument* instrument = nullptr;
    int initialFret = 12;              // fret of the imaginary notes before the first batch
    bool convertOutOfRange = true;
    int outOfRangeThreshold = 20;
    GAOptions options;
    int timeDivision = 0;
};

// Size of the batch that begins at note start: batchSize notes, grown so that it never ends
// inside a chord; the rest of the list when at most batchSize notes remain.
int batchSizeAt(const MIDINote* notes, int numNotes, int start, int batchSize);
// Length of a note as a fraction of a whole note; 0 without a positive time division.
float noteLength(long startTick, long endTick, int timeDivision);
// The chord calls before note k of a group of count notes (single note, chord opener, chord note).
ChordCall chordCallFor(const MIDINote* notes, int count, int k);

// The batch-by-batch search that both conversion engines run: batches of about five notes,
// one population per batch, the last three placements of a batch carried into the next.
class BatchSearch {
public:
    BatchSearch(const ConversionInput& input, ConversionReport& report, RandomSource& random,
                WorkerCheckpoint* checkpoint);
    virtual ~BatchSearch() = default;

    int getBatchSize(int start) const;
    // Hands the rule flags and the elitism factor to a population; false when no elitism mode
    // is selected or absolute elitism has a factor below 1.
    bool setGAVariables(Population& population) const;
    float calculateNoteLength(long startTick, long endTick) const;

    // Chromosome evaluations of every population so far.
    long long getNumEvaluations() const { return evaluations; }
    // Changes the population size and generation count (benchmarks, tests).
    void setSearchSize(int individuals, int generations);
    int getPopulationSize() const { return populationSize; }
    int getNumGenerations() const { return numGenerations; }

protected:
    enum class RunEnd { Completed, Stopped, OutOfRange, Elitism };
    using BatchHandler = std::function<void(const Population&, const MIDINote* batch, int size)>;

    // One pass over all notes from startFret. After each batch onBatch runs and placed grows
    // by the batch's size (reported as the gauge value). outOfRange is the running count.
    RunEnd runBatches(int startFret, int& placed, int& outOfRange, int& numBatches, const BatchHandler& onBatch);
    bool proceed();
    // The column call for note k of a group of count notes, placed on string and fret.
    PlacedNote placedNote(const MIDINote* notes, int count, int k, int string, int fret, bool converted,
                          bool impossible) const;
    // Reports a batch's best placement as columns and returns that individual.
    const Chromosome& reportBest(const Population& population, const MIDINote* batch);

    ConversionInput input;
    ConversionReport& report;
    RandomSource& random;
    WorkerCheckpoint* checkpoint;
    int batchSize = 5;
    int populationSize = 100;
    int numGenerations = 200;
    long long evaluations = 0;
    std::vector<MIDINote> batchNotes;   // the worker's own copy of the batch under way
    std::vector<PlacedNote> columns;    // reused for every batch's report
};

// The normal conversion: population 100, 200 generations, each batch written to the tab as
// soon as it is placed.
class ConversionEngine : public BatchSearch {
public:
    ConversionEngine(const ConversionInput& input, ConversionReport& report, RandomSource& random,
                     WorkerCheckpoint* checkpoint = nullptr);
    // The whole conversion. False when it was stopped (nothing more is reported then).
    bool run();
    void displayResults(const Population& population, const MIDINote* batch);
};

} // namespace quarvel
