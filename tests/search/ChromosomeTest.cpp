/*
 * Tests that Chromosome places notes on strings and frets, scores hand travel, mutates and crosses
 * over as expected, using small note lists and instruments from the fixtures. Each test builds a
 * note vector and hands its data pointer, an instrument and a RandomSource to a Chromosome. It
 * then reads genes back through getGene. Building can rewrite the notes themselves: pitch and
 * converted are checked on the vector afterwards, so the vector must outlive the chromosome. The
 * local builders differ only in what they pass for the three carried genes.
 */
#include <gtest/gtest.h>

#include "SearchFixtures.h"
#include "platform/RandomSource.h"
#include "search/Chromosome.h"

using namespace quarvel::test;

namespace {

// Default-constructed carried genes add no genes, so gene i lines up with notes[i]; the tests
// below rely on that when they check gene i against notes[i].pitch.
Chromosome build(std::vector<MIDINote>& notes, Instrument* instrument, bool convert, quarvel::RandomSource& random) {
    // The vector is taken by non-const reference because the chromosome gets its data pointer and
    // may change pitch and converted in place.
    return Chromosome(static_cast<int>(notes.size()), notes.data(), instrument, Gene(), Gene(), Gene(), convert, random);
}

// The three carried slots all get one fixed gene at string 0 and the given fret. The tests expect
// these as genes 0-2, ahead of the notes, so 5 notes give 8 genes.
Chromosome buildCarried(std::vector<MIDINote>& notes, Instrument* instrument, int fret, quarvel::RandomSource& random) {
    Gene carried(instrument, 0, fret, false, false);
    carried.setFixed(true);
    return Chromosome(static_cast<int>(notes.size()), notes.data(), instrument, carried, carried, carried, false, random);
}

// A one-string instrument places every note at fret pitch - 40: genes with chosen frets.
Chromosome withFrets(std::vector<MIDINote>& notes, std::unique_ptr<Instrument>& holder, const std::vector<int>& frets,
                     quarvel::RandomSource& random) {
    holder = makeGuitar({40}, 22);
    std::vector<int> pitches;
    // With 22 frets the single string plays 40 to 62, so pitch 100 has no placement; conversion is
    // off in build, so the gene stays impossible. Fret 7, for example, becomes pitch 47.
    for (int f : frets) pitches.push_back(f < 0 ? 100 : 40 + f);   // -1: out of range, impossible
    notes = melody(pitches);
    return build(notes, holder.get(), false, random);
}

} // namespace

TEST(ChromosomeGenesis, SingleNotesInAndOutOfRange) {
    // A string of -1 means several strings could play the note, so the case only checks that the
    // placement sounds pitchAfter.
    struct Case { int pitch; bool convert; bool impossible; int string; int fret; int pitchAfter; bool converted; };
    const Case cases[] = {
        {38, true, false, -1, -1, 50, true},   // moved up an octave, placed anywhere that plays 50
        {38, false, true, 0, 0, 38, false},
        {90, false, true, 5, 0, 90, false},
        {90, true, false, -1, -1, 78, true},
        {40, false, false, 0, 0, 40, false},   // only string 0 plays the lowest note
        {86, false, false, 5, 22, 86, false},  // only the last string at its last fret
        {87, false, true, 5, 0, 87, false},
    };
    // The standard guitar's cases show its range: 40 (string 0, fret 0) up to 86 (string 5, fret
    // 22). With conversion 38 moves up to 50 and 90 down to 78. Without it a low note stays
    // impossible on string 0 and a high one on string 5, both at fret 0.
    auto guitar = standardGuitar();
    quarvel::RandomSource random(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        std::vector<MIDINote> notes = melody({c.pitch});
        const Chromosome chromosome = build(notes, guitar.get(), c.convert, random);
        const Gene gene = chromosome.getGene(0);
        EXPECT_EQ(gene.isImpossible(), c.impossible);
        EXPECT_EQ(chromosome.getNumImpossible(), c.impossible ? 1 : 0);
        EXPECT_EQ(notes[0].pitch, c.pitchAfter);
        EXPECT_EQ(notes[0].converted, c.converted);
        EXPECT_EQ(gene.isConverted(), c.converted);
        if (c.string >= 0) {
            EXPECT_EQ(gene.getStringNum(), c.string);
            EXPECT_EQ(gene.getFretNum(), c.fret);
        } else {
            // Open-string tuning plus fret gives the sounding pitch, which must equal the
            // converted pitch.
            EXPECT_EQ(guitar->getIndividualTuning(gene.getStringNum()) + gene.getFretNum(), c.pitchAfter);
        }
    }
}

TEST(ChromosomeGenesis, OctaveConversionStopsAtTheEdgesOfThePitchByte) {
    // Tunings that a damaged tab or settings file can hold. Stepping on by octaves past the
    // pitch byte's edge would wrap it: a move by no whole octave, or a loop without end. The
    // note stays out of range instead.
    struct Case { int openNote; int frets; int pitch; int pitchAfter; int string; };
    // Traced: range 250-255 and pitch 64 climbs 64, 76, ..., 244, and 256 would leave the byte, so
    // it stops at 244. Pitch 60 climbs to 252 and sits at fret 2. Range 0-0 and pitch 61 falls to
    // 1, and -11 would leave the byte.
    const Case cases[] = {
        {250, 5, 64, 244, 0},    // 244 + 12 leaves the byte (it wrapped to 252); below the range
        {0, 0, 61, 1, 0},        // 1 - 12 leaves the byte (it wrapped for ever); above the range
        {250, 5, 60, 252, -1},   // reaches the range at 252: placed
    };
    quarvel::RandomSource random(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        auto instrument = makeGuitar({c.openNote}, c.frets);
        std::vector<MIDINote> notes = melody({c.pitch});
        const Chromosome chromosome = build(notes, instrument.get(), true, random);
        EXPECT_EQ(notes[0].pitch, c.pitchAfter);
        // The note is marked converted even where the octave steps stop short of the range and the
        // gene stays impossible.
        EXPECT_TRUE(notes[0].converted);
        const Gene gene = chromosome.getGene(0);
        EXPECT_EQ(gene.isImpossible(), c.string >= 0);
        EXPECT_EQ(chromosome.getNumImpossible(), c.string >= 0 ? 1 : 0);
        if (c.string >= 0) {
            EXPECT_EQ(gene.getStringNum(), c.string);
        } else {
            // For a placed note on the one string, the fret is the distance from the open note:
            // 252 - 250 = 2.
            EXPECT_EQ(gene.getFretNum(), c.pitchAfter - c.openNote);
        }
    }
}

TEST(ChromosomeGenesis, ChordsTakeDistinctStringsHigherFretKeepsTheString) {
    struct Case { std::vector<int> pitches; std::vector<int> strings; std::vector<int> frets; std::vector<bool> impossible; };
    // Standard tuning 40 45 50 55 59 64: 60 and 62 sit at string 3 fret 5 and string 4 fret 3, and
    // 64 and 59 both sit open on strings 5 and 4.
    const Case cases[] = {
        {{60, 62}, {3, 4}, {5, 3}, {false, false}},
        {{64, 59}, {5, 4}, {0, 0}, {false, false}},
        {{40, 64, 59}, {0, 5, 4}, {0, 0, 0}, {false, false, false}},
        // A chord note out of range is impossible on the last string, even below string 0.
        {{30, 60}, {5, 4}, {0, 1}, {true, false}},
        {{95, 60}, {5, 4}, {0, 1}, {true, false}},
    };
    auto guitar = standardGuitar();
    quarvel::RandomSource random(2);
    for (const Case& c : cases) {
        // Every note gets the same group number, so all notes of a case form one chord.
        std::vector<MIDINote> notes = notesWithGroups(c.pitches, std::vector<int>(c.pitches.size(), 1));
        const Chromosome chromosome = build(notes, guitar.get(), false, random);
        for (std::size_t i = 0; i < c.pitches.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "pitch " << c.pitches[i]);
            const Gene gene = chromosome.getGene(static_cast<int>(i));
            EXPECT_EQ(gene.getStringNum(), c.strings[i]);
            EXPECT_EQ(gene.getFretNum(), c.frets[i]);
            EXPECT_EQ(gene.isImpossible(), c.impossible[i]);
        }
    }
}

TEST(ChromosomeGenesis, FailedChordChainIsRolledBackBeforeTheNoteIsGivenUp) {
    // Two strings: 50 and 55 take strings 0 and 1 at fret 10; 60 then pushes 55 down to
    // string 0, whose 55 pushes 50 off the neck. The chain fails and is undone.
    auto instrument = makeGuitar({40, 45}, 22);
    quarvel::RandomSource random(3);
    std::vector<MIDINote> notes = notesWithGroups({50, 55, 60}, {1, 1, 1});
    const Chromosome chromosome = build(notes, instrument.get(), false, random);
    // The first two notes are back where they were before the chain started: the rollback restored
    // them, and only note 60 is given up, left on string 1.
    EXPECT_EQ(chromosome.getGene(0).getStringNum(), 0);
    EXPECT_EQ(chromosome.getGene(0).getFretNum(), 10);
    EXPECT_EQ(chromosome.getGene(1).getStringNum(), 1);
    EXPECT_EQ(chromosome.getGene(1).getFretNum(), 10);
    EXPECT_TRUE(chromosome.getGene(2).isImpossible());
    EXPECT_EQ(chromosome.getGene(2).getStringNum(), 1);
    EXPECT_EQ(chromosome.getNumImpossible(), 1);
}

TEST(ChromosomeGenesis, NoteInAGapBetweenStringsIsImpossibleAndCounted) {
    // Conversion is on, yet the test expects 50 to stay impossible and unconverted; 72 sits on
    // string 1 at fret 2.
    auto instrument = makeGuitar({40, 70}, 5);   // plays 40-45 and 70-75 only
    quarvel::RandomSource random(4);
    std::vector<MIDINote> notes = melody({50, 72});
    const Chromosome chromosome = build(notes, instrument.get(), true, random);
    EXPECT_TRUE(chromosome.getGene(0).isImpossible());
    EXPECT_FALSE(chromosome.getGene(0).isConverted());
    EXPECT_EQ(chromosome.getNumImpossible(), 1);
    EXPECT_FALSE(chromosome.getGene(1).isImpossible());
    EXPECT_EQ(chromosome.getGene(1).getStringNum(), 1);
    EXPECT_EQ(chromosome.getGene(1).getFretNum(), 2);
}

// A note read back from an impossible placement has no known pitch: no string plays it and
// no octave conversion moves it; it stays impossible, on the side its mark stood, counted.
TEST(ChromosomeGenesis, NotesOfUnknownPitchStayImpossibleAndCounted) {
    // unknown is the index of the note marked pitchUnknown; string is where that impossible gene
    // is expected to stand.
    struct Case { const char* name; std::vector<int> pitches; std::vector<int> groups; int unknown; int string; };
    const Case cases[] = {
        {"alone at the low edge", {0, 60}, {0, 1}, 0, 0},
        {"alone at the high edge", {127, 60}, {0, 1}, 0, 5},
        {"in a chord after a note it shared a string with", {40, 0}, {1, 1}, 1, 5},
        {"first in a chord", {127, 40, 45}, {1, 1, 1}, 0, 5},
    };
    auto guitar = standardGuitar();
    quarvel::RandomSource random(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MIDINote> notes = notesWithGroups(c.pitches, c.groups);
        notes[static_cast<std::size_t>(c.unknown)].pitchUnknown = true;
        const Chromosome chromosome = build(notes, guitar.get(), true, random);
        const Gene gene = chromosome.getGene(c.unknown);
        EXPECT_TRUE(gene.isImpossible());
        EXPECT_FALSE(gene.isConverted());
        EXPECT_EQ(gene.getStringNum(), c.string);
        EXPECT_EQ(gene.getFretNum(), 0);
        // Conversion is on but the unknown note's pitch is left as it was.
        EXPECT_EQ(notes[static_cast<std::size_t>(c.unknown)].pitch, c.pitches[static_cast<std::size_t>(c.unknown)]);
        EXPECT_EQ(chromosome.getNumImpossible(), 1);
        for (int i = 0; i < static_cast<int>(notes.size()); ++i) {
            if (i == c.unknown) continue;
            const Gene known = chromosome.getGene(i);
            ASSERT_FALSE(known.isImpossible()) << i;
            // The other notes must still be placed normally at their own pitches.
            EXPECT_EQ(guitar->getIndividualTuning(known.getStringNum()) + known.getFretNum(), c.pitches[static_cast<std::size_t>(i)]);
        }
    }
}

TEST(ChromosomeGenesis, ChordMembershipAndCarriedGenes) {
    auto guitar = standardGuitar();
    quarvel::RandomSource random(5);
    // Groups 0 1 1 0 0: notes 1-2 and 3-4 are chords; note 0 is single.
    std::vector<MIDINote> notes = notesWithGroups({60, 62, 65, 67, 71}, {0, 1, 1, 0, 0});
    Chromosome chromosome = buildCarried(notes, guitar.get(), 7, random);
    EXPECT_FALSE(chromosome.isPartOfAChord(0));
    EXPECT_TRUE(chromosome.isPartOfAChord(1));
    EXPECT_TRUE(chromosome.isPartOfAChord(2));
    EXPECT_TRUE(chromosome.isPartOfAChord(4));   // the last note: through its predecessor only
    // The last note's group differs from its predecessor's, so this two-note list has no chord at
    // its end.
    std::vector<MIDINote> ending = notesWithGroups({60, 62}, {0, 1});
    const Chromosome single = build(ending, guitar.get(), false, random);
    EXPECT_FALSE(single.isPartOfAChord(1));

    // Five notes plus three carried genes give 8 genes.
    ASSERT_EQ(chromosome.getNumNotes(), 8);
    // The mutation probability is 0.01 spread over all 8 genes, carried genes included.
    EXPECT_DOUBLE_EQ(chromosome.getMutationProb(), 0.01 / 8);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(chromosome.getGene(i).getFixed());
        EXPECT_EQ(chromosome.getGene(i).getFretNum(), 7);
    }
    EXPECT_EQ(chromosome.getFitness(), 0);   // built, not yet evaluated
    chromosome.evaluate();
    // The transformed copy drops the three carried genes: its gene i is the original gene i + 3.
    // It keeps fitness and mutation probability as they were, 0.01 / 8, not recomputed for 5
    // genes.
    const Chromosome transformed = chromosome.transformedEquivalent();
    ASSERT_EQ(transformed.getNumNotes(), 5);
    EXPECT_EQ(transformed.getFitness(), chromosome.getFitness());
    EXPECT_DOUBLE_EQ(transformed.getMutationProb(), chromosome.getMutationProb());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(transformed.getGene(i).getCode(), chromosome.getGene(i + 3).getCode());
}

TEST(ChromosomeFitness, HandTravelExamples) {
    struct Case { std::vector<int> frets; bool aboveTwelve; int fitness; };
    const Case cases[] = {
        {{5, 7, 5, 9, 0}, false, 12},
        {{5, 12, 5}, false, 15},
        {{5, 12, 5}, true, 17},
        {{3}, false, 1},
        {{3, -1, 8}, false, 1},          // impossible neighbours give 0 terms
        {{-1, 4, 9, 2}, false, 1 + 5 + 0 + 0},
        {{4, 9, 2, 2, 20}, true, 1 + 5 + 7 + 2 + 0 + 11 + 2},
    };
    quarvel::RandomSource random(6);
    for (const Case& c : cases) {
        std::vector<MIDINote> notes;
        std::unique_ptr<Instrument> holder;
        Chromosome chromosome = withFrets(notes, holder, c.frets, random);
        chromosome.setAboveTwelveRule(c.aboveTwelve);
        chromosome.evaluate();
        EXPECT_EQ(chromosome.getFitness(), c.fitness) << ::testing::PrintToString(c.frets);
        // Rebuilds the fitness from the public rules: 1, plus simpleEvaluation for the first two
        // genes and threeFingerRule from the third on, plus aboveTwelveRule when enabled, skipping
        // impossible genes. Any term evaluate adds beyond these would make the two totals differ.
        int terms = 1;
        for (int i = 0; i < chromosome.getNumNotes(); ++i) {
            if (chromosome.getGene(i).isImpossible()) continue;
            terms += i < 2 ? chromosome.simpleEvaluation(i) : chromosome.threeFingerRule(i);
            if (c.aboveTwelve) terms += chromosome.aboveTwelveRule(i);
        }
        EXPECT_EQ(terms, c.fitness);
    }
}

TEST(ChromosomeMutation, AdaptiveRateAndStringsThatCannotMove) {
    auto guitar = standardGuitar();
    quarvel::RandomSource random(7);
    std::vector<MIDINote> notes = melody({60, 62, 64, 65, 67});
    Chromosome base = build(notes, guitar.get(), false, random);
    base.setAdaptiveMutation(true);

    // Each round mutates a fresh copy of base, so changes never pile up across rounds; every
    // changed gene is counted.
    auto countChanges = [&](int fitness) {
        int changed = 0;
        for (int round = 0; round < 4000; ++round) {
            Chromosome c = base;
            c.setFitness(fitness);
            c.mutation(10.5, random);
            for (int i = 0; i < c.getNumNotes(); ++i) {
                const Gene g = c.getGene(i);
                if (g.getCode() != base.getGene(i).getCode()) {
                    ++changed;
                    // A move only changes the string and fret that play the note, never the
                    // sounding pitch.
                    EXPECT_EQ(guitar->getIndividualTuning(g.getStringNum()) + g.getFretNum(), notes[static_cast<std::size_t>(i)].pitch);
                }
            }
        }
        return changed;
    };
    // With adaptive mutation, fitness 10 under the 10.5 passed to mutation is expected to give no
    // change in 4000 rounds, while fitness 11 gives the doubled rate below.
    EXPECT_EQ(countChanges(10), 0);
    // 2 x 0.01 / 5 per gene: about 4000 x 5 x 0.004 = 80 moves (each move changes one gene).
    const int moves = countChanges(11);
    EXPECT_GT(moves, 40);
    EXPECT_LT(moves, 140);

    // Pitch 40 is played by string 0 only: it never moves.
    std::vector<MIDINote> low = melody({40, 40});
    Chromosome fixedNote = build(low, guitar.get(), false, random);
    for (int round = 0; round < 2000; ++round) fixedNote.mutation(0.0, random);
    // Code 0 is what the test expects for string 0, fret 0.
    EXPECT_EQ(fixedNote.getGene(0).getCode(), 0u);
    EXPECT_EQ(fixedNote.getGene(1).getCode(), 0u);
}

TEST(ChromosomeMutation, ChordNotesNeverShareAString) {
    auto guitar = standardGuitar();
    quarvel::RandomSource random(8);
    std::vector<MIDINote> notes = notesWithGroups({67, 62, 59, 55}, {1, 1, 1, 1});
    Chromosome c = build(notes, guitar.get(), false, random);
    c.setAdaptiveMutation(false);
    // Strings are checked after every round, so any single mutation that put two chord notes on
    // one string is caught; ASSERT stops at the first clash.
    for (int round = 0; round < 3000; ++round) {
        c.mutation(0.0, random);
        std::vector<bool> used(6, false);
        for (int i = 0; i < 4; ++i) {
            const int s = c.getGene(i).getStringNum();
            ASSERT_FALSE(used[static_cast<std::size_t>(s)]);
            used[static_cast<std::size_t>(s)] = true;
        }
    }
}

TEST(ChromosomeCrossover, CutsMoveToChordStartsAndRangesComeFromOneParent) {
    auto guitar = standardGuitar();
    // Notes 1 and 2 form a chord; notes 0, 3 and 4 stand in other groups.
    std::vector<MIDINote> notes = notesWithGroups({62, 64, 69, 65, 67}, {0, 1, 1, 0, 1});
    quarvel::RandomSource random(9);
    // Parents whose batch genes differ everywhere.
    Chromosome a = buildCarried(notes, guitar.get(), 3, random);
    Chromosome b = a;
    for (int attempt = 0; attempt < 500; ++attempt) {
        b = buildCarried(notes, guitar.get(), 9, random);
        bool allDiffer = true;
        for (int i = 3; i < 8; ++i) allDiffer = allDiffer && a.getGene(i).getCode() != b.getGene(i).getCode();
        if (allDiffer) break;
    }
    struct Case { int cut1, cut2; std::vector<char> swapFalse; };
    // The cut range is [cut1, cut2) over notes, shifted by 3 carried genes: cuts 1 and 3 take
    // notes 1-2, that is genes 4-5, from b. A cut inside a chord moves to the chord's start, cut1
    // above cut2 gives nothing, and a cut2 past the last note stops at the end.
    const Case cases[] = {
        {1, 3, {'a', 'a', 'a', 'a', 'b', 'b', 'a', 'a'}},
        {2, 3, {'a', 'a', 'a', 'a', 'b', 'b', 'a', 'a'}},   // cut 2 moves back to 1
        {4, 2, {'a', 'a', 'a', 'a', 'a', 'a', 'a', 'a'}},   // empty range
        {0, 7, {'a', 'a', 'a', 'b', 'b', 'b', 'b', 'b'}},   // beyond the batch: to the last gene
        {3, 5, {'a', 'a', 'a', 'a', 'a', 'a', 'b', 'b'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cut1 << "," << c.cut2);
        const Chromosome child(a, b, c.cut1, c.cut2, false);
        const Chromosome mirror(a, b, c.cut1, c.cut2, true);
        // A child from crossover is left unevaluated with fitness INT_MAX.
        EXPECT_EQ(child.getFitness(), INT_MAX);
        ASSERT_EQ(child.getNumNotes(), 8);
        for (int i = 0; i < 8; ++i) {
            const bool fromA = c.swapFalse[static_cast<std::size_t>(i)] == 'a';
            EXPECT_EQ(child.getGene(i).getCode(), (fromA ? a : b).getGene(i).getCode()) << i;
            // The mirrored child keeps a's carried genes 0-2 and takes every other gene from the
            // parent the plain child did not.
            const bool mirrorFromA = i < 3 || !fromA;
            EXPECT_EQ(mirror.getGene(i).getCode(), (mirrorFromA ? a : b).getGene(i).getCode()) << i;
        }
    }
}
