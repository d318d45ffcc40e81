// How long printing and image export take: twenty early and twenty late pages of a printout
// of some 900 pages (a damaged tab of long notes, where a page laid out from the tab's top
// made the late pages many times slower), and a tab written as a PNG image at a window's
// width. Each figure is the best of a few runs. Draws with the toolkit, so it needs a
// display:
//
//   xvfb-run -a print_bench [runs]     (3 runs by default)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "BenchTiming.h"
#include "GuiSession.h"
#include "tabview/PagePlan.h"
#include "tabview/TablatureDocument.h"
#include "tabview/gui/ImageExport.h"
#include "tabview/gui/TabPrintout.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/TabFixtures.h"

using quarvel::bench::bestSeconds;

namespace {

void benchPrintout(int runs) {
    TablatureDocument doc;
    quarvel::test::addLongNotes(doc, 100, 1600);
    quarvel::TabPrintout printout(doc);
    const int pages = printout.pageCount();
    wxBitmap sheet(quarvel::kA4Width, quarvel::kA4Height);
    wxMemoryDC dc(sheet);
    printout.SetDC(&dc);
    printout.SetPageSizePixels(quarvel::kA4Width, quarvel::kA4Height);
    printout.SetPPIScreen(100, 100);
    printout.SetPPIPrinter(100, 100);
    const auto twentyPages = [&](int first) {
        return bestSeconds(runs, [&] {
            for (int page = first; page < first + 20 && page <= pages; ++page) printout.OnPrintPage(page);
        });
    };
    const double early = twentyPages(2);
    const double late = twentyPages(std::max(1, pages - 20));
    std::printf("Printout of %d pages: 20 early pages %.3f s, 20 late pages %.3f s\n", pages, early, late);
}

void benchImage(int runs) {
    TablatureDocument doc;
    quarvel::test::addFullTabOfQuarters(doc, 2048);
    const std::string path = quarvel::test::makeTempDir() + "/tab.png";
    bool ok = true;
    const double seconds = bestSeconds(runs, [&] {
        ok = quarvel::writeTabImage(doc, 820, wxString::FromUTF8(path), wxBITMAP_TYPE_PNG) && ok;
    });
    const wxImage image(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    std::printf("PNG image of %d columns of quarter notes and chords (%d x %d): %.3f s%s\n", doc.getNumEntities(),
                image.IsOk() ? image.GetWidth() : 0, image.IsOk() ? image.GetHeight() : 0, seconds,
                ok ? "" : "  FAILED");
}

} // namespace

int main(int argc, char** argv) {
    quarvel::bench::GuiSession session(argc, argv);
    if (!session.started()) return 2;
    wxInitAllImageHandlers();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::printf("Best of %d runs\n", runs);
    benchPrintout(runs);
    benchImage(runs);
    return 0;
}
