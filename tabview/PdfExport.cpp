#include "tabview/PdfExport.h"

#include <climits>

#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/CheckedFileOutputStream.h"
#include "platform/FileIO.h"
#include "platform/OneLine.h"
#include "platform/Utf8Text.h"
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

cairo_status_t writeToStream(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<CheckedFileOutputStream*>(closure);
    out->Write(data, length);
    return out->IsOk() ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}
} // namespace

int forEachPrintPage(const TablatureDocument& document, const std::function<void(int page, const PageBand& band)>& page) {
    NullCanvas measure;
    int height = 0;
    std::vector<SystemPlace> systems;
    renderBetweenCoords(measure, document, 0, INT_MAX, RENDER_PRINT, kPrintWidth, 0, height, &systems);
    return forEachPage(document.getNumStrings(), height, systems, page);
}

wxString tooManyPagesText(int pages) {
    return wxString::Format("The tablature is too long: it would take %d pages, and at most %d can be written.",
                            pages, kMaxPages);
}

bool exportTabToPdf(const TablatureDocument& document, const wxString& path, int* pageCount, wxString* problem) {
    // Counted first from a layout that keeps nothing: a damaged tab can ask for thousands.
    const int wanted = forEachPrintPage(document, [](int, const PageBand&) {});
    if (wanted > kMaxPages) {
        if (problem) *problem = tooManyPagesText(wanted);
        return false;
    }
    const wxString temporary = temporaryPathFor(path);
    if (temporary.empty()) return false;
    // Cairo's own file writer can finish without error when the disk filled up on the
    // way: the bytes go through a stream that remembers every failed write instead.
    CheckedFileOutputStream out(temporary);
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(writeToStream, &out, kA4WidthPoints, kA4HeightPoints);
    if (!out.IsOk() || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        discardTemporaryFile(temporary);
        return false;
    }
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Quarvel");
    // A viewer shows the title in its window's title bar: on one line, as the page does.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, utf8Bytes(oneLine(document.getTitle())).c_str());
    cairo_t* cairo = cairo_create(surface);

    // Laid out once; each page draws its band of the recording.
    const RecordedTab tab = recordWholeTab(document, RENDER_PRINT, kPrintWidth);
    const wxString musicFamily = installedMusicFamily();
    const int pages = forEachPage(tab.strings, tab.contentHeight, tab.places, [&](int page, const PageBand& band) {
        cairo_save(cairo);
        cairo_scale(cairo, kPointsPerUnit, kPointsPerUnit);
        CairoCanvas pageCanvas(cairo, musicFamily);
        drawPage(pageCanvas, tab, page, band, kPdfFooterY);
        cairo_restore(cairo);
        cairo_show_page(cairo);
    });

    const bool drawn = cairo_status(cairo) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    bool written = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    written = out.finish() && written;
    if (!written || !commitTemporaryFile(temporary, path)) {
        discardTemporaryFile(temporary);
        return false;
    }
    if (pageCount) *pageCount = pages;
    return true;
}

} // namespace quarvel
