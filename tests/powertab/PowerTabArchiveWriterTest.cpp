#include <gtest/gtest.h>

#include "tests/powertab/PowerTabTestSupport.h"

using namespace ptbtest;

TEST(PowerTabArchiveWriter, CountsUseTheShortFormUpTo0xFFFE) {
    const struct {
        wxUint32 count;
        Bytes bytes;
    } cases[] = {
        {0, {0x00, 0x00}},
        {300, {0x2C, 0x01}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written([&](PowerTabOutputStream& s) { EXPECT_TRUE(s.WriteCount(c.count)); }), c.bytes) << c.count;
        Reader reader(c.bytes);
        EXPECT_EQ(reader.stream.ReadCount(), c.count);
        EXPECT_TRUE(reader.stream.CheckState()) << c.count;
    }
}
