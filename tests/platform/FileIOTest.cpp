#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/CheckedFileOutputStream.h"
#include "platform/FileIO.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ReadCounters.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Watchdog.h"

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

namespace {

std::size_t entries(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mode_t modeOf(const fs::path& file) {
    struct stat info {};
    lstat(file.c_str(), &info);
    return info.st_mode;
}

} // namespace

TEST(FileIO, ReadRefusesFifosDevicesAndFoldersWithoutWaiting) {
    const fs::path dir = test::makeTempDir();
    const fs::path fifo = dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::uint8_t> out{9};
    {
        // Waiting for a writer on the FIFO would never end.
        test::Watchdog watchdog("reading a FIFO, a device or a folder");
        for (const std::string& path : {fifo.string(), std::string("/dev/zero"), std::string("/dev/null"), dir.string()}) {
            SCOPED_TRACE(path);
            const test::ReadCounters before = test::ReadCounters::now();
            ASSERT_TRUE(before.known());
            EXPECT_FALSE(readWholeFile(path, out));
            // Refused before reading: not a run of /dev/zero up to the size limit.
            EXPECT_LT(test::ReadCounters::now().since(before).bytes, test::kNothingRead);
            std::uint64_t size = 0;
            EXPECT_EQ(openRegularFile(path, size), -1);
        }
    }
    EXPECT_EQ(out, std::vector<std::uint8_t>{9});

    // A link to a regular file is followed.
    { std::ofstream(dir / "real") << "abc"; }
    fs::create_symlink(dir / "real", dir / "link");
    ASSERT_TRUE(readWholeFile((dir / "link").string(), out));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
}

TEST(FileIO, AHugeFileIsRefusedBeforeItIsRead) {
    const fs::path dir = test::makeTempDir();
    const fs::path sparse = dir / "sparse";
    { std::ofstream(sparse) << "x"; }
    fs::resize_file(sparse, std::uint64_t(64) << 30);  // 64 GB of holes: reading it would take minutes
    std::vector<std::uint8_t> out;
    const test::ReadCounters before = test::ReadCounters::now();
    ASSERT_TRUE(before.known());
    EXPECT_FALSE(readWholeFile(sparse.string(), out));  // the default limit is 256 MB
    EXPECT_LT(test::ReadCounters::now().since(before).bytes, test::kNothingRead);
}

TEST(FileIO, NamesAtTheLengthLimitCanBeWritten) {
    const fs::path dir = test::makeTempDir();
    // 254 and 255 bytes; one of two-byte characters whose cut would fall inside one.
    std::string accented;
    for (int i = 0; i < 127; ++i) accented += "\xc3\xa9";
    for (const std::string& name : {std::string(254, 'n'), std::string(255, 'm'), accented}) {
        SCOPED_TRACE(name.size());
        const fs::path target = dir / name;
        ASSERT_TRUE(writeFileAtomically(wxString::FromUTF8(target.string()), std::vector<std::uint8_t>{7}));
        EXPECT_EQ(contents(target), "\x07");
    }
    EXPECT_EQ(entries(dir), 3u);
}

TEST(FileIO, AFullDiskFailsTheWriteAndKeepsTheOldFile) {
    const fs::path dir = test::makeTempDir();
    const fs::path target = dir / "kept.bin";
    { std::ofstream(target) << "old"; }
    const std::vector<std::uint8_t> big(200000, 1);
    {
        test::FileSizeLimit full(4096);
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(writeFileAtomically(target.string(), big));

        CheckedFileOutputStream stream((dir / "stream.bin").string());
        stream.Write(big.data(), big.size());
        EXPECT_FALSE(stream.finish());
    }
    EXPECT_EQ(contents(target), "old");
    fs::remove(dir / "stream.bin");
    EXPECT_EQ(entries(dir), 1u);

    CheckedFileOutputStream stream((dir / "stream.bin").string());
    stream.Write(big.data(), big.size());
    EXPECT_TRUE(stream.finish());
    EXPECT_EQ(fs::file_size(dir / "stream.bin"), big.size());
}

TEST(FileIO, ReadOnlyFilesAreKeptAndLinksBecomeOrdinaryFiles) {
    const fs::path dir = test::makeTempDir();
    const fs::path locked = dir / "locked.txt";
    { std::ofstream(locked) << "keep"; }
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(isReadOnlyFile(locked.string()));
    EXPECT_FALSE(writeFileAtomically(locked.string(), std::vector<std::uint8_t>{1}));
    EXPECT_EQ(contents(locked), "keep");
    EXPECT_EQ(modeOf(locked) & 0777, 0440u);
    EXPECT_EQ(entries(dir), 1u);

    // A replaced file keeps its mode; a new file and a file in place of a link to a device
    // get the usual mode for new files, not the device's.
    const mode_t previousMask = umask(027);
    const fs::path own = dir / "own.txt";
    { std::ofstream(own) << "x"; }
    fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const fs::path link = dir / "link";
    fs::create_symlink("/dev/zero", link);
    const std::vector<std::uint8_t> bytes{1, 2};
    EXPECT_TRUE(writeFileAtomically(own.string(), bytes));
    EXPECT_TRUE(writeFileAtomically(link.string(), bytes));
    EXPECT_TRUE(writeFileAtomically((dir / "new.txt").string(), bytes));
    umask(previousMask);
    EXPECT_EQ(modeOf(own) & 07777, 0604u);
    EXPECT_TRUE(S_ISREG(modeOf(link)));
    EXPECT_EQ(modeOf(link) & 07777, 0640u);
    EXPECT_EQ(modeOf(dir / "new.txt") & 07777, 0640u);
}
