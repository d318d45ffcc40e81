#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "tests/support/TestPaths.h"

using namespace quarvel;
namespace fs = std::filesystem;

TEST(FileIO, AtomicWriteReplacesAndLeavesNoTemporaries) {
    const fs::path dir = test::makeTempDir();
    const fs::path target = dir / "out.bin";
    { std::ofstream(target) << "old"; }
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4};
    ASSERT_TRUE(writeFileAtomically(target.string(), bytes));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(readWholeFile(target.string(), back));
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(FileIO, FailedWriteKeepsTheOldFile) {
    const fs::path dir = test::makeTempDir();
    const fs::path missingFolder = dir / "no-such-folder" / "x.bin";
    EXPECT_FALSE(writeFileAtomically(missingFolder.string(), std::vector<std::uint8_t>{1}));

    // A directory standing where the file should go cannot be replaced by a file.
    const fs::path blocked = dir / "blocked";
    fs::create_directory(blocked);
    EXPECT_FALSE(writeFileAtomically(blocked.string(), std::vector<std::uint8_t>{1}));
    EXPECT_TRUE(fs::is_directory(blocked));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(FileIO, ReadRefusesMissingAndOversizedFiles) {
    std::vector<std::uint8_t> out{9};
    EXPECT_FALSE(readWholeFile("/nonexistent/file", out));
    const fs::path dir = test::makeTempDir();
    const fs::path big = dir / "big";
    { std::ofstream(big) << std::string(100, 'x'); }
    EXPECT_FALSE(readWholeFile(big.string(), out, 10));
    EXPECT_EQ(out, std::vector<std::uint8_t>{9});
}
