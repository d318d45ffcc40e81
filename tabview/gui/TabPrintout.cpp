/*
 * Prints a tab through the toolkit's printing framework. The constructor records the whole tab
 * once in print mode and collects its page bands. Each page request then draws its band from that
 * recording, scaled to a logical A4 page.
 */
#include "tabview/gui/TabPrintout.h"

#include "platform/OneLine.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/PdfExport.h"
#include "tabview/TablatureDocument.h"
#include "tabview/gui/DcCanvas.h"

namespace quarvel {

TabPrintout::TabPrintout(const TablatureDocument& document)
    : wxPrintout(oneLine(document.getTitle())), tab_(recordWholeTab(document, RENDER_PRINT, kPrintWidth)) {
    forEachPage(tab_.strings, tab_.contentHeight, tab_.places,
                [this](int, const PageBand& band) { bands_.push_back(band); });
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
    DcCanvas target(*dc);
    // Pages are numbered from 1, bands from 0.
    drawPage(target, tab_, page, bands_[page - 1], kPrintedFooterY);
    return true;
}

} // namespace quarvel
