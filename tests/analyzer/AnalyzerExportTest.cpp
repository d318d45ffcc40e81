// The analyzer's text exports, byte for byte.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include "analyzer/format/AnalyzerRuns.h"
#include "platform/TextFileBytes.h"
#include "platform/FileIO.h"
#include "tests/support/TestPaths.h"

using namespace quarvel::analyzer;

namespace {

// Returns a marker that no test file holds when the read fails, so a failed read is told apart
// from the empty file that the replace check below expects.
std::string fileBytes(const wxString& path) {
    std::vector<std::uint8_t> bytes;
    if (!quarvel::readWholeFile(path, bytes)) return "<unreadable>";
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

// Lone LF, lone CR and CR LF each come out as one CR LF, so text already in CR LF is not doubled.
// The text is written as UTF-8, and empty input gives no bytes at all.
TEST(AnalyzerExport, TextFilesEndEveryLineWithCrLf) {
    struct Case {
        wxString text;
        std::string expected;
    };
    const Case cases[] = {
        {"Row\r\nyour boat\r\ngently", "Row\r\nyour boat\r\ngently"},
        {"a\nb\rc", "a\r\nb\r\nc"},
        {"ends with a break\n", "ends with a break\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},
        {"Empty", "Empty"},
        {"No lyrics for current track", "No lyrics for current track"},
        {wxString::FromUTF8("caf\xC3\xA9 \xE2\x99\xAA"), "caf\xC3\xA9 \xE2\x99\xAA"},  // no byte-order mark
        {"", ""},
        {wxString::FromUTF8("\xF0\x9D\x84\x9E clef"), "\xF0\x9D\x84\x9E clef"},  // outside the BMP
    };
    // The input text is streamed into the failure message, so a failing case names itself.
    for (const Case& c : cases) EXPECT_EQ(quarvel::textFileBytes(c.text), c.expected) << c.text;
}

// The report is a heading, the hex run of the data's UTF-8 bytes, then the data itself. Empty data
// gives a single line instead, with no line break after it.
TEST(AnalyzerExport, ProprietaryDataReport) {
    EXPECT_EQ(propDataReport("/music/P.mid", "AB"),
              "Proprietary data found in /music/P.mid:\r\n\r\n1. Hex notation:\r\n41 42 \r\n\r\n"
              "2. Alphanumeric notation:\r\nAB");
    // The data's line breaks stay as they are; é counts as its two UTF-8 bytes.
    EXPECT_EQ(propDataReport(wxString::FromUTF8("/m/\xC3\xA9.mid"), wxString::FromUTF8("\xC3\xA9\n")),
              "Proprietary data found in /m/\xC3\xA9.mid:\r\n\r\n1. Hex notation:\r\nc3 a9 0a \r\n\r\n"
              "2. Alphanumeric notation:\r\n\xC3\xA9\n");
    EXPECT_EQ(propDataReport("/music/P.mid", ""), "No proprietary data found in /music/P.mid");
    EXPECT_EQ(propDataReport("", ""), "No proprietary data found in ");
    const std::string report = propDataReport("P", wxString('z', 300));
    EXPECT_NE(report.find(std::string(300, 'z')), std::string::npos);
    EXPECT_NE(report.find("7a 7a "), std::string::npos);
    // Each of the 300 bytes takes three hex characters ("7a "), so the hex run adds 900 characters
    // to the fixed texts. The data then adds its own 300 bytes.
    EXPECT_EQ(report.size(), std::string("Proprietary data found in P:\r\n\r\n1. Hex notation:\r\n").size() + 900 +
                                 std::string("\r\n\r\n2. Alphanumeric notation:\r\n").size() + 300);
}

TEST(AnalyzerExport, WritesThroughATemporaryFile) {
    const wxString dir = wxString::FromUTF8(quarvel::test::makeTempDir());
    const wxString path = dir + "/lyrics.txt";
    // ASSERT stops the test here, because the checks after it read the file this call writes.
    ASSERT_TRUE(writeExport(path, quarvel::textFileBytes("one\ntwo")));
    EXPECT_EQ(fileBytes(path), "one\r\ntwo");
    ASSERT_TRUE(writeExport(path, std::string()));  // replaced, and empty
    EXPECT_EQ(fileBytes(path), "");
    // A folder that does not exist: nothing written, nothing left behind.
    EXPECT_FALSE(writeExport(dir + "/missing/out.txt", "x"));
    // Counting every file in the folder also shows that the two successful writes left nothing
    // beside lyrics.txt.
    wxArrayString left;
    wxDir::GetAllFiles(dir, &left);
    EXPECT_EQ(left.size(), 1u);
}
