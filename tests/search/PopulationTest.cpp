/*
 * Checks Population against a written-out generation step and against exact numbers for its
 * tournament odds, elitist pool, elitism split and evaluation counts. The equivalence test gives
 * each side its own RandomSource with the same seed. Both sides must then draw in the same order
 * for the results to match. After 40 generations the next draw must also be equal, so both must
 * have taken the same number of draws. The last test shows that an odd population size ends the
 * process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "SearchFixtures.h"
#include "platform/RandomSource.h"
#include "search/Population.h"

using namespace quarvel::test;

namespace {

// Builds a fixed gene on string 0 at the given fret. The tests pass three of these to Population
// as the carried genes.
Gene carriedGene(Instrument* instrument, int fret) {
    Gene gene(instrument, 0, fret, false, false);
    gene.setFixed(true);
    return gene;
}

// The generation step written out plainly: chromosome copies into the mating pool, repeated
// scans for the best individuals, new children. The population must give the same results.
class ReferencePopulation {
public:
    // Builds and evaluates each individual from the same carried gene given three times. The order
    // of construction fixes the order of random draws, and the comparison depends on it. The
    // adaptive and above-twelve settings are applied only after these first evaluations, just as
    // the test sets them on Population after its constructor.
    ReferencePopulation(int size, std::vector<MIDINote>& notes, Instrument* instrument, Gene g, quarvel::RandomSource& random,
                        int factor, bool adaptive, bool aboveTwelve)
        : random_(random), factor_(factor) {
        for (int k = 0; k < size; ++k) {
            individuals_.emplace_back(static_cast<int>(notes.size()), notes.data(), instrument, g, g, g, false, random);
            individuals_.back().evaluate();
        }
        best_ = Chromosome(static_cast<int>(notes.size()), notes.data(), instrument, g, g, g, false, random);
        // An INT_MAX fitness makes the first generation's best always replace this placeholder.
        best_.setFitness(INT_MAX);
        for (Chromosome& c : individuals_) {
            c.setAdaptiveMutation(adaptive);
            c.setAboveTwelveRule(aboveTwelve);
        }
    }

    void step() {
        const int n = static_cast<int>(individuals_.size());
        const int half = n / 2;
        random_.reseed();
        std::vector<Chromosome> pool;
        // The first half/factor pool slots are filled by tournament and the rest by elitist scans.
        // With 20 individuals (half 10): factor 2 gives 5 of each, factor 1 gives 10 tournaments,
        // and factor 49 gives none.
        const int tournaments = half / factor_;
        for (int t = 0; t < tournaments; ++t) {
            const int a = random_.below(n);
            int b = random_.below(n);
            while (b == a) b = random_.below(n);
            const double fa = individuals_[a].getFitness(), fb = individuals_[b].getFitness();
            // p equals fb/(fa+fb), the chance that a wins, so the lower (better) fitness wins more
            // often. For fa 10 and fb 30, p is 0.75. r takes the values 0.00 to 0.99, so a wins
            // for 76 of the 100 values.
            const double p = 1 - fa / (fa + fb);
            const double r = random_.below(100) / 100.0;
            pool.push_back(p >= r ? individuals_[a] : individuals_[b]);
        }
        for (int t = tournaments; t < half; ++t) {
            const int k = lowest();
            individuals_[k].setFitness(INT_MAX);
            pool.push_back(individuals_[k]);
        }
        const int genes = individuals_[0].getNumNotes();
        // Each pair of distinct pool slots fills positions 2k and 2k+1, which is why the
        // population size has to be even. Crossover happens when r <= 0.95, which is 96 of the 100
        // values of r. The two cut points are distinct gene indices, and the two children differ
        // only in the last constructor argument.
        for (int k = 0; k < half; ++k) {
            const int a = random_.below(half);
            int b = random_.below(half);
            while (b == a) b = random_.below(half);
            const double r = random_.below(100) / 100.0;
            if (0.95 >= r) {
                const int cut1 = random_.below(genes);
                int cut2 = random_.below(genes);
                while (cut2 == cut1) cut2 = random_.below(genes);
                individuals_[2 * k] = Chromosome(pool[a], pool[b], cut1, cut2, false);
                individuals_[2 * k + 1] = Chromosome(pool[a], pool[b], cut1, cut2, true);
            } else {
                individuals_[2 * k] = pool[a];
                individuals_[2 * k + 1] = pool[b];
            }
        }
        for (Chromosome& c : individuals_) c.evaluate();
        double sum = 0;
        for (Chromosome& c : individuals_) sum += c.getFitness();
        const double average = sum / n;
        for (Chromosome& c : individuals_) c.mutation(average, random_);
        for (Chromosome& c : individuals_) c.evaluate();
        const Chromosome current = individuals_[lowest()].transformedEquivalent();
        // Replacement needs a strictly lower fitness, so the best fitness never rises between
        // generations.
        if (current.getFitness() < best_.getFitness()) best_ = current;
    }

    const Chromosome& best() const { return best_; }

private:
    // Returns the first index holding the lowest fitness. The strict comparison is what gives the
    // lower-index-first tie rule.
    int lowest() const {
        int index = 0;
        for (int k = 1; k < static_cast<int>(individuals_.size()); ++k)
            if (individuals_[k].getFitness() < individuals_[index].getFitness()) index = k;
        return index;
    }

    quarvel::RandomSource& random_;
    int factor_;
    std::vector<Chromosome> individuals_;
    Chromosome best_;
};

} // namespace

TEST(Population, GivesTheResultsOfThePlainGenerationStep) {
    auto guitar = standardGuitar();
    struct Config { int factor; bool adaptive; bool aboveTwelve; unsigned seed; };
    // Factor 49 with 20 individuals gives zero tournaments, so that configuration tests the purely
    // elitist path.
    const Config configs[] = {{1, false, false, 11}, {2, true, true, 12}, {49, true, false, 13}, {10, false, true, 14}};
    for (const Config& config : configs) {
        SCOPED_TRACE(config.factor);
        const std::vector<MIDINote> track = randomTrack(config.seed, 7);
        // Each side gets its own copy of the notes, so neither side sees changes the other makes.
        std::vector<MIDINote> notesA = track, notesB = track;
        quarvel::RandomSource randomA(config.seed), randomB(config.seed);
        Population population(20, 7, notesA.data(), guitar.get(), carriedGene(guitar.get(), 5), carriedGene(guitar.get(), 5),
                              carriedGene(guitar.get(), 5), false, randomA);
        population.setAdaptiveMutation(config.adaptive);
        population.setAboveTwelveRule(config.aboveTwelve);
        population.setElitismFactor(config.factor);
        ReferencePopulation reference(20, notesB, guitar.get(), carriedGene(guitar.get(), 5), randomB, config.factor,
                                      config.adaptive, config.aboveTwelve);
        for (int generation = 0; generation < 40; ++generation) {
            population.stepGA();
            reference.step();
            const Chromosome best = population.getBestIndividual();
            ASSERT_EQ(best.getFitness(), reference.best().getFitness()) << generation;
            ASSERT_EQ(best.getNumNotes(), reference.best().getNumNotes());
            for (int i = 0; i < best.getNumNotes(); ++i) ASSERT_EQ(best.getGene(i).getCode(), reference.best().getGene(i).getCode());
        }
        EXPECT_EQ(randomA.next(), randomB.next());   // the same number of draws were taken
    }
}

TEST(Population, TournamentOdds) {
    struct Case { int fa, fb, wins; };
    // These are worked values of p = fb/(fa+fb) against r = 0..99. For 30 vs 10, p is 0.25, so r
    // 0..25 gives 26 wins. For 10 vs 10, p is 0.5, giving 51 wins. For 1 vs 1000, p is above 0.99,
    // so the first wins all 100.
    const Case cases[] = {{10, 30, 76}, {30, 10, 26}, {10, 10, 51}, {1, 1000, 100}};
    for (const Case& c : cases) {
        int wins = 0;
        for (int r = 0; r < 100; ++r) wins += Population::firstWinsTournament(c.fa, c.fb, r) ? 1 : 0;
        EXPECT_EQ(wins, c.wins) << c.fa << " vs " << c.fb;
    }
}

TEST(Population, ElitistPoolTakesTheBestInOrderLowerIndexFirst) {
    auto guitar = standardGuitar();
    quarvel::RandomSource random(21);
    std::vector<MIDINote> notes = randomTrack(21, 6);
    Population population(100, 6, notes.data(), guitar.get(), carriedGene(guitar.get(), 12), carriedGene(guitar.get(), 12),
                          carriedGene(guitar.get(), 12), false, random);
    // Two equal best individuals: the lower index first.
    Chromosome best = population.individualAt(40);
    best.setFitness(0);
    population.setChromosomeAt(best, 70);
    population.setChromosomeAt(best, 30);
    population.setChromosomeAt(best, 200);   // outside: ignored
    std::vector<int> order(100);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return population.individualAt(x).getFitness() < population.individualAt(y).getFitness();
    });
    // 50/60 is 0 in integer division, so all 50 pool slots come from elitist scans. Each chosen
    // individual is left at INT_MAX fitness.
    population.setElitismFactor(60);   // no tournament: the 50 best
    population.selection();
    for (int t = 0; t < 50; ++t) EXPECT_EQ(population.matingPoolAt(t), order[static_cast<std::size_t>(t)]) << t;
    EXPECT_EQ(order[0], 30);
    EXPECT_EQ(order[1], 70);
    for (int t = 0; t < 50; ++t) EXPECT_EQ(population.individualAt(order[static_cast<std::size_t>(t)]).getFitness(), INT_MAX);

    Population marks(100, 6, notes.data(), guitar.get(), carriedGene(guitar.get(), 12), carriedGene(guitar.get(), 12),
                     carriedGene(guitar.get(), 12), false, random);
    marks.setChromosomeAt(best, 70);
    marks.setChromosomeAt(best, 30);
    EXPECT_EQ(marks.getCurrentBestIndividual().getNumNotes(), 6);   // without the carried genes
    // Only the lower index of the tie (30) is marked. The returned copy carries the marked INT_MAX
    // fitness, and index 70 keeps its 0.
    const Chromosome first = marks.markBestIndividual();
    EXPECT_EQ(first.getFitness(), INT_MAX);
    EXPECT_EQ(marks.individualAt(30).getFitness(), INT_MAX);
    EXPECT_EQ(marks.individualAt(70).getFitness(), 0);
}

TEST(Population, ElitismFactorSplitsThePool) {
    struct Case { int factor, tournaments; };
    // Tournaments equal (100/2)/factor in integer division, so factor 3 gives 16. Factor 0
    // expecting 50 means getElitismFactor reports 1 after a 0 is set, because 50/f is 50 only when
    // f is 1.
    const Case cases[] = {{1, 50}, {2, 25}, {3, 16}, {5, 10}, {10, 5}, {49, 1}, {0, 50}};
    auto guitar = standardGuitar();
    std::vector<MIDINote> notes = randomTrack(22, 5);
    for (const Case& c : cases) {
        quarvel::RandomSource random(22);
        Population population(100, 5, notes.data(), guitar.get(), carriedGene(guitar.get(), 0), carriedGene(guitar.get(), 0),
                              carriedGene(guitar.get(), 0), false, random);
        population.setElitismFactor(c.factor);
        EXPECT_EQ((population.getNumIndividuals() / 2) / population.getElitismFactor(), c.tournaments);
    }
}

TEST(Population, BestNeverGetsWorseAndCountsImpossibleNotes) {
    auto guitar = standardGuitar();
    quarvel::RandomSource random(23);
    // Pitches 30 and 99 lie outside the standard guitar's 40 to 86, which is 64 plus 22 frets.
    std::vector<MIDINote> notes = melody({62, 30, 67, 99, 64});   // two notes out of range
    Population population(100, 5, notes.data(), guitar.get(), carriedGene(guitar.get(), 12), carriedGene(guitar.get(), 12),
                          carriedGene(guitar.get(), 12), false, random);
    EXPECT_EQ(population.getNumImpossible(), 2);
    // Before any step the best is still the INT_MAX placeholder and the average reads 0.
    EXPECT_EQ(population.getBestIndividual().getFitness(), INT_MAX);
    EXPECT_DOUBLE_EQ(population.getAverageFitness(), 0.0);
    int previous = INT_MAX;
    for (int generation = 0; generation < 60; ++generation) {
        population.stepGA();
        const int now = population.getBestIndividual().getFitness();
        EXPECT_LE(now, previous);
        previous = now;
    }
    EXPECT_EQ(population.getBestIndividual().getNumNotes(), 5);
    // 100 evaluations happen at construction, then two passes of 100 in each of the 60
    // generations.
    EXPECT_EQ(population.getNumEvaluations(), 100 + 60 * 200);
}

// A size of 101 cannot be split into child pairs. The constructor ends the process with exit code
// 0, which EXPECT_EXIT checks in a child process.
TEST(PopulationDeathTest, OddSizeEndsTheProcess) {
    auto guitar = standardGuitar();
    std::vector<MIDINote> notes = melody({60, 62, 64, 65, 67});
    EXPECT_EXIT(
        {
            quarvel::RandomSource random(1);
            Population population(101, 5, notes.data(), guitar.get(), carriedGene(guitar.get(), 0), carriedGene(guitar.get(), 0),
                                  carriedGene(guitar.get(), 0), false, random);
        },
        ::testing::ExitedWithCode(0), "");
}
