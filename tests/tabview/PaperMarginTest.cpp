// The paper's margins: every PDF page, rendered as a reader sees it, keeps its ink at
// least 12 points inside each edge of the paper, so that no printer's unprintable margin
// clips it.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "music/Instrument.h"
#include "tabview/PagePlan.h"
#include "tabview/PdfExport.h"
#include "tabview/TablatureDocument.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/FontCacheRelease.h"
#include "tests/tabview/PdfPages.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;

TEST(PaperMargin, EveryPdfPageKeepsItsInkTwelvePointsInsideThePaper) {
    // High runs with triplets move systems down until one begins just below the lowest ink
    // of the system before: six strings, and seven as a printed 7-string tab has them.
    const std::string dir = makeTempDir();
    for (const int strings : {6, 7}) {
        SCOPED_TRACE(strings);
        TablatureDocument doc;
        if (strings == 7) {
            Guitar seven(7, 24);
            seven.setTuning(35, 40, 45, 50, 55, 59, 64);
            doc.setInstrument(&seven);
        }
        fillHighTune(doc, 40);
        doc.setTitle("High runs");
        const std::string pdf = dir + "/high" + std::to_string(strings) + ".pdf";
        int pages = 0;
        ASSERT_TRUE(exportTabToPdf(doc, pdf, &pages));
        ASSERT_GE(pages, 4);
        const std::string folder = dir + "/pages" + std::to_string(strings);
        ASSERT_TRUE(wxFileName::Mkdir(folder));
        const std::vector<GreyPage> rendered = renderPdfPages(pdf, 72, folder);  // a pixel a point
        ASSERT_EQ(static_cast<int>(rendered.size()), pages);
        for (size_t p = 0; p < rendered.size(); ++p) {
            const GreyPage& page = rendered[p];
            const InkBox ink = page.ink();
            ASSERT_FALSE(ink.empty()) << "page " << p + 1;
            EXPECT_GE(ink.top, 12) << "page " << p + 1;
            EXPECT_GE(ink.left, 12) << "page " << p + 1;
            EXPECT_LE(ink.bottom, page.height - 12) << "page " << p + 1;
            EXPECT_LE(ink.right, page.width - 12) << "page " << p + 1;
        }
    }
}
