// The printout's pages drawn on a bitmap that stands in for the printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "music/Instrument.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/TablatureDocument.h"
#include "tabview/gui/TabPrintout.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel::test;

namespace {

int inkIn(const wxImage& image, const wxRect& area) {
    int count = 0;
    for (int y = area.y; y < area.GetBottom(); ++y) {
        for (int x = area.x; x < area.GetRight(); ++x) count += image.GetRed(x, y) < 128;
    }
    return count;
}

wxImage printPage(quarvel::TabPrintout& printout, int page) {
    wxBitmap sheet(827, 1169);
    wxMemoryDC dc(sheet);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout.SetDC(&dc);
    printout.SetPageSizePixels(827, 1169);
    printout.SetPageSizeMM(210, 297);
    printout.SetPPIScreen(100, 100);
    printout.SetPPIPrinter(100, 100);
    printout.SetPaperRectPixels(wxRect(0, 0, 827, 1169));
    EXPECT_TRUE(printout.OnPrintPage(page));
    dc.SelectObject(wxNullBitmap);
    return sheet.ConvertToImage();
}

} // namespace

TEST(TabPrintout, PagesFollowThePdfPaging) {
    TablatureDocument doc;
    prepare(doc);
    doc.setTitle("Etude");
    addRun(doc, 18, 4 * kTicksPerQuarter);  // three systems on paper
    quarvel::TabPrintout printout(doc);
    EXPECT_EQ(printout.pageCount(), 2);
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 2);
    EXPECT_FALSE(printout.HasPage(3));

    const wxImage first = printPage(printout, 1);
    const wxRect title(300, 15, 230, 40), systems(25, 140, 720, 500), footer(290, 1072, 480, 25);
    EXPECT_GT(inkIn(first, title), 50);
    EXPECT_GT(inkIn(first, systems), 1000);
    EXPECT_GT(inkIn(first, footer), 50);

    const wxImage last = printPage(printout, 2);  // only the footer
    EXPECT_EQ(inkIn(last, title), 0);
    EXPECT_EQ(inkIn(last, systems), 0);
    EXPECT_GT(inkIn(last, footer), 50);
}

TEST(TabPrintout, LatePagesCostNoMoreThanEarlyOnes) {
    // About 900 pages: laying the tab out again from its top for every page made the last
    // pages many times slower than the first.
    TablatureDocument doc;
    addLongNotes(doc, 90, 1600);
    quarvel::TabPrintout printout(doc);
    const int pages = printout.pageCount();
    ASSERT_GT(pages, 800);
    ASSERT_LE(pages, quarvel::kMaxPages);
    wxBitmap sheet(827, 1169);
    wxMemoryDC dc(sheet);
    printout.SetDC(&dc);
    printout.SetPageSizePixels(827, 1169);
    printout.SetPPIScreen(100, 100);
    printout.SetPPIPrinter(100, 100);
    // The work of printing twenty pages: none of it lays the tab out again, and a late
    // page draws about as many recorded systems as an early one.
    const auto printPages = [&](int first) {
        const quarvel::LayoutWork before = quarvel::layoutWork();
        for (int page = first; page < first + 20; ++page) EXPECT_TRUE(printout.OnPrintPage(page));
        return quarvel::layoutWork().since(before);
    };
    const quarvel::LayoutWork early = printPages(2);
    const quarvel::LayoutWork late = printPages(pages - 20);
    EXPECT_EQ(early.systemsLaidOut, 0);
    EXPECT_EQ(late.systemsLaidOut, 0);
    EXPECT_GE(early.systemsReplayed, 20);
    EXPECT_LE(late.systemsReplayed, 2 * early.systemsReplayed);
}

TEST(TabPrintout, EveryPrintedPageKeepsItsInkTwelvePointsInsideThePaperAndClearOfItsFooter) {
    // High runs move systems down until one begins just below the lowest ink of the system
    // before; on paper every page keeps 17 rows (12 points) free at each edge all the same,
    // and nothing of its systems reaches down to the footer line (left of the credit line).
    for (const int strings : {6, 9}) {
        SCOPED_TRACE(strings);
        TablatureDocument doc;
        Guitar guitar(strings, 24);
        if (strings == 9) guitar.setTuning(28, 33, 35, 40, 45, 50, 55, 59, 64);
        doc.setInstrument(&guitar);
        fillHighTune(doc, 40);
        quarvel::TabPrintout printout(doc);
        ASSERT_GE(printout.pageCount(), 4);
        for (int page = 1; page <= printout.pageCount(); ++page) {
            SCOPED_TRACE(page);
            const wxImage sheet = printPage(printout, page);
            int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN, nearFooter = 0;
            for (int y = 0; y < sheet.GetHeight(); ++y) {
                for (int x = 0; x < sheet.GetWidth(); ++x) {
                    if (sheet.GetRed(x, y) >= 224 && sheet.GetGreen(x, y) >= 224) continue;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    nearFooter += y >= quarvel::kPrintedFooterY && x < quarvel::kCreditX;
                }
            }
            ASSERT_LE(top, bottom) << "an empty page";
            EXPECT_GE(top, quarvel::kPaperMargin);
            EXPECT_GE(left, quarvel::kPaperMargin);
            EXPECT_LE(bottom, quarvel::kA4Height - quarvel::kPaperMargin);
            EXPECT_LE(right, quarvel::kA4Width - quarvel::kPaperMargin);
            EXPECT_EQ(nearFooter, 0);
        }
    }
}
