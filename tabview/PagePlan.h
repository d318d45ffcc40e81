#pragma once
#include <functional>
#include <vector>

#include "tabview/PageLayout.h"

namespace quarvel {

// How a printed or PDF tab is cut into pages so that each page holds whole systems.
struct PagePlan {
    int firstPageEnd;     // the first page shows content y 0 .. firstPageEnd
    int laterPageHeight;  // every later page shows the next band of this height
};

PagePlan pagePlanFor(int strings);

// One page of a printed or PDF tab: content rows from..to, drawn `drop` rows lower than the
// paper's top edge, so that a first system that begins just below the one before still keeps
// the margin above its ink. What lies wholly above `from` is left out.
struct PageBand {
    int from;
    int to;
    int drop = 0;
};

// Rows of 1/100 inch kept free of ink at each edge of the paper: 12 points (17 rows), more
// than a printer's unprintable margin, so that nothing is clipped.
constexpr int kPaperMargin = 17;

// Walks the pages of a tab laid out in print mode: page(number from 1, band) per page. The
// first page shows content y 0 .. firstPageEnd; a system that does not fit on a page opens
// the next, which starts 20 rows above the system's highest ink (a system moved down by its
// overflow takes its room with it), or just below the system before where that comes nearer,
// and is laterPageHeight high. Such a page is drawn lower (its drop) so that its first
// system's ink stays more than kPaperMargin rows below the paper's edge; a system whose ink
// would then reach the footer line of print (kPrintedFooterY) opens the next page instead.
// For a tab without moved systems these are the fixed bands of the plan. The walk then goes
// on, from below the last system's ink, while the band start is below contentHeight (the
// last tablature line) plus a page height, so the last page shows only its footer. Returns
// the number of pages.
int forEachPage(int strings, int contentHeight, const std::vector<SystemPlace>& systems,
                const std::function<void(int page, const PageBand& band)>& page);

// The most pages a PDF document or printout of a tab may have. A full tab of whole notes
// takes a few hundred; a damaged file (a time division of 1 with long notes, a flipped
// meter) can ask for thousands, each costing time and memory for nothing.
constexpr int kMaxPages = 1000;

// Footer positions in print coordinates: the credit line and "Page %i".
constexpr int kCreditX = 295;
constexpr int kPageNumberX = 660;
constexpr int kPdfFooterY = 1100;
constexpr int kPrintedFooterY = 1075;
constexpr int kPrintWidth = 771;

// The logical A4 page that print coordinates are drawn on: 1/100 inch per unit.
constexpr int kA4Width = 827;
constexpr int kA4Height = 1169;

} // namespace quarvel

namespace quarvel {
class Canvas;
// "Tablature created with Quarvel" and "Page %i" at the footer line y.
void drawPageFooter(Canvas& canvas, int pageNumber, int footerY);
// One page of the recorded tab, its footer included, in print coordinates.
void drawPage(Canvas& canvas, const RecordedTab& tab, int pageNumber, const PageBand& band, int footerY);
} // namespace quarvel
