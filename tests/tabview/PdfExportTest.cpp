// The PDF export: A4 pages of whole systems, footers, failure without a partial file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <wx/dir.h>
#include <wx/filename.h>

#include "tabview/InkSpan.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/PdfExport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/PageReading.h"
#include "tests/tabview/PdfPages.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

std::string run(const std::string& command) { return commandOutput(command); }

std::string pageText(const std::string& pdf, int page) { return pdfPageText(pdf, page); }

int pdfPages(const std::string& pdf) {
    const std::string info = run("pdfinfo '" + pdf + "'");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// On paper a system holds 8 whole notes in the first system and 9 in the others.
void fillSystems(TablatureDocument& doc, int notes) {
    prepare(doc);
    doc.setTitle("Etude");
    doc.setTrackName("Lead");
    addRun(doc, notes, 4 * kTicksPerQuarter);
}

} // namespace

TEST(PdfExport, PagesHoldWholeSystemsAndEndWithAFooterPage) {
    const std::string dir = makeTempDir();
    const struct {
        int notes;
        int pages;
    } cases[] = {{18, 2}, {99, 4}, {0, 2}};  // 3 systems, 12 systems, an empty tab
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes);
        TablatureDocument doc;
        fillSystems(doc, c.notes);
        const std::string path = dir + "/etude" + std::to_string(c.notes) + ".pdf";
        int pages = 0;
        ASSERT_TRUE(exportTabToPdf(doc, path, &pages));
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(pdfPages(path), c.pages);
    }
}

TEST(PdfExport, A4PortraitWithHeaderAndFooters) {
    const std::string dir = makeTempDir();
    TablatureDocument doc;
    fillSystems(doc, 18);
    const std::string path = dir + "/etude.pdf";
    ASSERT_TRUE(exportTabToPdf(doc, path));
    EXPECT_NE(run("pdfinfo '" + path + "'").find("595.276 x 841.89 pts (A4)"), std::string::npos);
    const std::string first = pageText(path, 1);
    for (const char* text : {"Etude", "Track: Lead", "Tempo:", "Instrument: Guitar (6 strings)",
                             "Tuning: Standard tuning - EADGBE", "Tablature created with Quarvel", "Page 1"}) {
        EXPECT_NE(first.find(text), std::string::npos) << text;
    }
    const std::string last = pageText(path, 2);
    EXPECT_NE(last.find("Tablature created with Quarvel"), std::string::npos);
    EXPECT_NE(last.find("Page 2"), std::string::npos);
    EXPECT_EQ(last.find("Etude"), std::string::npos);
    EXPECT_EQ(last.find("Track:"), std::string::npos);
}

TEST(PdfExport, FourStringsPutSixSystemsOnLaterPages) {
    const std::string dir = makeTempDir();
    TablatureDocument doc;
    Guitar bass(4, 24);
    bass.setTuning(28, 33, 38, 43);
    doc.setInstrument(&bass);
    // 5 systems on the first page and 6 on the second: 8 + 9 x 10 notes fill 11 systems.
    fillSystems(doc, 8 + 9 * 10);
    int pages = 0;
    ASSERT_TRUE(exportTabToPdf(doc, dir + "/bass.pdf", &pages));
    EXPECT_EQ(pages, 3);  // two pages of systems and the footer page
    fillSystems(doc, 9);  // one system more
    ASSERT_TRUE(exportTabToPdf(doc, dir + "/bass2.pdf", &pages));
    EXPECT_EQ(pages, 4);
}

TEST(PdfExport, EveryPageHoldsWholeSystemsOrOnlyItsFooter) {
    // Twenty bars of quarter notes C5 on the top string: their stems move the first system a
    // little down from the header, so that the fifth system's last tablature line falls just
    // past the first page's band. The system goes to the next page whole; nothing of it
    // shows on the footer page after it.
    TablatureDocument doc;
    prepare(doc);
    for (long tick = 0; tick < 20 * kWhole; tick += kQuarter) addSingle(doc, {5, 8, tick, tick + kQuarter});
    const RecordedTab tab = recordWholeTab(doc, RENDER_PRINT, kPrintWidth);
    ASSERT_EQ(tab.places.size(), 5u);
    const long long lastLine = lastTabLineY(tab.places.back().top, tab.places.back().tabDrop, 6);
    ASSERT_GE(lastLine, pagePlanFor(6).firstPageEnd);
    ASSERT_LT(lastLine, pagePlanFor(6).firstPageEnd + 10);

    constexpr int kLinesPerSystem = 5 + 6;  // staff and tablature lines
    int lines = 0;
    const int pages = forEachPage(tab.strings, tab.contentHeight, tab.places, [&](int page, const PageBand& band) {
        RecordingCanvas drawn;
        drawRecordedBand(drawn, tab, band.from, band.to, band.drop);
        int pageLines = 0;
        bool ink = false;
        for (const RecordingCanvas::Call& call : drawn.calls()) {
            const InkSpan span = inkSpanOf(call);
            if (span.empty() || span.bottom <= 0 || span.top >= kA4Height) continue;  // off the page
            ink = true;
            pageLines += isAcross(call) ? 1 : 0;
        }
        EXPECT_EQ(pageLines % kLinesPerSystem, 0) << "page " << page << " holds part of a system";
        EXPECT_TRUE(pageLines > 0 || !ink) << "page " << page << " holds a sliver of the system before";
        lines += pageLines;
    });
    EXPECT_EQ(lines, kLinesPerSystem * 5);
    int written = 0;
    ASSERT_TRUE(exportTabToPdf(doc, makeTempDir() + "/c5.pdf", &written));
    EXPECT_EQ(written, pages);
    EXPECT_EQ(pages, 3);  // four systems, the fifth, the footer page
}

TEST(PdfExport, AFailedWriteLeavesNoFile) {
    TablatureDocument doc;
    fillSystems(doc, 18);
    const std::string dir = makeTempDir();
    EXPECT_FALSE(exportTabToPdf(doc, dir + "/missing/etude.pdf"));
    EXPECT_FALSE(wxFileName::DirExists(dir + "/missing"));
    // Replacing a file: the new document takes its place whole.
    const std::string path = dir + "/old.pdf";
    std::ofstream(path) << "old";
    ASSERT_TRUE(exportTabToPdf(doc, path));
    EXPECT_EQ(pdfPages(path), 2);
    wxArrayString left;
    EXPECT_EQ(wxDir::GetAllFiles(dir, &left), 1u);  // no temporary file stays behind
}

TEST(PdfExport, AFullDiskOrALongNameIsNoProblemForTheOldFile) {
    TablatureDocument doc;
    fillSystems(doc, 99);
    const std::string dir = makeTempDir();
    const std::string path = dir + "/old.pdf";
    std::ofstream(path) << "old";
    for (rlim_t room : {2048, 16384, 32768}) {  // the document takes more
        FileSizeLimit full(room);
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(exportTabToPdf(doc, path)) << room;
    }
    std::ifstream in(path);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(kept == "old") << kept.size() << " bytes";
    wxArrayString left;
    EXPECT_EQ(wxDir::GetAllFiles(dir, &left), 1u);

    // The longest name a folder takes (255 bytes).
    const std::string longName = dir + "/" + std::string(251, 'p') + ".pdf";
    ASSERT_TRUE(exportTabToPdf(doc, longName));
    EXPECT_EQ(pdfPages(longName), 4);
    EXPECT_GT(wxFileName::GetSize(longName), 32768);
}

TEST(PdfExport, AFullTabIsWrittenInLinearTime) {
    TablatureDocument doc;
    addFullTabOfQuarters(doc);
    ASSERT_EQ(doc.getNumEntities(), TablatureDocument::kMaxColumns);
    const long long systems = static_cast<long long>(recordWholeTab(doc, RENDER_PRINT, kPrintWidth).systems.size());
    const std::string path = makeTempDir() + "/full.pdf";
    const LayoutWork before = layoutWork();
    int pages = 0;
    ASSERT_TRUE(exportTabToPdf(doc, path, &pages));
    const LayoutWork work = layoutWork().since(before);
    EXPECT_EQ(pdfPages(path), pages);
    ASSERT_GT(pages, 50);
    // Laid out twice (the pages counted, then recorded), not once more for every page; the
    // pages together draw each recorded system about once, not every system above them too.
    EXPECT_LE(work.systemsLaidOut, 2 * systems + 2) << pages << " pages of " << systems << " systems";
    EXPECT_GE(work.systemsReplayed, systems);
    EXPECT_LE(work.systemsReplayed, systems + 2LL * pages) << pages << " pages of " << systems << " systems";
}
