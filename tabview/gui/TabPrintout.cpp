#include "tabview/gui/TabPrintout.h"

#include "tabview/BandClipCanvas.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/PdfExport.h"
#include "tabview/TablatureDocument.h"
#include "tabview/gui/DcCanvas.h"

namespace quarvel {

TabPrintout::TabPrintout(const TablatureDocument& document) : wxPrintout(document.getTitle()), document_(document) {
    forEachPrintPage(document, [this](int, int from, int to) { bands_.push_back({from, to}); });
}

void TabPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) {
    *minPage = 1;
    *maxPage = pageCount();
    *selFrom = 1;
    *selTo = pageCount();
}

bool TabPrintout::HasPage(int page) { return page >= 1 && page <= pageCount(); }

bool TabPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc || !HasPage(page)) return false;
    FitThisSizeToPage(wxSize(kA4Width, kA4Height));
    const Band band = bands_[page - 1];
    DcCanvas target(*dc);
    BandClipCanvas canvas(target);
    int ignored = 0;
    renderBetweenCoords(canvas, document_, band.from, band.to, RENDER_PRINT, kPrintWidth, 0, ignored);
    drawPageFooter(target, page, kPrintedFooterY);
    return true;
}

} // namespace quarvel
