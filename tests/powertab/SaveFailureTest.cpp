/*
 * Checks what a PowerTab save does when writing fails partway. It should show one "Serialize
 * Error" box that names the byte offset where writing stopped. Export should leave no new or
 * temporary file behind and keep any file already at the path. FailingAfterStream stands in for a
 * full disk, passing bytes to an optional stream below it up to a fixed limit. The captured
 * message list is cleared before each save, so each box count belongs to one save.
 */
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/stream.h>

#include "PtbTestSupport.h"
#include "powertab/PowerTabDocument.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/TestPaths.h"

using namespace ptbtest;
using Builder = quarvel::PowerTabExportBuilder;

namespace {

// Passes bytes on to the stream below until `limit` bytes are through, then fails like a
// full disk: a short write and a write error.
class FailingAfterStream : public wxOutputStream {
public:
    // `below` may be null; the bytes are then counted but go nowhere. `limit` counts bytes over
    // the stream's whole life, not per call.
    FailingAfterStream(wxOutputStream* below, size_t limit) : below_(below), limit_(limit) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override {
        // `written_` never passes `limit_`, because `taken` is at most `room`, so this subtraction
        // cannot wrap. With limit 3 and a 4-byte write: room 3, taken 3, the error is set and 3 is
        // returned. Any later write gets room 0 and takes nothing.
        const size_t room = limit_ - written_;
        const size_t taken = std::min(room, size);
        if (below_ != nullptr && taken > 0)
            below_->Write(buffer, taken);
        written_ += taken;
        if (taken < size)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return taken;
    }
    // Reports the bytes accepted so far; the tests expect the offset in the error text to equal
    // the limit.
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(written_); }

private:
    wxOutputStream* below_;
    size_t limit_;
    size_t written_ = 0;
};

// Six columns 480 ticks apart, column i on string i at fret i. The case with limit 500 expects a
// failure, so this score's record runs past 500 bytes.
Builder::Input smallTab() {
    Builder::Input input = standardInput();
    for (int i = 0; i < 6; ++i)
        addColumn(input, i * 480, 0.25f, i % 6, i);
    return input;
}

// Hidden files count too, so a leftover hidden temporary file would still change the count.
size_t filesIn(const std::string& dir) {
    wxArrayString files;
    return wxDir::GetAllFiles(wxString::FromUTF8(dir), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
}

} // namespace

TEST(SaveFailure, AStreamThatFailsShowsTheOffsetAndStops) {
    // A limit of 0 fails on the very first write. A fresh document each round keeps one save's
    // state out of the next.
    for (size_t limit : {0u, 3u, 100u, 500u}) {
        quarvel::test::capturedMessages().clear();
        const auto document = Builder::Build(smallTab());
        ASSERT_TRUE(document);
        // No stream below: the bytes are discarded, and only the failure and its offset matter.
        FailingAfterStream stream(nullptr, limit);
        document->SaveObject(stream);
        const auto& boxes = quarvel::test::capturedMessages().messages();
        ASSERT_EQ(1u, boxes.size()) << limit;
        EXPECT_EQ(wxT("Serialize Error"), boxes[0].caption);
        // The file name in the text is empty because SaveObject gets only a stream, not a path.
        EXPECT_EQ(wxString::Format(wxT("An error occurred at offset %zu while saving the file ''.\n\nGeneric write error"),
                                   limit),
                  boxes[0].text);
        EXPECT_TRUE(boxes[0].style & wxICON_ERROR);
    }
}

TEST(SaveFailure, AFailedExportLeavesNoFileAndKeepsTheOldOne) {
    const std::string dir = quarvel::test::makeTempDir();
    const std::string path = dir + "/song.ptb";

    quarvel::test::capturedMessages().clear();
    // The factory wraps the real file stream that Export opens, so the write fails 200 bytes into
    // the actual file.
    EXPECT_FALSE(Builder::Export(smallTab(), wxString::FromUTF8(path), [](wxOutputStream& file) {
        return std::unique_ptr<wxOutputStream>(new FailingAfterStream(&file, 200));
    }));
    ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
    EXPECT_EQ(wxString::Format(wxT("An error occurred at offset 200 while saving the file '%s'.\n\nGeneric write error"),
                               wxString::FromUTF8(path)),
              quarvel::test::capturedMessages().messages()[0].text);
    EXPECT_FALSE(fileExists(path));
    // An empty folder shows the failed export removed or never kept its temporary output.
    EXPECT_EQ(0u, filesIn(dir));  // no temporary file left behind

    // A good file already there stays as it was.
    ASSERT_TRUE(Builder::Export(smallTab(), wxString::FromUTF8(path)));
    const Bytes good = readFile(path);
    quarvel::test::capturedMessages().clear();
    Builder::Input changed = smallTab();
    changed.title = wxT("Changed");
    EXPECT_FALSE(Builder::Export(changed, wxString::FromUTF8(path), [](wxOutputStream& file) {
        return std::unique_ptr<wxOutputStream>(new FailingAfterStream(&file, 300));
    }));
    EXPECT_EQ(1u, quarvel::test::capturedMessages().messages().size());
    // The failed export with the changed title must leave the earlier file byte for byte.
    EXPECT_EQ(good, readFile(path));
    // Only song.ptb is left; no temporary file from the failed attempt.
    EXPECT_EQ(1u, filesIn(dir));

    // A folder that does not exist: the same box, at offset 0, and no file.
    quarvel::test::capturedMessages().clear();
    // A path whose folders do not exist fails before any byte is written, hence offset 0.
    const std::string missing = dir + "/no/such/folder/song.ptb";
    EXPECT_FALSE(Builder::Export(smallTab(), wxString::FromUTF8(missing)));
    ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
    EXPECT_EQ(wxT("Serialize Error"), quarvel::test::capturedMessages().messages()[0].caption);
    EXPECT_TRUE(quarvel::test::capturedMessages().messages()[0].text.StartsWith(wxT("An error occurred at offset 0 ")));
    EXPECT_FALSE(fileExists(missing));
}
