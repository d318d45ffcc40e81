/*
 * Runs seeded random batches through Population on three instruments. It checks that every result
 * plays its notes, stays on the neck, moves converted notes only by octaves, and keeps chord notes
 * on separate strings. It also checks that the result's reported cost is exactly its placement
 * cost and is never below the exhaustive optimum. A second test checks that trackOptimum agrees
 * with exhaustive search on short tracks.
 */
#include <gtest/gtest.h>

#include <random>

#include "SearchFixtures.h"
#include "platform/RandomSource.h"
#include "search/BatchSearch.h"
#include "search/PlacementOptimum.h"
#include "search/Population.h"

using namespace quarvel;
using namespace quarvel::test;

// Many seeded random batches through the whole algorithm: every placement is playable and
// consistent, and no result beats the exact optimum of its batch.
TEST(SearchProperties, BatchResultsArePlayableConsistentAndNeverBelowTheOptimum) {
    // The list is built in a lambda because a vector of unique_ptr cannot be initialised from a
    // brace list, which would need copies.
    const std::vector<std::unique_ptr<Instrument>> instruments = [] {
        std::vector<std::unique_ptr<Instrument>> list;
        list.push_back(standardGuitar());
        list.push_back(makeGuitar({28, 33, 38, 43}, 24));                 // bass
        list.push_back(makeGuitar({35, 40, 45, 50, 55, 59, 64}, 24));     // seven strings
        return list;
    }();
    int compared = 0;
    for (unsigned seed = 0; seed < 36; ++seed) {
        SCOPED_TRACE(seed);
        // seed % 3 chooses the instrument, so each instrument gets 12 of the 36 seeds.
        Instrument* instrument = instruments[seed % instruments.size()].get();
        std::mt19937 gen(seed);
        // 30..96 reaches past every instrument here, so some notes are impossible or need
        // conversion.
        std::vector<MIDINote> track = randomTrack(seed, 12, 30, 96);   // some notes out of range
        const int size = batchSizeAt(track.data(), static_cast<int>(track.size()), 0, 5);
        std::vector<MIDINote> batch(track.begin(), track.begin() + size);
        const std::vector<MIDINote> original = batch;
        Gene carried[3];
        for (Gene& g : carried) {
            // Carried genes sit on string 0 or 1 at fret 0 to 19 and are fixed. Population
            // receives them in reverse order, while row and the exhaustive search take them in
            // array order.
            g = Gene(instrument, static_cast<int>(gen() % 2), static_cast<int>(gen() % 20), false, false);
            g.setFixed(true);
        }
        // This uses the same seed % 3 as the instrument choice. Conversion is therefore off
        // exactly on the standard guitar and on for the bass and the seven-string.
        const bool convert = seed % 3 != 0;
        const bool aboveTwelve = seed % 2 == 0;
        RandomSource random(seed);
        Population population(40, size, batch.data(), instrument, carried[2], carried[1], carried[0], convert, random);
        population.setAboveTwelveRule(aboveTwelve);
        population.setAdaptiveMutation(seed % 4 < 2);
        population.setElitismFactor(1 + static_cast<int>(seed % 5));
        population.startGA(60);
        const Chromosome best = population.getBestIndividual();
        ASSERT_EQ(best.getNumNotes(), size);

        std::vector<Gene> row(carried, carried + 3);
        int impossible = 0;
        for (int n = 0; n < size; ++n) {
            const Gene gene = best.getGene(n);
            row.push_back(gene);
            const MIDINote& note = batch[static_cast<std::size_t>(n)];
            // Population rewrites batch in place. A pitch changes only on converted notes, and
            // only by whole octaves.
            EXPECT_EQ(note.converted, note.pitch != original[static_cast<std::size_t>(n)].pitch);
            EXPECT_EQ((note.pitch - original[static_cast<std::size_t>(n)].pitch) % 12, 0);
            if (gene.isImpossible()) {
                ++impossible;
                continue;
            }
            EXPECT_EQ(instrument->getIndividualTuning(gene.getStringNum()) + gene.getFretNum(), note.pitch);
            EXPECT_LE(gene.getFretNum(), instrument->getNumFrets());
            EXPECT_LT(gene.getStringNum(), instrument->getNumStrings());
            EXPECT_EQ(gene.isConverted(), note.converted);
            // Walks back over the earlier notes of the same chord group, which are contiguous. Any
            // two playable notes there must use different strings.
            for (int m = n - 1; m >= 0 && batch[static_cast<std::size_t>(m)].chordGroup == note.chordGroup; --m) {
                if (!best.getGene(m).isImpossible()) {
                    EXPECT_NE(best.getGene(m).getStringNum(), gene.getStringNum());
                }
            }
        }
        EXPECT_EQ(impossible, population.getNumImpossible());
        // The reported fitness is the cost of the carried genes and the result together.
        EXPECT_EQ(best.getFitness(), placementCost(row.data(), static_cast<int>(row.size()), aboveTwelve));
        // The exact optimum is compared only for fully playable batches. At least 12 of the 36
        // seeds must reach this comparison for the test to mean anything.
        if (impossible == 0) {
            const int optimum = exhaustiveBatchOptimum(carried, batch.data(), size, instrument, aboveTwelve);
            EXPECT_GE(best.getFitness(), optimum);
            ++compared;
        }
    }
    EXPECT_GE(compared, 12);
}

TEST(SearchProperties, TrackOptimumAgreesWithExhaustiveSearchOnShortTracks) {
    auto guitar = standardGuitar();
    for (unsigned seed = 100; seed < 110; ++seed) {
        std::vector<MIDINote> notes = randomTrack(seed, 7, 45, 80);
        for (bool aboveTwelve : {false, true}) {
            // Both searches start from the same unfixed gene on string 0 at fret 5.
            const Gene start(guitar.get(), 0, 5, false, false);
            const Gene carried[3] = {start, start, start};
            EXPECT_EQ(trackOptimum(notes.data(), 7, guitar.get(), 5, aboveTwelve),
                      exhaustiveBatchOptimum(carried, notes.data(), 7, guitar.get(), aboveTwelve));
        }
    }
}
