#include <gtest/gtest.h>

#include "app/ResultLabels.h"
#include "app/ResultsPanelLayout.h"

TEST(ResultLabels, DifficultyWordsAtTheirBounds) {
    const struct {
        int score;
        const char* word;
    } cases[] = {{-5, "Very easy"}, {2, "Very easy"}, {3, "Easy"},      {6, "Easy"},
                 {7, "Moderate"},   {9, "Moderate"}, {10, "Difficult"}, {12, "Difficult"},
                 {13, "Very difficult"}, {1000, "Very difficult"}};
    for (const auto& c : cases) EXPECT_EQ(quarvel::difficultyWord(c.score), c.word) << c.score;
}

TEST(ResultLabels, OnlyTheNoScorePairBlanksThePanel) {
    const quarvel::ResultTexts blank = quarvel::resultTexts(-1, -1);
    EXPECT_EQ(blank.globalScore, " ");
    EXPECT_EQ(blank.tablatureScore, " ");
    EXPECT_EQ(blank.difficulty, " ");
    const quarvel::ResultTexts shown = quarvel::resultTexts(5, 7);
    EXPECT_EQ(shown.globalScore, "5");
    EXPECT_EQ(shown.tablatureScore, "7");
    EXPECT_EQ(shown.difficulty, "Moderate");
    const quarvel::ResultTexts half = quarvel::resultTexts(-1, 3);
    EXPECT_EQ(half.globalScore, "-1");
    EXPECT_EQ(half.tablatureScore, "3");
    EXPECT_EQ(half.difficulty, "Easy");
}

namespace {
using quarvel::TextExtent;

struct PlacedRow {
    int captionX, captionY, valueX, valueY;
};

void expectPlaces(const quarvel::ResultsPanelPlaces& p, const PlacedRow (&rows)[3]) {
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(p.captions[r].x, rows[r].captionX);
        EXPECT_EQ(p.captions[r].y, rows[r].captionY);
        EXPECT_EQ(p.values[r].x, rows[r].valueX);
        EXPECT_EQ(p.values[r].y, rows[r].valueY);
    }
}
} // namespace

TEST(ResultsPanelLayout, ValuesStandBesideTheirCaptionsWhereTheyFitElseBelow) {
    // Captions of a system font about 20 % wider than the design's.
    const TextExtent captions[3] = {{85, 19}, {105, 19}, {122, 19}};
    const quarvel::LayoutRect designBox{4, 4, 205, 185};

    // The design font: the values' column at 123, every row as designed.
    const TextExtent small[3] = {{70, 13}, {85, 13}, {100, 13}};
    const TextExtent shortValues[3] = {{10, 13}, {10, 13}, {60, 13}};
    expectPlaces(quarvel::placeResultTexts(small, shortValues, designBox),
                 {{13, 35, 123, 35}, {13, 60, 123, 60}, {13, 85, 123, 85}});

    // Wider captions push the column to the right of the widest one.
    const TextExtent numbers[3] = {{12, 19}, {12, 19}, {40, 19}};
    expectPlaces(quarvel::placeResultTexts(captions, numbers, designBox),
                 {{13, 35, 143, 35}, {13, 60, 143, 60}, {13, 85, 143, 85}});

    // "Very difficult" does not fit beside its caption: it goes on the line below, and the
    // column of the other values moves left to the widest caption that still has one.
    const TextExtent longWord[3] = {{12, 19}, {12, 19}, {79, 19}};
    expectPlaces(quarvel::placeResultTexts(captions, longWord, designBox),
                 {{13, 35, 126, 35}, {13, 60, 126, 60}, {13, 85, 21, 104}});

    // The same in the narrow box of a 1024 x 600 screen, where the scores only fit beside
    // their captions because the column moved left.
    const quarvel::LayoutRect narrowBox{4, 4, 153, 144};
    expectPlaces(quarvel::placeResultTexts(captions, longWord, narrowBox),
                 {{13, 35, 126, 35}, {13, 60, 126, 60}, {13, 85, 21, 104}});

    // A long global score goes below too and pushes the rows after it down.
    const TextExtent longScore[3] = {{50, 19}, {20, 19}, {79, 19}};
    expectPlaces(quarvel::placeResultTexts(captions, longScore, narrowBox),
                 {{13, 35, 21, 54}, {13, 79, 126, 79}, {13, 104, 21, 123}});

    // With every value below, the rows move up toward the box's label to stay inside.
    const TextExtent allLong[3] = {{60, 19}, {60, 19}, {79, 19}};
    const quarvel::ResultsPanelPlaces lifted = quarvel::placeResultTexts(captions, allLong, narrowBox);
    // Unlifted the last value would end at 161, below the box's inner bottom (144); the
    // rows rise by the 12 pixels between the first row and the box's label, and the last
    // 5 come from the gap above the second row.
    EXPECT_EQ(lifted.captions[0].y, 23);
    EXPECT_EQ(lifted.captions[1].y, 79 - 12 - 5);
    EXPECT_EQ(lifted.values[2].y + 19, 144);

    // On a 1024 x 600 screen the panel is cut shorter than its box: in the 118 pixels that
    // show, the rows rise to the label and then close the gaps between them.
    const quarvel::LayoutRect cutBox{4, 4, 153, 118};
    expectPlaces(quarvel::placeResultTexts(captions, longScore, cutBox),
                 {{13, 23, 21, 42}, {13, 61, 126, 61}, {13, 80, 21, 99}});
}
