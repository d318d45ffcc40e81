// Fret numbers and other whole numbers written as the page shows them.
#include <gtest/gtest.h>

#include <climits>

#include "tabview/DecimalText.h"

using quarvel::decimalText;

TEST(DecimalText, WritesWhatPrintfWrites) {
    for (const long long value : {0LL, 7LL, 10LL, 36LL, 99LL, 100LL, -1LL, -10LL, 67108864LL, -67108864LL,
                                  static_cast<long long>(INT_MAX), static_cast<long long>(INT_MIN), LLONG_MAX,
                                  LLONG_MIN}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(decimalText(value), wxString::Format("%lld", value));
    }
}
