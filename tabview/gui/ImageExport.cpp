#include "tabview/gui/ImageExport.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>

#include "platform/CheckedFileOutputStream.h"
#include "platform/FileIO.h"
#include "tabview/PageLayout.h"
#include "tabview/TablatureDocument.h"
#include "tabview/gui/DcCanvas.h"

namespace quarvel {

namespace {
// More than the height of the tallest element drawn in one go (a bar line of twelve strings).
constexpr int kStripOverlap = 400;
} // namespace

int maxImageRows(wxBitmapType type) { return type == wxBITMAP_TYPE_JPEG ? kMaxJpegHeight : kMaxImageHeight; }

wxString tooLargeImageText(int width, int height, int maxRows) {
    return wxString::Format("The tablature is too long for one image: it would be %d x %d pixels, and an image can "
                            "hold at most %d rows and %d million pixels. Export it as a PDF document instead.",
                            width, height, maxRows, static_cast<int>(kMaxImagePixels / 1000000));
}

bool writeTabImage(const TablatureDocument& document, int width, const wxString& file, wxBitmapType type,
                   wxString* problem) {
    // Measured first from a layout that keeps nothing: a damaged tab can ask for an image
    // of gigabytes.
    NullCanvas measure;
    int height = 0;
    renderBetweenCoords(measure, document, 0, INT_MAX, RENDER_SCREEN, width, 0, height);
    if (width <= 0 || height <= 0) return false;
    // The content height is the y of the last tablature line: the line itself and the fret
    // numbers on it lie below that.
    height += kImageBottomMargin;
    const int maxRows = maxImageRows(type);
    if (height > maxRows || static_cast<long long>(width) * height > kMaxImagePixels) {
        if (problem) *problem = tooLargeImageText(width, height, maxRows);
        return false;
    }

    wxImage image(width, height, false);
    if (!image.IsOk()) return false;
    // Laid out once; each strip draws its band of the recording.
    const RecordedTab tab = recordWholeTab(document, RENDER_SCREEN, width);
    for (int top = 0; top < height; top += kImageStripHeight) {
        const int rows = std::min(kImageStripHeight, height - top);
        wxBitmap strip(width, rows);
        if (!strip.IsOk()) return false;
        {
            wxMemoryDC dc(strip);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            DcCanvas target(dc);
            // Elements are drawn only when their lower end lies above `to`: let those that
            // reach into the next strip (bar lines, brackets) draw their upper part here too.
            drawRecordedBand(target, tab, top, rows + kStripOverlap);
            dc.SelectObject(wxNullBitmap);
        }
        const wxImage pixels = strip.ConvertToImage();
        if (!pixels.IsOk()) return false;
        std::memcpy(image.GetData() + static_cast<size_t>(top) * width * 3, pixels.GetData(),
                    static_cast<size_t>(rows) * width * 3);
    }

    const wxString temporary = temporaryPathFor(file);
    if (temporary.empty()) return false;
    bool saved;
    {
        wxLogNull quiet;  // failures are reported by the caller
        // The handler's own result does not cover the bytes still buffered when it
        // returns: finish() does.
        CheckedFileOutputStream out(temporary);
        saved = out.IsOk() && image.SaveFile(out, type);
        saved = out.finish() && saved;
    }
    if (!saved || !commitTemporaryFile(temporary, file)) {
        discardTemporaryFile(temporary);
        return false;
    }
    return true;
}

} // namespace quarvel
