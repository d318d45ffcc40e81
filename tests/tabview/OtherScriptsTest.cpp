// Header texts in other scripts, written to PDF and read back as a reader sees them: every
// name's characters leave ink (drawn in a font that has them), Hebrew reads in its own
// order, and every text's ink lies between the page's margins, shortened where needed.
#include <gtest/gtest.h>

#include <climits>

#include <wx/filename.h>

#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/PdfExport.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TablatureDocument.h"
#include "tabview/TextWidth.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/FontCacheRelease.h"
#include "tests/tabview/PdfPages.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

wxString utf8(const char* text) { return wxString::FromUTF8(text); }

const char* const kHebrew = "גיטרה עברית";

} // namespace

TEST(OtherScripts, NamesInChineseArabicHebrewAndEmojiLeaveInkInTheirOrderInsideThePdfsMargins) {
    struct Case {
        const char* name;
        wxString title, track, instrument, tuning;
    };
    const Case cases[] = {
        {"one script a text", utf8("夜曲 中文标题"), utf8("قيثارة عربية"), utf8(kHebrew), utf8("🎸😀🎵")},
        {"long and mixed",
         utf8("这是一个非常非常长的中文标题用来测试页面右边距是否会被超出并且需要省略号来缩短它直到它能放进页面里"),
         utf8("中文吉他曲第一轨中文吉他曲第一轨中文吉他曲第一轨中文吉他曲第一轨"),
         utf8("גיטרה עברית 🎸😀 قيثارة عربية"), utf8("调弦 标准调弦 EADGBE 标准调弦 标准调弦 标准调弦")},
    };
    const std::string dir = makeTempDir();
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TablatureDocument doc;
        prepare(doc);
        addRun(doc, 4, kQuarter);
        doc.setTitle(c.title);
        doc.setTrackName(c.track);
        doc.setInstrumentName(c.instrument);
        doc.setTuningName(c.tuning);
        const std::string pdf = dir + "/scripts" + std::to_string(++number) + ".pdf";
        ASSERT_TRUE(exportWithCjkFonts(doc, pdf));
        const std::string folder = dir + "/pages" + std::to_string(number);
        ASSERT_TRUE(wxFileName::Mkdir(folder));
        const std::vector<GreyPage> pages = renderPdfPages(pdf, 100, folder);  // a pixel a layout unit
        ASSERT_FALSE(pages.empty());
        const GreyPage& page = pages[0];

        RecordingCanvas header;
        int height = 0;
        renderBetweenCoords(header, doc, 0, 130, RENDER_PRINT, kPrintWidth, 0, height);
        PageTextWidth widthOf;
        int texts = 0;
        for (const RecordingCanvas::Call& call : header.texts()) {
            if (call.y != 20 && call.y != 70 && call.y != 95) continue;
            SCOPED_TRACE(call.text.utf8_string());
            ++texts;
            // The name after "Track: " and the like: its columns hold ink over at least half
            // its width (its characters are drawn, none left as an empty box).
            const int colon = call.text.Find(':');
            const wxString prefix = call.y == 20 || colon == wxNOT_FOUND ? wxString() : call.text.Left(colon + 2);
            const int nameLeft = call.x + widthOf(call.font, prefix);
            const int right = call.x + widthOf(call.font, call.text);
            const int lineHeight = call.y == 20 ? 40 : 25;
            int inkedColumns = 0;
            for (int x = nameLeft + 1; x < right; ++x) inkedColumns += !page.inkIn(x, call.y, x + 1, call.y + lineHeight).empty();
            EXPECT_GE(2 * inkedColumns, right - nameLeft) << "of " << right - nameLeft << " columns";
        }
        EXPECT_EQ(texts, 5);
        // Every header text's ink lies between the margins of the staff (25 and 746).
        const InkBox ink = page.inkIn(0, 0, page.width, 130);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.left, 25 - 1);
        EXPECT_LE(ink.right, kPrintWidth - 25 + 1);
        // Hebrew reads right to left: the text layer read back holds it in its own order.
        EXPECT_NE(pdfPageText(pdf, 1).find(kHebrew), std::string::npos) << pdfPageText(pdf, 1);
    }
}
