/*
 * Writes the golden tab to a temporary .ptb file and checks it byte for byte against a hex
 * fixture. It then checks that the file reads back equal to the document the builder makes in
 * memory, both when loaded from the path and when loaded through the boxed loader from the written
 * bytes.
 */
#include <gtest/gtest.h>

#include "PtbTestSupport.h"
#include "powertab/PowerTabDocument.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/TestPaths.h"

using namespace ptbtest;

TEST(GoldenExport, MatchesTheHandWrittenFileAndReadsBackEqual) {
    TablatureDocument tab;
    fillGoldenTab(tab);
    const std::string path = quarvel::test::makeTempDir() + "/golden.ptb";
    // Cleared before the export, so the two emptiness checks below cover both the export and the
    // boxed load.
    quarvel::test::capturedMessages().clear();

    ASSERT_TRUE(quarvel::exportTablatureToPowerTab(tab, wxString::FromUTF8(path)));
    EXPECT_TRUE(quarvel::test::capturedMessages().messages().empty());

    const Bytes expected = readHexFixture(quarvel::test::sourceDir() + "/tests/powertab/data/golden_export.hex");
    const Bytes actual = readFile(path);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.size(), actual.size());
    EXPECT_EQ(-1, firstDifference(expected, actual)) << "first differing byte";

    // Our own reader gives back the document the builder made.
    const auto built = quarvel::PowerTabExportBuilder::Build(quarvel::PowerTabExportBuilder::FromTablature(tab));
    // Built directly from the same tab, never through the file, so it is an independent reference
    // for what loading should give.
    ASSERT_TRUE(built);
    PowerTabDocument loaded;
    ASSERT_TRUE(loaded.Load(wxString::FromUTF8(path).wc_str()));
    EXPECT_TRUE(loaded.GetHeaderConstRef() == built->GetHeaderConstRef());
    ASSERT_EQ(2u, loaded.GetScoreCount());
    EXPECT_TRUE(*loaded.GetGuitar2Score() == *built->GetGuitar2Score());
    EXPECT_TRUE(*loaded.GetBassScore() == *built->GetBassScore());
    for (size_t i = 0; i < PowerTabDocument::NUM_DOCUMENT_FONT_SETTINGS; ++i)
        EXPECT_TRUE(loaded.GetFontSetting(i) == built->GetFontSetting(i));
    EXPECT_EQ(9, loaded.GetTablatureStaffLineSpacing());
    EXPECT_EQ(3u, loaded.GetGuitar2Score()->GetSystemCount());

    // Loading through the boxed loader works too and shows nothing.
    wxMemoryInputStream memory(actual.data(), actual.size());
    PowerTabDocument boxed;
    // LoadObject's result goes unchecked here; a failure would surface as a captured message box
    // and an unequal score.
    boxed.LoadObject(memory);
    EXPECT_TRUE(quarvel::test::capturedMessages().messages().empty());
    EXPECT_TRUE(*boxed.GetGuitar2Score() == *built->GetGuitar2Score());
}
