/*
 * Checks quarvel::parseLeadingInt against a table: leading spaces are skipped, and one sign is
 * taken only if a digit follows it directly. Digits stop at the first non-digit, text with no
 * leading number gives 0, and values beyond int clamp to INT_MAX or INT_MIN.
 */
#include <climits>

#include <gtest/gtest.h>

#include "platform/LeadingInt.h"

TEST(LeadingInt, ReadsTheLeadingNumberAndSaturates) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"2", 2},          {"10", 10},          {"  5", 5},           {"12abc", 12},
                 {"abc", 0},        {"", 0},             {"-3", -3},           {"+7", 7},
                 {" -", 0},         {"42", 42},          {"  -12", -12},       {"+7x", 7},
                 {"12,5", 12},      {"- 3", 0},          {"2147483647", INT_MAX},
                 {"2147483648", INT_MAX},                {"-2147483648", INT_MIN},
                 {"99999999999", INT_MAX},               {"-99999999999", INT_MIN},
                 {"-99999999999999999999", INT_MIN},     {"99999999999999999999", INT_MAX}};
    // Streaming the text into the failure message names the row that failed.
    for (const auto& c : cases) EXPECT_EQ(quarvel::parseLeadingInt(c.text), c.value) << c.text;
}
