// A tab laid out once and drawn band by band gives exactly what laying it out for each band
// gives, and refuses nothing; exports of damaged tabs that would take thousands of pages are
// refused at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <wx/filename.h>

#include "tabview/BandClipCanvas.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/PdfExport.h"
#include "tabview/RecordingCanvas.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;
using Call = RecordingCanvas::Call;

namespace {

// The same call with what it is drawn with: a line's pen, a text's or glyph's font and colour.
bool sameCall(const Call& a, const Call& b) {
    if (a.kind != b.kind || a.x != b.x || a.y != b.y) return false;
    if (a.kind == RecordingCanvas::Kind::Line) return a.x2 == b.x2 && a.y2 == b.y2 && a.pen == b.pen;
    if (a.font != b.font || a.colour != b.colour) return false;
    return a.kind == RecordingCanvas::Kind::Text ? a.text == b.text : a.letter == b.letter;
}

// Runs of very high short notes: their stems and ledger lines move systems down.
void addHighRuns(TablatureDocument& doc, int bars) {
    prepare(doc);
    long tick = 0;
    for (int bar = 0; bar < bars; ++bar) {
        if (bar % 3 == 0) {
            for (int i = 0; i < 8; ++i, tick += 60) addSingle(doc, {5, 24 - i % 3, tick, tick + 60});
            addSingle(doc, {5, 22, tick, tick + 3 * kTicksPerQuarter});
            tick += 3 * kTicksPerQuarter;
        } else {
            tick = addRun(doc, 4, kTicksPerQuarter, tick);
        }
    }
}

// A four-string bass walking its lowest notes: ledger lines and sharps far below the staff
// move each system's tab lines down.
void addLowRuns(TablatureDocument& doc, int bars) {
    Guitar bass(4, 20);
    bass.setTuning(28, 33, 38, 43);
    doc.setInstrument(&bass);
    prepare(doc);
    long tick = 0;
    for (int bar = 0; bar < bars; ++bar) {
        for (int i = 0; i < 4; ++i, tick += kTicksPerQuarter) addSingle(doc, {i % 2, (bar + i) % 5, tick, tick + kTicksPerQuarter});
    }
}

void expectSameBand(const TablatureDocument& doc, const RecordedTab& tab, RenderingMode mode, int width, int from,
                    int to) {
    RecordingCanvas expected, drawn;
    BandClipCanvas clip(expected);
    int ignored = 0;
    renderBetweenCoords(clip, doc, from, to, mode, width, 0, ignored);
    drawRecordedBand(drawn, tab, from, to);
    ASSERT_EQ(drawn.calls().size(), expected.calls().size()) << from << ".." << to;
    for (size_t i = 0; i < drawn.calls().size(); ++i)
        ASSERT_TRUE(sameCall(drawn.calls()[i], expected.calls()[i])) << from << ".." << to << " call " << i;
}

} // namespace

TEST(RecordedTab, BandsDrawnFromOneLayoutMatchALayoutPerBand) {
    TablatureDocument plain, high, low, damaged;
    prepare(plain);
    addRun(plain, 99, 4 * kTicksPerQuarter);
    addHighRuns(high, 60);
    addLowRuns(low, 60);
    addLongNotes(damaged, 6, 400);
    for (const TablatureDocument* doc : {&plain, &high, &low, &damaged}) {
        // Print pages.
        const RecordedTab print = recordWholeTab(*doc, RENDER_PRINT, kPrintWidth);
        NullCanvas measure;
        int height = 0;
        std::vector<SystemPlace> places;
        renderBetweenCoords(measure, *doc, 0, INT_MAX, RENDER_PRINT, kPrintWidth, 0, height, &places);
        EXPECT_EQ(print.contentHeight, height);
        ASSERT_EQ(print.places.size(), places.size());
        for (size_t s = 0; s < places.size(); ++s) {
            EXPECT_EQ(print.places[s].top, places[s].top);
            EXPECT_EQ(print.places[s].inkTop, places[s].inkTop);
            EXPECT_EQ(print.places[s].inkBottom, places[s].inkBottom);
            EXPECT_EQ(print.places[s].tabDrop, places[s].tabDrop);
        }
        const int pages = forEachPage(print.strings, print.contentHeight, print.places,
                                      [&](int, const PageBand& band) {
                                          expectSameBand(*doc, print, RENDER_PRINT, 0, band.from, band.to);
                                      });
        EXPECT_GE(pages, 2);
        // Bands that end where a system (its tab lines moved down or not) just fits, and a
        // row above.
        for (const SystemPlace& place : print.places) {
            const int bottom = place.top + place.tabDrop + 10 * print.strings + 210;
            for (const int to : {bottom - 1, bottom}) expectSameBand(*doc, print, RENDER_PRINT, 0, std::max(0, to - 1000), to);
        }

        // Image strips, and bands that start inside a system.
        const RecordedTab screen = recordWholeTab(*doc, RENDER_SCREEN, 800);
        for (int top = 0; top < screen.contentHeight + 25; top += 1000) expectSameBand(*doc, screen, RENDER_SCREEN, 800, top, 1400);
        expectSameBand(*doc, screen, RENDER_SCREEN, 800, 333, 77);
    }
    // The high runs did move systems down, the low ones tab lines: the recording holds them
    // where they were drawn.
    const RecordedTab tab = recordWholeTab(high, RENDER_PRINT, kPrintWidth);
    int moved = 0;
    for (size_t s = 0; s < tab.systems.size(); ++s) moved += tab.places[s].top != tab.systems[s].layoutTop;
    EXPECT_GT(moved, 0);
    const RecordedTab lowTab = recordWholeTab(low, RENDER_PRINT, kPrintWidth);
    int dropped = 0;
    for (const SystemPlace& place : lowTab.places) dropped += place.tabDrop > 0;
    EXPECT_EQ(dropped, static_cast<int>(lowTab.places.size()));
}

TEST(RecordedTab, ATabOfThousandsOfPagesIsRefusedAtOnce) {
    TablatureDocument doc;
    addLongNotes(doc, 100, 4000);
    LayoutWork before = layoutWork();
    EXPECT_GT(forEachPrintPage(doc, [](int, const PageBand&) {}), 2000);
    const long long onePass = layoutWork().since(before).systemsLaidOut;
    const std::string path = makeTempDir() + "/long.pdf";
    wxString problem;
    before = layoutWork();
    EXPECT_FALSE(exportTabToPdf(doc, path, nullptr, &problem));
    // Refused after the pages were counted: nothing recorded, no page drawn.
    EXPECT_EQ(layoutWork().since(before).systemsLaidOut, onePass);
    EXPECT_EQ(layoutWork().since(before).systemsReplayed, 0);
    EXPECT_TRUE(problem.StartsWith("The tablature is too long: it would take ")) << problem;
    EXPECT_TRUE(problem.EndsWith("pages, and at most 1000 can be written.")) << problem;
    EXPECT_FALSE(wxFileName::FileExists(path));

    // Below the limit such a tab is written.
    TablatureDocument allowed;
    addLongNotes(allowed, 20, 1200);
    int pages = 0;
    ASSERT_TRUE(exportTabToPdf(allowed, path, &pages));
    EXPECT_GT(pages, 100);
}
