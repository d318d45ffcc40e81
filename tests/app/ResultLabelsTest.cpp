#include <gtest/gtest.h>

#include "app/ResultLabels.h"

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
