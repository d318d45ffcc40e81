// Very high notes: their stems, ledger lines and triplet marks reach far above the staff.
// The systems that hold them are moved down so that nothing they draw overlaps the header
// or the system above, in every mode, and the pages of print and PDF follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/PdfExport.h"
#include "tabview/RecordingCanvas.h"
#include "tests/tabview/RealInk.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;
using Call = RecordingCanvas::Call;

namespace {

struct Rows {
    int top;
    int bottom;  // one past the last
};

Rows realRows(const Call& call, const wxString& family) {
    const RealInk ink = realInk(call, family);
    return {ink.top, ink.bottom};
}

// The real ink rows of the header and of each system, in drawing order. A system begins
// with its top staff line, a grey line across the page.
std::vector<Rows> inkByPart(const RecordingCanvas& canvas, const wxString& family, std::vector<int>* staffTops) {
    std::vector<Rows> parts{{INT_MAX, INT_MIN}};
    bool inFrame = false;
    for (const Call& call : canvas.calls()) {
        const bool across = call.kind == RecordingCanvas::Kind::Line && call.pen == PenRole::Grey && call.y == call.y2 &&
                            call.x == 25 && call.x2 > 500;
        if (across && !inFrame) {
            parts.push_back({INT_MAX, INT_MIN});
            if (staffTops) staffTops->push_back(call.y);
        }
        inFrame = across;
        const Rows rows = realRows(call, family);
        if (rows.top > rows.bottom) continue;
        parts.back().top = std::min(parts.back().top, call.y + rows.top);
        parts.back().bottom = std::max(parts.back().bottom, call.y + rows.bottom);
    }
    return parts;
}

} // namespace

TEST(SystemRoom, VeryHighNotesOverlapNeitherTheHeaderNorTheSystemAbove) {
    TablatureDocument doc;
    fillHighTune(doc, 12);
    for (RenderingMode mode : {RENDER_SCREEN, RENDER_PRINT}) {
        RecordingCanvas canvas;
        int height = 0;
        std::vector<SystemPlace> places;
        renderBetweenCoords(canvas, doc, 0, INT_MAX, mode, 800, 0, height, &places);
        for (const wxString& family : inkFamilies()) {
            SCOPED_TRACE(std::string(mode == RENDER_PRINT ? "print, " : "screen, ") +
                         (family.empty() ? "shapes" : family.utf8_str().data()));
            std::vector<int> staffTops;
            const std::vector<Rows> parts = inkByPart(canvas, family, &staffTops);
            ASSERT_GE(parts.size(), 4u);  // the header and at least three systems
            ASSERT_EQ(places.size(), parts.size() - 1);
            for (size_t i = 1; i < parts.size(); ++i) {
                SCOPED_TRACE(i - 1);
                EXPECT_GT(parts[i].top, parts[i - 1].bottom);  // a free row at least between them
                EXPECT_EQ(places[i - 1].top + 150, staffTops[i - 1]);
                EXPECT_LE(places[i - 1].inkTop, parts[i].top);
            }
            // The first system was moved below the header, and the content height follows.
            EXPECT_GT(staffTops[0], 150 + 20);
            EXPECT_EQ(height, places.back().top + 215 + 60);
        }
    }
}

TEST(SystemRoom, OrdinaryTabsStayWhereTheyWere) {
    TablatureDocument doc;
    prepare(doc);
    addRun(doc, 40, kQuarter);  // D3: inside the staff
    RecordingCanvas canvas;
    int height = 0;
    std::vector<SystemPlace> places;
    renderBetweenCoords(canvas, doc, 0, INT_MAX, RENDER_SCREEN, 800, 0, height, &places);
    ASSERT_GE(places.size(), 2u);
    for (size_t s = 0; s < places.size(); ++s) EXPECT_EQ(places[s].top, static_cast<int>(s) * 190);
}

TEST(SystemRoom, PagesFollowTheMovedSystems) {
    TablatureDocument doc;
    fillHighTune(doc, 40);
    NullCanvas measure;
    int height = 0;
    std::vector<SystemPlace> places;
    renderBetweenCoords(measure, doc, 0, INT_MAX, RENDER_PRINT, kPrintWidth, 0, height, &places);
    std::vector<PageBand> bands;
    const int pages = forEachPrintPage(doc, [&](int, const PageBand& band) { bands.push_back(band); });
    ASSERT_EQ(pages, static_cast<int>(bands.size()));
    // Every system is printed whole on exactly one page, its ink at least 12 points below the
    // paper's top edge.
    size_t next = 0;
    for (const PageBand& band : bands) {
        RecordingCanvas page;
        int ignored = 0;
        std::vector<SystemPlace> drawn;
        renderBetweenCoords(page, doc, band.from, band.to, RENDER_PRINT, kPrintWidth, 0, ignored, &drawn);
        if (next > 0 && next < drawn.size()) {
            EXPECT_LE(drawn[next - 1].inkBottom, band.from);  // nothing of the page before shows
        }
        for (size_t s = next; s < drawn.size(); ++s) {
            EXPECT_GE(drawn[s].inkTop - band.from + band.drop, kPaperMargin) << "system " << s;
            EXPECT_LE(drawn[s].top + 270, band.to) << "system " << s;
        }
        next = std::max(next, drawn.size());
    }
    EXPECT_EQ(next, places.size());
    EXPECT_GE(pages, 4);
}
