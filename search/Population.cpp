/*
 * Runs the genetic algorithm of one batch over two chromosome vectors of equal size. genesis
 * builds and evaluates the first generation. Each stepGA then selects parents into a mating pool
 * of indices, writes the children into the spare buffer and swaps it in, evaluates them, mutates,
 * re-evaluates only the changed chromosomes and keeps the best chromosome seen. An optional
 * checkpoint is asked before every generation, and also before each chromosome when chromosomes
 * have 64 or more genes. Once the checkpoint refuses, the stopped flag stays set and every later
 * check fails at once.
 */
#include "search/Population.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/RandomSource.h"
#include "search/WorkerCheckpoint.h"

namespace {
// From this many genes on, one chromosome is enough work to check for pause and stop
// between chromosomes as well as between generations.
constexpr int kGenesPerCheckedChromosome = 64;
} // namespace

// Leaves everything empty; genesis() must run before any step, because the other methods read
// individuals[0].
Population::Population(quarvel::RandomSource& source) : random(&source) {}

Population::Population(int size, int numNotes, MIDINote* notes, Instrument* instrument, Gene g1, Gene g2,
                       Gene g3, bool convert, quarvel::RandomSource& source,
                       quarvel::WorkerCheckpoint* check)
    : random(&source), checkpoint(check) {
    if (size % 2 != 0) std::exit(0);
    hasFixedGenes = g1.getFixed();
    averageFitness = 0.0;
    elitismFactor = 1;
    numIndividuals = size;
    // Half the population: the first half/elitismFactor entries come from tournaments, and
    // markElite fills the rest.
    matingPool.assign(static_cast<std::size_t>(size / 2), 0);
    genesis(numNotes, notes, instrument, g1, g2, g3, convert);
}

bool Population::checkpointPasses() {
    // The flag stays set, so after a refusal the checkpoint is not asked again.
    if (stopped) return false;
    if (checkpoint && !checkpoint->proceed()) stopped = true;
    return !stopped;
}

bool Population::perChromosomeChecks() const {
    // Reads the gene count from the first chromosome, so it is false until genesis has built one.
    return checkpoint && !individuals.empty() && individuals[0].getNumNotes() >= kGenesPerCheckedChromosome;
}

void Population::genesis(int numNotes, MIDINote* notes, Instrument* instrument, Gene g1, Gene g2, Gene g3,
                         bool convert) {
    individuals.clear();
    individuals.reserve(static_cast<std::size_t>(numIndividuals));
    for (int k = 0; k < numIndividuals; ++k) {
        // The first chromosome is always built. A refusal before a later one leaves fewer than
        // numIndividuals chromosomes, and no bestIndividual or second buffer.
        if (k > 0 && !checkpointPasses()) return;
        individuals.emplace_back(numNotes, notes, instrument, g1, g2, g3, convert, *random);
        individuals.back().evaluate();
        ++evaluations;
    }
    bestIndividual = Chromosome(numNotes, notes, instrument, g1, g2, g3, convert, *random);
    // Starting at INT_MAX lets the first generation's best, at any lower fitness, replace it in
    // stepGA.
    bestIndividual.setFitness(INT_MAX);
    // Copying the first generation gives reproduction() a buffer of the same size whose
    // chromosomes already hold gene arrays of the right length to overwrite.
    nextGeneration = individuals;   // the second buffer, allocated once
}

bool Population::startGA(int generations) {
    for (int i = 0; i < generations; ++i) {
        if (!checkpointPasses()) return false;
        stepGA();
    }
    return !stopped;
}

void Population::stepGA() {
    // Decided once per step from the gene count, which does not change between generations.
    const bool check = perChromosomeChecks();
    // Selection must see the fitnesses of the last evaluation. Reproduction then replaces the
    // whole generation, so every child is evaluated below.
    selection();
    reproduction();
    for (Chromosome& c : individuals) {
        // A refusal here leaves the new generation partly evaluated and skips the mutation and the
        // best update.
        if (check && !checkpointPasses()) return;
        c.evaluate();
    }
    evaluations += numIndividuals;
    calculateAverageFitness();
    mutated.resize(individuals.size());
    for (std::size_t k = 0; k < individuals.size(); ++k) {
        if (check && !checkpointPasses()) return;
        // Each chromosome mutates against this generation's average fitness and reports whether it
        // changed; the next loop uses that report.
        mutated[k] = individuals[k].mutation(averageFitness, *random);
    }
    // The evaluation after the mutation: a chromosome that no mutation touched (most of
    // them, at these rates) keeps the fitness just computed, so only the others are costed.
    for (std::size_t k = 0; k < individuals.size(); ++k) {
        if (check && !checkpointPasses()) return;
        if (mutated[k]) individuals[k].evaluate();
    }
    evaluations += numIndividuals;
    const int best = bestIndex();
    const Chromosome& current = individuals[static_cast<std::size_t>(best)];
    // Strictly lower, so on a tie the earlier best is kept.
    if (current.getFitness() < bestIndividual.getFitness()) {
        if (hasFixedGenes)
            bestIndividual.assignTransformedEquivalent(current);
        else
            bestIndividual = current;
    }
}

int Population::bestIndex() const {
    int index = 0;
    int lowest = INT_MAX;
    for (int k = 0; k < numIndividuals; ++k) {
        const int f = individuals[static_cast<std::size_t>(k)].getFitness();
        // The strict < keeps the lowest index among equal fitnesses. If every fitness is INT_MAX,
        // nothing beats the start value and index 0 is returned.
        if (f < lowest) {
            lowest = f;
            index = k;
        }
    }
    return index;
}

void Population::selection() {
    srand2(*random);
    const int half = numIndividuals / 2;
    // For example, 100 individuals with factor 4 give half 50: 12 tournaments fill pool entries 0
    // to 11, and markElite fills the other 38 with the best. Factor 1 gives 50 tournaments and no
    // elite.
    const int tournaments = half / elitismFactor;
    for (int t = 0; t < tournaments; ++t) {
        const int a = random->below(numIndividuals);
        int b = random->below(numIndividuals);
        while (b == a) b = random->below(numIndividuals);
        const int fa = individuals[static_cast<std::size_t>(a)].getFitness();
        const int fb = individuals[static_cast<std::size_t>(b)].getFitness();
        // A draw from 0 to 99 decides the tournament, weighted toward the lower fitness.
        matingPool[static_cast<std::size_t>(t)] = firstWinsTournament(fa, fb, random->below(100)) ? a : b;
    }
    markElite(tournaments, half - tournaments);
}

bool Population::firstWinsTournament(int fa, int fb, int r) {
    // Doubles keep fa + fb from overflowing int. For example, fa 20 and fb 80 give 1 - 20/100 =
    // 0.8, so the first wins for draws 0 to 80, 81 of 100. When both are 0 the quotient is NaN,
    // the comparison fails and the second wins.
    const double a = fa, b = fb;
    return 1.0 - a / (a + b) >= r / 100.0;
}

// The rest of the pool takes the best individuals in order of fitness, the lower index first
// on ties, each marked with INT_MAX: the order that repeated markBestIndividual() calls give,
// found by one sort.
void Population::markElite(int first, int count) {
    // Factor 1 makes count 0, so the pool holds only tournament winners.
    if (count <= 0) return;
    eliteOrder.resize(static_cast<std::size_t>(numIndividuals));
    for (int k = 0; k < numIndividuals; ++k) eliteOrder[static_cast<std::size_t>(k)] = k;
    auto byFitness = [this](int x, int y) {
        const int fx = individuals[static_cast<std::size_t>(x)].getFitness();
        const int fy = individuals[static_cast<std::size_t>(y)].getFitness();
        return fx != fy ? fx < fy : x < y;
    };
    // The order is total (ties go by index), so selecting the first count and sorting them
    // gives exactly what sorting everything would.
    std::nth_element(eliteOrder.begin(), eliteOrder.begin() + (count - 1), eliteOrder.end(), byFitness);
    std::sort(eliteOrder.begin(), eliteOrder.begin() + count, byFitness);
    if (individuals[static_cast<std::size_t>(eliteOrder[static_cast<std::size_t>(count - 1)])].getFitness() == INT_MAX) {
        // Unevaluated individuals among the elite: the scan's own tie rule (index 0) applies.
        for (int t = first; t < first + count; ++t) {
            // Each scan takes the lowest remaining fitness and marks it INT_MAX, so the next scan
            // moves on. Once only INT_MAX remains, index 0 comes back each time and fills the rest
            // of the pool.
            const int k = bestIndex();
            individuals[static_cast<std::size_t>(k)].setFitness(INT_MAX);
            matingPool[static_cast<std::size_t>(t)] = k;
        }
        return;
    }
    for (int j = 0; j < count; ++j) {
        const int k = eliteOrder[static_cast<std::size_t>(j)];
        // The mark comes after the tournaments, so the tournaments compared real fitnesses. The
        // mark stays only in this generation, which reproduction() replaces.
        individuals[static_cast<std::size_t>(k)].setFitness(INT_MAX);
        matingPool[static_cast<std::size_t>(first + j)] = k;
    }
}

Chromosome Population::markBestIndividual() {
    const int k = bestIndex();
    // Marks the best so that a later call finds the next best, and returns a copy that carries the
    // INT_MAX mark.
    individuals[static_cast<std::size_t>(k)].setFitness(INT_MAX);
    return individuals[static_cast<std::size_t>(k)];
}

Chromosome Population::getCurrentBestIndividual() const {
    const Chromosome& best = individuals[static_cast<std::size_t>(bestIndex())];
    return hasFixedGenes ? best.transformedEquivalent() : best;
}

void Population::reproduction() {
    const int half = numIndividuals / 2;
    // Reads the first chromosome, so genesis must have built at least one.
    const int geneCount = individuals[0].getNumNotes();
    const bool check = perChromosomeChecks();
    for (int k = 0; k < half; ++k) {
        // A refusal here returns before the swap. The old generation stays current while the spare
        // buffer is partly overwritten.
        if (check && !checkpointPasses()) return;
        const int a = random->below(half);
        int b = random->below(half);
        while (b == a && half > 1) b = random->below(half);
        // These references into the current generation stay valid because children are written
        // only into nextGeneration.
        const Chromosome& parentA = individuals[static_cast<std::size_t>(matingPool[static_cast<std::size_t>(a)])];
        const Chromosome& parentB = individuals[static_cast<std::size_t>(matingPool[static_cast<std::size_t>(b)])];
        Chromosome& first = nextGeneration[static_cast<std::size_t>(2 * k)];
        Chromosome& second = nextGeneration[static_cast<std::size_t>(2 * k + 1)];
        const double r = random->below(100) / 100.0;
        // Draws 0 to 95 give r at most 0.95, so 96 of 100 pairs cross over. A single gene has no
        // two distinct cut points, so its chromosome is copied.
        if (0.95 >= r && geneCount > 1) {
            const int cut1 = random->below(geneCount);
            int cut2 = random->below(geneCount);
            while (cut2 == cut1) cut2 = random->below(geneCount);
            // Both children use the same two cut points and differ only by the last argument.
            first.assignCrossover(parentA, parentB, cut1, cut2, false);
            second.assignCrossover(parentA, parentB, cut1, cut2, true);
        } else {
            first = parentA;
            second = parentB;
        }
    }
    // The old generation becomes the next spare buffer; the swap copies no chromosome.
    individuals.swap(nextGeneration);
}

void Population::calculateAverageFitness() {
    double sum = 0.0;
    // A double sum avoids int overflow when many fitnesses are large.
    for (const Chromosome& c : individuals) sum += c.getFitness();
    averageFitness = sum / numIndividuals;
}

void Population::setThreeFingerRule(bool on) {
    for (Chromosome& c : individuals) c.setThreeFingerRule(on);
}
void Population::setAboveTwelveRule(bool on) {
    for (Chromosome& c : individuals) c.setAboveTwelveRule(on);
}
void Population::setAdaptiveMutation(bool on) {
    for (Chromosome& c : individuals) c.setAdaptiveMutation(on);
}
// The getters read the first chromosome, taking every chromosome to hold the flags the setters
// gave them; they need a built generation.
bool Population::getThreeFingerRule() const { return individuals[0].getThreeFingerRule(); }
bool Population::getAboveTwelveRule() const { return individuals[0].getAboveTwelveRule(); }
bool Population::getAdaptiveMutation() const { return individuals[0].getAdaptiveMutation(); }

void Population::setElitismFactor(int factor) {
    // A factor of 0 would divide by zero in selection(), and a negative one would make the
    // tournament count negative.
    elitismFactor = factor < 1 ? 1 : factor;
}

void Population::setChromosomeAt(const Chromosome& c, int k) {
    // An index outside the generation is ignored.
    if (k >= 0 && k < numIndividuals) individuals[static_cast<std::size_t>(k)] = c;
}
