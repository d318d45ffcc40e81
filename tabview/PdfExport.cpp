#include "tabview/PdfExport.h"

#include <climits>

#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/FileIO.h"
#include "tabview/BandClipCanvas.h"
#include "tabview/CairoCanvas.h"
#include "tabview/MusicFontProbe.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/TablatureDocument.h"

namespace quarvel {

namespace {
// 1/100 inch per layout unit on a PDF page measured in points (1/72 inch).
constexpr double kPointsPerUnit = 0.72;
constexpr double kA4WidthPoints = 595.276;
constexpr double kA4HeightPoints = 841.890;
} // namespace

int forEachPrintPage(const TablatureDocument& document, const std::function<void(int page, int from, int to)>& page) {
    NullCanvas measure;
    int height = 0;
    std::vector<SystemPlace> systems;
    renderBetweenCoords(measure, document, 0, INT_MAX, RENDER_PRINT, kPrintWidth, 0, height, &systems);
    return forEachPage(document.getNumStrings(), height, systems, page);
}

bool exportTabToPdf(const TablatureDocument& document, const wxString& path, int* pageCount) {
    const wxString temporary = temporaryPathFor(path);
    if (temporary.empty()) return false;
    cairo_surface_t* surface =
        cairo_pdf_surface_create(temporary.fn_str(), kA4WidthPoints, kA4HeightPoints);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        discardTemporaryFile(temporary);
        return false;
    }
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Quarvel");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, document.getTitle().utf8_str());
    cairo_t* cairo = cairo_create(surface);

    const wxString musicFamily = installedMusicFamily();
    const int pages = forEachPrintPage(document, [&](int page, int from, int to) {
        cairo_save(cairo);
        cairo_scale(cairo, kPointsPerUnit, kPointsPerUnit);
        CairoCanvas pageCanvas(cairo, musicFamily);
        BandClipCanvas canvas(pageCanvas);
        int ignored = 0;
        renderBetweenCoords(canvas, document, from, to, RENDER_PRINT, kPrintWidth, 0, ignored);
        drawPageFooter(pageCanvas, page, kPdfFooterY);
        cairo_restore(cairo);
        cairo_show_page(cairo);
    });

    const bool drawn = cairo_status(cairo) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    const bool written = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written || !commitTemporaryFile(temporary, path)) {
        discardTemporaryFile(temporary);
        return false;
    }
    if (pageCount) *pageCount = pages;
    return true;
}

} // namespace quarvel
