// The Deep Search log file: created with the usual permissions, each line appended to the
// open file as it is logged; a FIFO, a device or a folder is refused without waiting.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>

#include "search/DataLogger.h"
#include "tests/support/FifoWatchdog.h"
#include "tests/support/TestPaths.h"

namespace {

std::string contentOf(std::ifstream& in) {
    in.clear();
    in.seekg(0);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(DataLogger, AppendsEachLineToTheOpenFile) {
    const std::string path = quarvel::test::makeTempDir() + "/run.log";
    std::ofstream(path) << "an older log that is emptied";
    DataLogger logger(wxString::FromUTF8(path));
    ASSERT_TRUE(logger.isOpen());

    // A reader that opened the file before the lines were logged sees them: the lines go into
    // this very file, not into a new one renamed over it.
    std::ifstream reader(path, std::ios::binary);
    EXPECT_EQ(contentOf(reader), "");
    EXPECT_TRUE(logger.LogData("Deep Search Log Start\r\n"));
    EXPECT_EQ(contentOf(reader), "Deep Search Log Start\r\n");
    EXPECT_TRUE(logger.LogData(wxString::FromUTF8("Caf\xC3\xA9") + "\r\n"));
    EXPECT_EQ(contentOf(reader), "Deep Search Log Start\r\nCaf\xC3\xA9\r\n");
    logger.Close();
    EXPECT_FALSE(logger.LogData("after close"));
    EXPECT_EQ(contentOf(reader), "Deep Search Log Start\r\nCaf\xC3\xA9\r\n");
}

TEST(DataLogger, NewFileHasTheUsualPermissionsAndTheUmaskStays) {
    const std::string path = quarvel::test::makeTempDir() + "/perm.log";
    const mode_t before = ::umask(027);
    {
        DataLogger logger(wxString::FromUTF8(path));
        EXPECT_TRUE(logger.LogData("x"));
        const mode_t during = ::umask(027);
        EXPECT_EQ(during, 027u);
    }
    ::umask(before);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(DataLogger, AFileThatCannotBeCreatedLosesItsLinesQuietly) {
    const std::string path = quarvel::test::makeTempDir() + "/missing folder/x.log";
    wxLogNull quiet;
    DataLogger logger(wxString::FromUTF8(path));
    EXPECT_FALSE(logger.isOpen());
    EXPECT_FALSE(logger.LogData("line\r\n"));
}

TEST(DataLogger, ALogTargetThatIsNotARegularFileIsRefusedWithoutWaiting) {
    const std::string dir = quarvel::test::makeTempDir();
    const std::string fifo = dir + "/pipe.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string fifoLink = dir + "/pipe-link.txt";
    ASSERT_EQ(::symlink(fifo.c_str(), fifoLink.c_str()), 0);
    wxLogNull quiet;
    // The FIFO without a reader (an open that waits for one would never return), through a
    // link, and with a reader that would take the lines; a device; a folder.
    for (const std::string& target : {fifo, fifoLink, fifo + "+reader", std::string("/dev/null"), dir}) {
        SCOPED_TRACE(target);
        const bool withReader = target == fifo + "+reader";
        const std::string path = withReader ? fifo : target;
        const int reader = withReader ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        quarvel::test::FifoWatchdog watchdog(fifo);
        DataLogger logger(wxString::FromUTF8(path));
        EXPECT_FALSE(watchdog.finish()) << "the log waited for a reader";
        EXPECT_FALSE(logger.isOpen());
        EXPECT_FALSE(logger.LogData("line\r\n"));
        if (reader >= 0) {
            char byte;
            EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing reached the reader";
            ::close(reader);
        }
    }
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(::lstat(fifoLink.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}
