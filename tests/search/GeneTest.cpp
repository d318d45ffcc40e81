/*
 * Checks that a gene's code packs a string and a fret as string times (frets plus one) plus fret,
 * and that positions off the instrument leave the code unchanged. It also checks which flags each
 * Gene constructor sets. The last test checks that RandomSource replays a fixed seed, starts a new
 * stream on each reseed and keeps its draws in range.
 */
#include <gtest/gtest.h>

#include "SearchFixtures.h"
#include "platform/RandomSource.h"
#include "search/Gene.h"

using namespace quarvel::test;

TEST(Gene, CodesDecodeToStringAndFret) {
    struct Case { int strings, frets, string, fret; unsigned code; };
    // Worked example: 6 strings with 22 frets gives 23 positions per string, so string 5, fret 22
    // is 5 * 23 + 22 = 137; the last case needs a code above 255.
    const Case cases[] = {
        {6, 22, 5, 22, 137}, {6, 22, 2, 0, 46}, {6, 22, 0, 0, 0}, {8, 32, 7, 32, 263}, {4, 24, 3, 1, 76},
        {2, 300, 1, 299, 600},   // a fret beyond a byte
    };
    for (const Case& c : cases) {
        // Only the string count and the fret count feed the code here.
        auto instrument = makeGuitar(std::vector<int>(static_cast<std::size_t>(c.strings), 40), c.frets);
        const Gene gene(instrument.get(), c.string, c.fret, false, false);
        EXPECT_EQ(gene.getCode(), c.code);
        EXPECT_EQ(gene.getStringNum(), c.string);
        EXPECT_EQ(gene.getFretNum(), c.fret);
        EXPECT_EQ(gene.decodeString(), c.string);
        EXPECT_EQ(gene.decodeFret(), c.fret);
    }
}

TEST(Gene, PositionsOffTheInstrumentKeepThePreviousPlace) {
    auto guitar = standardGuitar();
    Gene gene(guitar.get(), 2, 7, false, false);
    // String 6 is off the instrument, so the code stays 2 * 23 + 7 = 53.
    gene.encode(6, 0);
    EXPECT_EQ(gene.getCode(), 2u * 23 + 7);
    // Fret 23 is past the 22 frets implied by 23 positions per string, so the code is rejected and
    // stays the same.
    gene.setGeneInfo(1, 23);
    EXPECT_EQ(gene.getCode(), 2u * 23 + 7);
    EXPECT_EQ(gene.decodeFret(), 7);
    gene.setGeneInfo(3, 12);
    EXPECT_EQ(gene.decodeFret(), 12);
    // A constructor given an off-instrument fret keeps no position and falls back to code 0, fret
    // 0.
    const Gene fresh(guitar.get(), 0, 23, false, false);
    EXPECT_EQ(fresh.getCode(), 0u);
    EXPECT_EQ(fresh.decodeFret(), 0);
}

TEST(Gene, FlagsOfTheConstructors) {
    // A default gene is a placeholder: impossible and converted, but not fixed.
    const Gene placeholder;
    EXPECT_TRUE(placeholder.isImpossible());
    EXPECT_TRUE(placeholder.isConverted());
    EXPECT_FALSE(placeholder.getFixed());
    EXPECT_EQ(placeholder.getCode(), 0u);

    auto guitar = standardGuitar();
    const Gene plain(guitar.get());
    EXPECT_FALSE(plain.isImpossible());
    EXPECT_FALSE(plain.isConverted());
    EXPECT_EQ(plain.getCode(), 0u);

    // The converted flag comes before the impossible flag.
    const Gene ordered(guitar.get(), 1, 3, true, false);
    EXPECT_TRUE(ordered.isConverted());
    EXPECT_FALSE(ordered.isImpossible());
    // setFixed works on a mutable copy taken from a const gene.
    Gene carried = ordered;
    carried.setFixed(true);
    EXPECT_TRUE(carried.getFixed());
}

TEST(RandomSource, FixedSeedsReplayAndReseedsStartNewStreams) {
    quarvel::RandomSource a(42), b(42), c(43);
    std::vector<int> first, second, other;
    for (int round = 0; round < 3; ++round) {
        // Each reseed restarts a stream, so a and b must stay in step through all three rounds.
        a.reseed();
        b.reseed();
        c.reseed();
        for (int i = 0; i < 8; ++i) {
            first.push_back(a.next());
            second.push_back(b.next());
            other.push_back(c.next());
        }
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    // Consecutive reseeds of one source never repeat the stream they had before.
    EXPECT_NE(std::vector<int>(first.begin(), first.begin() + 8), std::vector<int>(first.begin() + 8, first.begin() + 16));
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, quarvel::RandomSource::maxValue);
    }
    // Draws modulo small bounds cover every value.
    quarvel::RandomSource d(7);
    std::vector<int> seen(6, 0);
    // 600 draws over 6 values expect 100 of each; more than 60 of each shows that every value
    // occurs.
    for (int i = 0; i < 600; ++i) ++seen[static_cast<std::size_t>(d.below(6))];
    for (int count : seen) EXPECT_GT(count, 60);
    // Sources without a fixed seed differ between workers.
    EXPECT_NE(quarvel::RandomSource().baseSeed(), quarvel::RandomSource().baseSeed());
}
