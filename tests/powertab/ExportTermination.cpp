// Tabs that once made the export loop without end. Built as its own test program so that
// ctest's timeout catches a hang here on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PtbTestSupport.h"
#include "powertab/PowerTabDocument.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/TestPaths.h"

using namespace ptbtest;
using Builder = quarvel::PowerTabExportBuilder;

namespace {

size_t positionCount(const PowerTabDocument& document) {
    size_t count = 0;
    const Score& score = *document.GetGuitar2Score();
    for (size_t s = 0; s < score.GetSystemCount(); ++s)
        count += score.GetSystem(static_cast<wxUint32>(s))->GetStaff(0)->GetPositionCount(0);
    return count;
}

} // namespace

TEST(ExportTermination, DamagedTabsGiveBoundedDocuments) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Builder::Input input;
        size_t maxPositions;
    };
    std::vector<Case> cases;
    {
        Builder::Input input = standardInput();
        input.timeDivision = 0;  // no gap can be measured: notes follow each other
        input.columns.push_back({{5, 0, 0.25f, 0, 480}});
        input.columns.push_back({{5, 1, 0.25f, 5000, 5480}});
        cases.push_back({"time division 0", input, 2});
    }
    for (float length : {inf, -inf, nan, 1.0e30f, -1.0f}) {
        Builder::Input input = standardInput();
        input.columns.push_back({{5, 0, length, 0, 480}});
        input.columns.push_back({{5, 1, 0.25f, 480, 960}});
        cases.push_back({"a length that is not usable", input, 1024 * 2 + 2});
    }
    {
        Builder::Input input = standardInput();
        input.columns.push_back({{5, 0, 0.25f, 0, 480}});
        input.columns.push_back({{5, 1, 0.25f, 2000000000L, 2000000480L}});  // a gap of a million bars
        cases.push_back({"a huge gap", input, 1024 + 4});
    }
    {
        // Ticks at the ends of their range, running backwards, and a column ending before it
        // starts: every column is still written, in bounded time.
        Builder::Input input = standardInput();
        const long far = std::numeric_limits<long>::max();
        input.columns.push_back({{5, 0, 0.25f, far - 480, far}});
        input.columns.push_back({{5, 1, 0.25f, -far, -far + 480}});
        input.columns.push_back({{5, 2, 0.25f, 960, 480}});
        input.columns.push_back({{5, 3, 0.25f, far / 2, far}});
        input.columns.push_back({{5, 4, 0.25f, 0, 480}});
        cases.push_back({"ticks far apart and backwards", input, 4 * 1024 + 8});
    }
    {
        Builder::Input input = standardInput();
        input.columns.push_back({});
        input.columns.push_back({{5, 1, 0.25f, 0, 480}});
        input.columns.push_back({});
        cases.push_back({"empty columns", input, 1});
    }
    {
        Builder::Input input = standardInput();
        input.timeSignatures = {{1, 128, 0}, {0, 0, 480}, {-3, 4, 960}};
        input.columns.push_back({{5, 0, 0.25f, 0, 480}});
        input.columns.push_back({{5, 1, 0.25f, 480, 960}});
        cases.push_back({"tiny and broken meters", input, 200});
    }

    for (const Case& c : cases) {
        quarvel::test::capturedMessages().clear();
        const auto document = Builder::Build(c.input);
        ASSERT_TRUE(document) << c.name;
        EXPECT_LE(positionCount(*document), c.maxPositions) << c.name;
    }
}

TEST(ExportTermination, AMeterTooShortForAnyValueIsTakenAsCommonTime) {
    // Bars that no value fits were closed on every sliver without writing it: all notes lost,
    // and for a bar of a few millionths of a whole note (a damaged .qvl) millions of systems.
    for (const int denominator : {64, 67108868}) {
        SCOPED_TRACE(denominator);
        Builder::Input input = standardInput();
        input.timeSignatures = {{1, denominator, 0}};
        input.columns.push_back({{5, 0, 0.25f, 0, 480}});
        input.columns.push_back({{5, 1, 0.25f, 480, 960}});
        const auto document = Builder::Build(input);
        ASSERT_TRUE(document);
        const Score& score = *document->GetGuitar2Score();
        ASSERT_EQ(score.GetSystemCount(), 1u);
        EXPECT_EQ(score.GetSystem(0)->GetStartBarRef().GetTimeSignature2Ref().GetText(2), wxT("4/4"));
        EXPECT_EQ(positionCount(*document), 2u);
    }
}

TEST(ExportTermination, BarsAreBoundedWhateverTheLengthsAndTheWarningSaysSo) {
    // Each column as long as a column may be (its length governs: no time division): 1024
    // bars a column, 8 million for a full tab. Past the bound the notes are still all
    // written, each as one short value, and the warning says what was cut.
    Builder::Input input = standardInput();
    input.timeDivision = 0;
    const int columns = 144;
    for (int k = 0; k < columns; ++k)
        input.columns.push_back({{5, k % 10, 1.0e6f, k * 480L, k * 480L + 480}});
    quarvel::test::capturedMessages().clear();
    const auto document = Builder::Build(input);
    ASSERT_TRUE(document);
    ASSERT_EQ(1u, quarvel::test::capturedMessages().messages().size());
    const wxString warning = quarvel::test::capturedMessages().messages()[0].text;
    // 128 columns fill the bars: the last 16 go on past them.
    EXPECT_TRUE(warning.Contains(wxT("past the 131072 bars")) && warning.Contains(wxT("its last 16 note(s)"))) << warning;
    EXPECT_TRUE(warning.Contains(wxT("144 rest(s) or note(s) longer than 1024 whole notes"))) << warning;
    const Score& score = *document->GetGuitar2Score();
    EXPECT_LE(score.GetSystemCount(), Builder::kMaxBars + 8 * columns);
    int notesStarted = 0;
    for (size_t s = 0; s < score.GetSystemCount(); ++s) {
        const Staff& staff = *score.GetSystem(static_cast<wxUint32>(s))->GetStaff(0);
        for (size_t p = 0; p < staff.GetPositionCount(0); ++p) {
            const Position& position = *staff.GetPosition(0, static_cast<wxUint32>(p));
            if (!position.IsRest() && position.GetNoteCount() > 0 && !position.GetNote(0)->IsTied())
                ++notesStarted;
        }
    }
    EXPECT_EQ(notesStarted, columns);
}

TEST(ExportTermination, AFullTabIsWrittenWhole) {
    const Builder::Input input = fullTabInput();
    // How long it takes is a figure of bench/file_bench; a hang ends at ctest's timeout.
    const std::string path = quarvel::test::makeTempDir() + "/full.ptb";
    ASSERT_TRUE(Builder::Export(input, wxString::FromUTF8(path)));
    PowerTabDocument document;
    ASSERT_TRUE(document.Load(wxString::FromUTF8(path).wc_str()));
    EXPECT_GE(positionCount(document), 8192u);
}
