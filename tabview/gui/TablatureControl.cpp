/*
 * A scrolling panel showing one tablature document, tracked by scrollOffset_ (the scrollbar
 * position is its negation) and contentHeight_, the laid-out height. Painting lays out and draws
 * only the visible rows through a clipping canvas. measurePage lays out the whole page on a canvas
 * that draws nothing, to learn the height, keep the offset inside it and set the scrollbar.
 * Loading and copying reset these values, and resizing measures again before a repaint. Image,
 * PDF, print and Power Tab output hand the document to their modules and show failures in message
 * boxes.
 */
#include "tabview/gui/TablatureControl.h"

#include <climits>

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/print.h>

#include "music/MessageBoxes.h"
#include "platform/ClassicScrollbars.h"
#include "platform/ImageHandlers.h"
#include "tabview/BandClipCanvas.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/PdfExport.h"
#include "tabview/ScrollRule.h"
#include "tabview/gui/DcCanvas.h"
#include "tabview/gui/ImageExport.h"
#include "tabview/gui/TabPrintout.h"

#ifdef QUARVEL_HAVE_POWERTAB
#include "powertab/PowerTabExportBuilder.h"
#endif

using quarvel::Canvas;

wxBEGIN_EVENT_TABLE(TablatureControl, wxPanel)
    EVT_SCROLLWIN_THUMBTRACK(TablatureControl::handleScrollbar)
    EVT_MOUSEWHEEL(TablatureControl::handleMouseWheel)
    EVT_KEY_DOWN(TablatureControl::handleKeyDown)
wxEND_EVENT_TABLE()

namespace {

// Width used to lay out a tab that has not been shown yet.
constexpr int kDefaultWidth = 800;

} // namespace

TablatureControl::TablatureControl(wxWindow* parent, int id, wxPoint pos, wxSize size)
    : wxPanel(parent, id, pos, size, wxSUNKEN_BORDER | wxWANTS_CHARS | wxVSCROLL | wxALWAYS_SHOW_SB, "panel") {
    SetBackgroundColour(wxColour(255, 255, 255, 255));
    // PaintOn clears the background itself, so the toolkit does not erase it first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &TablatureControl::OnPaint, this);
    Bind(wxEVT_SIZE, &TablatureControl::OnSize, this);
    quarvel::ensureImageHandlers();
    // The real range is set by updateScrollbar once the page has been measured.
    SetScrollbar(wxVERTICAL, 0, 20, 100);
    quarvel::showClassicScrollbars(this);
}

TablatureControl::~TablatureControl() = default;

void TablatureControl::clearCanvas() {
    document_.clearCanvas();
    scrollOffset_ = 0;
    contentHeight_ = 0;
}

// Before the panel has a width, the layout uses 800 pixels.
int TablatureControl::layoutWidth() const {
    const int width = GetClientSize().GetWidth();
    return width > 0 ? width : kDefaultWidth;
}

void TablatureControl::renderBetweenCoords(Canvas& canvas, int from, int to, RenderingMode mode) {
    quarvel::renderBetweenCoords(canvas, document_, from, to, mode, layoutWidth(), scrollOffset_, contentHeight_);
}

void TablatureControl::renderBetweenCoords(wxDC& dc, int from, int to, RenderingMode mode) {
    quarvel::DcCanvas canvas(dc);
    quarvel::BandClipCanvas clipped(canvas);
    renderBetweenCoords(clipped, from, to, mode);
}

// Calls SetScrollbar only when the position, the thumb of 40 or the range differ; for example, a
// height of 1000 gives range 960, and an offset of -200 gives position 200.
void TablatureControl::updateScrollbar(int range) {
    const int position = -scrollOffset_;
    if (GetScrollPos(wxVERTICAL) != position || GetScrollThumb(wxVERTICAL) != 40 ||
        GetScrollRange(wxVERTICAL) != range) {
        SetScrollbar(wxVERTICAL, position, 40, range, true);
    }
}

void TablatureControl::PaintOn(wxDC& dc) {
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    renderBetweenCoords(dc, 0, GetClientSize().GetHeight(), RENDER_SCREEN);
    // The range is the height less the thumb, so the thumb's end meets the page's end.
    updateScrollbar(contentHeight_ - 40);
}

void TablatureControl::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintOn(dc);
}

void TablatureControl::measurePage() {
    // Zeroed so the whole-page layout from 0 to INT_MAX sets it afresh.
    contentHeight_ = 0;
    quarvel::NullCanvas measure;
    renderBetweenCoords(measure, 0, INT_MAX, RENDER_SCREEN);
    // Clamps the offset to the new height, such as after a wider window made the page shorter.
    quarvel::scroll::keepInside(scrollOffset_, contentHeight_);
    updateScrollbar(contentHeight_ - 40);
}

void TablatureControl::finalise() {
    // The columns may have changed while the view stood scrolled (a tab given back its
    // columns): the page is measured whole.
    measurePage();
    Refresh();
}

void TablatureControl::OnSize(wxSizeEvent& event) {
    // The layout follows the width: the page is measured again.
    static_cast<void>(event);
    // With height 0 nothing has been measured yet; finalise does that after a load or copy.
    if (contentHeight_ > 0) measurePage();
    Refresh();
}

void TablatureControl::copyFrom(const TablatureControl* source) {
    if (!source || source == this) return;
    clearCanvas();
    document_.copyFrom(source->document_);
    Refresh();
    // Measures after clearCanvas zeroed the offset and height.
    finalise();
}

bool TablatureControl::loadFromFile(const wxString& file) {
    const std::unique_ptr<TablatureDocument> loaded = TablatureDocument::readFile(file);
    // On a failed read the current document stays as it was.
    if (loaded) takeLoaded(*loaded);
    return loaded != nullptr;
}

void TablatureControl::takeLoaded(const TablatureDocument& loaded) {
    document_.takeLoaded(loaded);
    scrollOffset_ = 0;
    contentHeight_ = 0;
    Refresh();
    finalise();
}

// --- Scrolling ----------------------------------------------------------------------

void TablatureControl::scrollByStep(int step) {
    // The scroll helpers report whether the offset changed; only then is the panel repainted.
    if (quarvel::scroll::applyStep(scrollOffset_, step, contentHeight_)) Refresh();
}

void TablatureControl::handleScrollbar(wxScrollWinEvent& event) {
    if (event.GetOrientation() != wxVERTICAL) return;
    if (quarvel::scroll::applyThumb(scrollOffset_, event.GetPosition(), contentHeight_)) Refresh();
}

void TablatureControl::handleMouseWheel(wxMouseEvent& event) {
    scrollByStep(quarvel::scroll::wheelStep(event.GetWheelRotation()));
}

void TablatureControl::handleKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    // Down moves the page up, hence the negative step.
    case WXK_DOWN: scrollByStep(-quarvel::scroll::kArrowStep); break;
    case WXK_UP: scrollByStep(quarvel::scroll::kArrowStep); break;
    case WXK_PAGEDOWN: scrollByStep(-quarvel::scroll::kPageStep); break;
    case WXK_PAGEUP: scrollByStep(quarvel::scroll::kPageStep); break;
    // Other keys go on to other handlers.
    default: event.Skip(); break;
    }
}

// --- Output ---------------------------------------------------------------------------

bool TablatureControl::exportToImage(const wxString& file, wxBitmapType type) {
    wxString problem;
    const bool written = quarvel::writeTabImage(document_, layoutWidth(), file, type, &problem);
    // An empty problem means no specific reason was given, so the file name is reported instead.
    if (!written) errorMessage(problem.empty() ? wxString("The image could not be written to ") + file : problem);
    Refresh();
    return written;
}

bool TablatureControl::exportToPDF(const wxString& file) {
    wxString problem;
    const bool written = quarvel::exportTabToPdf(document_, file, nullptr, &problem);
    if (!written) errorMessage(problem.empty() ? wxString("The PDF document could not be written to ") + file : problem);
    Refresh();
    return written;
}

bool TablatureControl::print() {
    // Counts pages with a callback that does nothing, so an oversized printout is refused before
    // the whole tab is recorded.
    const int pages = quarvel::forEachPrintPage(document_, [](int, const quarvel::PageBand&) {});
    if (pages > quarvel::kMaxPages) {
        errorMessage(quarvel::tooManyPagesText(pages));
        return false;
    }
    quarvel::TabPrintout printout(document_);
    wxPrintDialogData data;
    data.GetPrintData().SetOrientation(wxPORTRAIT);
    wxPrinter printer(&data);
    const bool printed = printer.Print(this, &printout, true);
    // A cancelled dialog also returns false; only wxPRINTER_ERROR is reported.
    if (!printed && wxPrinter::GetLastError() == wxPRINTER_ERROR) errorMessage("The tablature could not be printed.");
    Refresh();
    return printed;
}

bool TablatureControl::exportToPTB(const wxString& path) {
#ifdef QUARVEL_HAVE_POWERTAB
    return quarvel::exportTablatureToPowerTab(document_, path);
#else
    // Marks the path as used in builds without Power Tab export.
    static_cast<void>(path);
    errorMessage("Power Tab export is not available in this build.");
    return false;
#endif
}
