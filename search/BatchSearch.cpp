/*
 * Converts a note list to string and fret places batch by batch, one genetic-algorithm population
 * per batch. runBatches cuts the notes into batches that never split a chord group at their end.
 * It carries the last three genes of each batch's best chromosome forward as fixed genes for the
 * next batch, and hands each batch to a callback. ConversionEngine supplies that callback:
 * reportBest turns the best chromosome into PlacedNote columns for the report. The optional
 * checkpoint can stop the run between or inside batches.
 */
#include "search/BatchSearch.h"

#include <algorithm>

#include "music/Instrument.h"
#include "search/Population.h"
#include "search/WorkerCheckpoint.h"

namespace quarvel {

// Returns the rest of the notes when fewer than batchSize + 1 remain past start. Otherwise it
// extends the batch while the next note shares the last note's chordGroup. For example, with 20
// notes, start 0, size 8 and notes 7 to 9 in one group, it returns 10.
int batchSizeAt(const MIDINote* notes, int numNotes, int start, int batchSize) {
    if (start + batchSize > numNotes - 1) return numNotes - start;
    const int last = start + batchSize - 1;
    int extra = 0;
    while (last + extra + 1 < numNotes && notes[last + extra + 1].chordGroup == notes[last].chordGroup) ++extra;
    return batchSize + extra;
}

float noteLength(long startTick, long endTick, int timeDivision) {
    if (timeDivision <= 0) return 0.0f;
    // The MIDI division counts ticks per quarter note, so the result is in whole notes: with a
    // division of 480, 480 ticks give 0.25. A division of zero or less gives 0.
    return static_cast<float>(static_cast<double>(endTick - startTick) / (4.0 * timeDivision));
}

ChordCall chordCallFor(const MIDINote* notes, int count, int k) {
    const bool sameAsBefore = k > 0 && notes[k].chordGroup == notes[k - 1].chordGroup;
    const bool sameAsAfter = k < count - 1 && notes[k].chordGroup == notes[k + 1].chordGroup;
    // A note alone in its group ends a chord. The first note of a multi-note group after the start
    // gives EndThenBeginChord, and every other member gives BeginChord. For groups A, A, B this
    // yields BeginChord, BeginChord, EndChord.
    if (!sameAsBefore && !sameAsAfter) return ChordCall::EndChord;
    return k > 0 && !sameAsBefore ? ChordCall::EndThenBeginChord : ChordCall::BeginChord;
}

BatchSearch::BatchSearch(const ConversionInput& in, ConversionReport& out, RandomSource& source,
                         WorkerCheckpoint* check)
    : input(in), report(out), random(source), checkpoint(check) {}

int BatchSearch::getBatchSize(int start) const {
    return batchSizeAt(input.notes, input.numNotes, start, batchSize);
}

bool BatchSearch::setGAVariables(Population& population) const {
    const GAOptions& o = input.options;
    population.setThreeFingerRule(o.threeFingerRule);
    population.setAboveTwelveRule(o.aboveTwelveRule);
    population.setAdaptiveMutation(o.adaptiveMutation);
    // Priority is no elitism, then absolute, then complete; if none is chosen the settings are
    // refused.
    if (o.noElitism) {
        population.setElitismFactor(1);
    } else if (o.absoluteElitism) {
        // A factor below 1 would divide the mating pool by zero: the settings are not usable.
        if (o.elitismFactor < 1) return false;
        population.setElitismFactor(o.elitismFactor);
    } else if (o.completeElitism) {
        // Half the population less one, so 100 individuals give 49.
        population.setElitismFactor(population.getNumIndividuals() / 2 - 1);
    } else {
        return false;
    }
    return true;
}

float BatchSearch::calculateNoteLength(long startTick, long endTick) const {
    return noteLength(startTick, endTick, input.timeDivision);
}

void BatchSearch::setSearchSize(int individuals, int generations) {
    populationSize = individuals;
    numGenerations = generations;
}

bool BatchSearch::proceed() {
    return checkpoint == nullptr || checkpoint->proceed();
}

BatchSearch::RunEnd BatchSearch::runBatches(int startFret, int& placed, int& outOfRange, int& numBatches,
                                            const BatchHandler& onBatch) {
    Instrument* instrument = input.instrument;
    // A start fret beyond the neck would leave the carried genes at fret 0: take the last fret.
    const int fret = std::max(0, std::min(startFret, instrument->getNumFrets()));
    // Three fixed genes give the first batch a starting context at the clamped fret.
    Gene g1(instrument, 0, fret, false, false), g2 = g1, g3 = g1;
    g1.setFixed(true);
    g2.setFixed(true);
    g3.setFixed(true);
    // The out-of-range count and batch count are reset here, but placed is added to and must be
    // set by the caller.
    outOfRange = 0;
    numBatches = 0;
    int start = 0;
    while (start < input.numNotes) {
        if (!proceed()) return RunEnd::Stopped;
        const int size = getBatchSize(start);
        // Population keeps a pointer into batchNotes, which is valid only for this iteration
        // because the next batch reassigns it.
        batchNotes.assign(input.notes + start, input.notes + start + size);
        start += size;
        ++numBatches;
        Population population(populationSize, size, batchNotes.data(), instrument, g1, g2, g3, input.convertOutOfRange,
                              random, checkpoint);
        // The count is cumulative, so the constructor's evaluations are added here and only the
        // GA's increase is added after startGA.
        evaluations += population.getNumEvaluations();
        if (population.wasStopped()) return RunEnd::Stopped;
        outOfRange += population.getNumImpossible();
        // The count is summed across batches, so the threshold applies to the whole track, not to
        // one batch.
        if (outOfRange > input.outOfRangeThreshold) return RunEnd::OutOfRange;
        if (!setGAVariables(population)) return RunEnd::Elitism;
        const long long before = population.getNumEvaluations();
        const bool finished = population.startGA(numGenerations);
        evaluations += population.getNumEvaluations() - before;
        if (!finished) return RunEnd::Stopped;
        const Chromosome& best = population.bestIndividualRef();
        // After the last batch there is nothing to carry, so the genes are left unchanged.
        if (start < input.numNotes) {
            g1 = best.getGene(size - 1);
            g2 = best.getGene(size - 2);
            g3 = best.getGene(size - 3);
            g1.setFixed(true);
            g2.setFixed(true);
            g3.setFixed(true);
        }
        onBatch(population, batchNotes.data(), size);
        placed += size;
        report.setGaugeValue(placed);
    }
    return RunEnd::Completed;
}

PlacedNote BatchSearch::placedNote(const MIDINote* notes, int count, int k, int string, int fret, bool converted,
                                   bool impossible) const {
    const MIDINote& note = notes[k];
    PlacedNote placed;
    // The chord call is judged only within this batch; batchSizeAt keeps a chord group whole at
    // the batch end.
    placed.call = chordCallFor(notes, count, k);
    placed.string = string;
    placed.fret = fret;
    placed.length = calculateNoteLength(note.startTick, note.endTick);
    placed.converted = converted;
    placed.velocity = static_cast<unsigned>(note.velocity);
    placed.startTick = note.startTick;
    placed.endTick = note.endTick;
    placed.impossible = impossible;
    return placed;
}

const Chromosome& BatchSearch::reportBest(const Population& population, const MIDINote* batch) {
    const Chromosome& best = population.bestIndividualRef();
    // Rebuilt for each batch with one column per gene, in gene order.
    columns.clear();
    for (int k = 0; k < best.getNumNotes(); ++k) {
        const Gene& gene = best.geneData()[k];
        columns.push_back(placedNote(batch, best.getNumNotes(), k, gene.getStringNum(), gene.getFretNum(),
                                     gene.isConverted(), gene.isImpossible()));
    }
    report.addColumns(columns);
    return best;
}

// ---------------------------------------------------------------- normal conversion

ConversionEngine::ConversionEngine(const ConversionInput& in, ConversionReport& out, RandomSource& source,
                                   WorkerCheckpoint* check)
    : BatchSearch(in, out, source, check) {}

bool ConversionEngine::run() {
    // Clears the tab and sets the gauge range to the note count before any batch runs, so the
    // gauge can reach numNotes.
    report.clearTab();
    report.setGaugeRange(input.numNotes);
    report.setGaugeValue(0);
    int placed = 0, outOfRange = 0, numBatches = 0;
    const RunEnd end = runBatches(input.initialFret, placed, outOfRange, numBatches,
                                  [this](const Population& population, const MIDINote* batch, int) {
                                      displayResults(population, batch);
                                  });
    ConversionOutcome outcome;
    switch (end) {
    case RunEnd::Stopped:
        // A stopped run returns without calling finished, so no outcome is reported.
        return false;
    case RunEnd::OutOfRange:
        // Besides the error code, the tab is marked impossible, and the batches already reported
        // stay in it.
        report.setTabState(STATE_IMPOSSIBLE);
        outcome.code = GA_ERROR_OUT_OF_RANGE;
        break;
    case RunEnd::Elitism:
        outcome.code = GA_ERROR_ELITISM;
        break;
    case RunEnd::Completed:
        outcome.code = GA_SUCCESS;
        break;
    }
    report.finished(outcome);
    return true;
}

void ConversionEngine::displayResults(const Population& population, const MIDINote* batch) {
    // The returned chromosome is not needed here; reporting its columns is the whole effect.
    reportBest(population, batch);
}

} // namespace quarvel
