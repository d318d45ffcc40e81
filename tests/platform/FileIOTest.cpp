#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

    // A replaced file keeps its mode; a new file and a file in place of a link get the usual
    // mode for new files, not that of the file the link led to.
    const mode_t previousMask = umask(027);
    const fs::path own = dir / "own.txt";
    { std::ofstream(own) << "x"; }
    fs::permissions(own, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const fs::path linked = dir / "linked.txt";
    { std::ofstream(linked) << "y"; }
    fs::permissions(linked, fs::perms::all);
    const fs::path link = dir / "link";
    fs::create_symlink(linked, link);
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

namespace {

struct SpecialTarget {
    std::string name;
    fs::path path;
    mode_t type;  // of the target itself, links not followed
};

// Things that exist and are not regular files, each where a file would be written: a FIFO,
// a folder, links to a FIFO and to /dev/null, and (where this user may make one) a device
// node of its own. /dev/null itself is written over only by a user who cannot write in
// /dev: a failure of this test must not take the system's /dev/null away.
std::vector<SpecialTarget> specialTargets(const fs::path& dir) {
    std::vector<SpecialTarget> targets;
    const fs::path fifo = dir / "pipe";
    EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    targets.push_back({"FIFO", fifo, S_IFIFO});
    fs::create_directory(dir / "folder");
    targets.push_back({"folder", dir / "folder", S_IFDIR});
    fs::create_symlink(fifo, dir / "pipe-link");
    targets.push_back({"link to a FIFO", dir / "pipe-link", S_IFLNK});
    fs::create_symlink("/dev/null", dir / "null-link");
    targets.push_back({"link to /dev/null", dir / "null-link", S_IFLNK});
    if (mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.push_back({"device node", dir / "null", S_IFCHR});
    if (access("/dev", W_OK) != 0) targets.push_back({"/dev/null", "/dev/null", S_IFCHR});
    return targets;
}

} // namespace

TEST(FileIO, FifosDevicesAndFoldersAreNeverWrittenOver) {
    const fs::path dir = test::makeTempDir();
    const std::vector<SpecialTarget> targets = specialTargets(dir);
    const std::size_t before = entries(dir);
    {  // nothing may wait for a FIFO's reader
        test::Watchdog watchdog("writing over FIFOs, devices and folders");
        for (const SpecialTarget& target : targets) {
            SCOPED_TRACE(target.name);
            EXPECT_TRUE(isSpecialFile(target.path.string()));
            EXPECT_FALSE(writeFileAtomically(target.path.string(), std::vector<std::uint8_t>{1, 2}));
            EXPECT_TRUE(temporaryPathFor(target.path.string()).empty());
            EXPECT_EQ(modeOf(target.path) & S_IFMT, target.type);
        }
    }
    EXPECT_EQ(entries(dir), before) << "a temporary file was left";

    // A target that became a FIFO while its temporary file was written is kept too.
    const fs::path late = dir / "late";
    const wxString temporary = temporaryPathFor(late.string());
    ASSERT_FALSE(temporary.empty());
    ASSERT_EQ(mkfifo(late.c_str(), 0600), 0);
    EXPECT_FALSE(commitTemporaryFile(temporary, late.string()));
    EXPECT_TRUE(S_ISFIFO(modeOf(late)));
    EXPECT_EQ(entries(dir), before + 1);

    // Regular files, also through a link, and new files are written as before; so is a
    // link that leads nowhere.
    { std::ofstream(dir / "plain") << "old"; }
    fs::create_symlink(dir / "plain", dir / "plain-link");
    fs::create_symlink(dir / "absent", dir / "dangling");
    for (const char* name : {"plain", "plain-link", "new", "dangling"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(isSpecialFile((dir / name).string()));
        EXPECT_TRUE(writeFileAtomically((dir / name).string(), std::vector<std::uint8_t>{'n'}));
        EXPECT_EQ(contents(dir / name), "n");
    }
}
