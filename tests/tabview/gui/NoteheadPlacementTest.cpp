// Note heads sit on their line or in their space, measured in pixels: on a bitmap drawn
// through wxDC and on a PDF page rasterised by poppler, with each music font and with the
// drawn shapes, for every line and space of the staff and for ledger lines above and below.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "platform/ImageHandlers.h"
#include "tabview/BandClipCanvas.h"
#include "tabview/CairoCanvas.h"
#include "tabview/MusicFontProbe.h"
#include "tabview/MusicGlyphs.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/gui/DcCanvas.h"
#include "tabview/gui/ImageExport.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

// Every natural a guitar reaches from its low E: written E3 (four ledger lines below the
// staff) up to D7 (eight above), each as a whole note and then as a quarter note.
void fillScale(TablatureDocument& doc) {
    prepare(doc);
    const int naturals[][2] = {{0, 0},  {0, 1},  {0, 3},  {1, 0},  {1, 2},  {1, 3},  {2, 0},  {2, 2},  {3, 0},
                               {3, 2},  {4, 0},  {4, 1},  {4, 3},  {5, 0},  {5, 1},  {5, 3},  {5, 5},  {5, 7},
                               {5, 8},  {5, 10}, {5, 12}, {5, 13}, {5, 15}, {5, 17}, {5, 19}, {5, 20}, {5, 22}};
    long tick = 0;
    for (long length : {4L * kTicksPerQuarter, long(kTicksPerQuarter)}) {
        for (const auto& n : naturals) {
            addSingle(doc, {n[0], n[1], tick, tick + length});
            tick += length;
        }
    }
}

struct Head {
    int x;
    int y;  // the glyph's anchor; its head belongs on the staff position anchor + 43
    bool whole;
};

std::vector<Head> headsOf(const RecordingCanvas& canvas) {
    std::vector<Head> heads;
    for (const RecordingCanvas::Call& call : canvas.glyphs()) {
        if (call.letter == 'w' || call.letter == 'q') heads.push_back({call.x, call.y, call.letter == 'w'});
    }
    return heads;
}

// How far below its staff position (the middle of a one-pixel line at anchor + 43) the
// head's ink centres, in layout pixels: the darkness-weighted mean row of the black ink
// around it (the grey staff and ledger lines are left out, and so is a quarter note's
// stem). The image has scale pixels per layout pixel.
double headError(const wxImage& image, const Head& head, int scale) {
    const int centre = head.y + MusicGlyphs::kHeadCentreDy;
    const int stemLeft = (head.x + MusicGlyphs::kStemDx - 1) * scale, stemRight = (head.x + MusicGlyphs::kStemDx + 2) * scale;
    double weight = 0.0, sum = 0.0;
    for (int y = (centre - 9) * scale; y < (centre + 10) * scale; ++y) {
        for (int x = (head.x - 1) * scale; x < (head.x + (head.whole ? 18 : 13)) * scale; ++x) {
            if (!head.whole && x >= stemLeft && x < stemRight) continue;
            if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) continue;
            const int value = std::min({image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)});
            const double w = std::max(0, 110 - value);
            weight += w;
            sum += w * (y + 0.5);
        }
    }
    return weight > 0 ? sum / weight / scale - (centre + 0.5) : 99.0;
}

struct Measured {
    double worst = 0.0;
    double mean = 0.0;
    int count = 0;
};

Measured measure(const wxImage& image, int scale, const std::vector<Head>& heads, bool whole, int maxY) {
    Measured m;
    double total = 0.0;
    for (const Head& head : heads) {
        if (head.whole != whole || head.y + 60 > maxY) continue;
        const double error = headError(image, head, scale);
        total += error;
        if (std::fabs(error) > std::fabs(m.worst)) m.worst = error;
        ++m.count;
    }
    m.mean = m.count ? total / m.count : 0.0;
    return m;
}

std::vector<wxString> families() {
    std::vector<wxString> out{installedMusicFamily()};
    if (installedMusicFamily() != "FreeSerif") out.push_back("FreeSerif");
    out.push_back(wxString());  // the drawn shapes
    return out;
}

const char* nameOf(const wxString& family) { return family.empty() ? "shapes" : (const char*)family.utf8_str(); }

// A head may miss the middle of its line by less than a tenth of a staff space: text starts
// on a whole pixel of a bitmap and on a whole unit of a PDF page.
constexpr double kTolerance = 0.6;

void expectOnStaff(const char* backend, const wxString& family, const wxImage& image, int scale,
                   const std::vector<Head>& heads, int maxY) {
    for (bool whole : {true, false}) {
        const Measured m = measure(image, scale, heads, whole, maxY);
        std::printf("%-5s %-10s %-7s heads %2d  mean %+.2f px  worst %+.2f px\n", backend,
                    family.empty() ? "shapes" : std::string(family.utf8_str()).c_str(), whole ? "whole" : "quarter",
                    m.count, m.mean, m.worst);
        EXPECT_GE(m.count, 15);
        EXPECT_LE(std::fabs(m.worst), kTolerance) << backend << " " << (whole ? "whole" : "quarter") << " notes";
    }
}

} // namespace

TEST(NoteheadPlacement, OnABitmapDrawnThroughTheDc) {
    TablatureDocument doc;
    fillScale(doc);
    constexpr int kWidth = 800;
    RecordingCanvas layout;
    int height = 0;
    renderBetweenCoords(layout, doc, 0, INT_MAX, RENDER_SCREEN, kWidth, 0, height);
    const std::vector<Head> heads = headsOf(layout);
    for (const wxString& family : families()) {
        SCOPED_TRACE(std::string(family.utf8_str()));
        wxBitmap bitmap(kWidth, height + 40);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            DcCanvas canvas(dc, family);
            int ignored = 0;
            renderBetweenCoords(canvas, doc, 0, INT_MAX, RENDER_SCREEN, kWidth, 0, ignored);
        }
        expectOnStaff("dc", family, bitmap.ConvertToImage(), 1, heads, INT_MAX);
    }
    // The image export itself, with the installed font.
    ensureImageHandlers();
    const wxString path = wxString(makeTempDir()) + "/scale.png";
    ASSERT_TRUE(writeTabImage(doc, kWidth, path, wxBITMAP_TYPE_PNG));
    expectOnStaff("image", installedMusicFamily(), wxImage(path, wxBITMAP_TYPE_PNG), 1, heads, INT_MAX);
}

TEST(NoteheadPlacement, OnARasterisedPdfPage) {
    TablatureDocument doc;
    fillScale(doc);
    const PagePlan plan = pagePlanFor(6);
    RecordingCanvas layout;
    int height = 0;
    renderBetweenCoords(layout, doc, 0, plan.firstPageEnd, RENDER_PRINT, kPrintWidth, 0, height);
    const std::vector<Head> heads = headsOf(layout);
    const std::string dir = makeTempDir();
    for (const wxString& family : families()) {
        SCOPED_TRACE(std::string(family.utf8_str()));
        // The first page as the PDF export draws it (1/100 inch per unit), in this family.
        const std::string pdf = dir + "/scale-" + nameOf(family) + ".pdf";
        cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), 595.276, 841.890);
        cairo_t* cairo = cairo_create(surface);
        cairo_scale(cairo, 0.72, 0.72);
        {
            CairoCanvas page(cairo, family);
            BandClipCanvas canvas(page);
            int ignored = 0;
            renderBetweenCoords(canvas, doc, 0, plan.firstPageEnd, RENDER_PRINT, kPrintWidth, 0, ignored);
        }
        cairo_destroy(cairo);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
        // One and four pixels per unit (a unit is a pixel at 100 dots per inch).
        for (int scale : {1, 4}) {
            const std::string png = dir + "/scale-" + nameOf(family) + std::to_string(scale);
            const std::string command =
                "pdftoppm -r " + std::to_string(100 * scale) + " -png -singlefile '" + pdf + "' '" + png + "'";
            ASSERT_EQ(std::system(command.c_str()), 0);
            ensureImageHandlers();
            const wxImage image(png + ".png", wxBITMAP_TYPE_PNG);
            ASSERT_TRUE(image.IsOk());
            expectOnStaff(scale == 1 ? "pdf" : "pdf×4", family, image, scale, heads, plan.firstPageEnd);
        }
    }
}
