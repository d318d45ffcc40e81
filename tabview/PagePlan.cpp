#include "tabview/PagePlan.h"

#include <algorithm>
#include <climits>

#include "tabview/Canvas.h"

namespace quarvel {

PagePlan pagePlanFor(int n) {
    switch (n) {
    case 3: return {900, 60 * n + 780};
    case 4: return {950, 60 * n + 780};
    case 5: return {1000, 50 * n + 650};
    case 6: return {1045, 50 * n + 650};
    case 7: return {900, 50 * n + 650};
    case 8: return {950, 50 * n + 650};
    case 9: return {1000, 50 * n + 650};
    case 10: return {1045, 40 * n + 520};
    default: return {1045, 1045};
    }
}

namespace {

// Rows above the highest ink of a system that opens a page: kPaperMargin and three more, as
// a reader's hinting can lift a glyph's top edge by a pixel.
constexpr int kPageTopMargin = kPaperMargin + 3;

// How far below a system's top a later page begins when nothing of the system reaches
// higher: where the fixed bands of the plan cut the page, which then holds whole systems.
int pageLead(int n, const PagePlan& plan) {
    const long long height = systemHeight(n);
    const long long bottom = printedSystemBottom(0, 0, n);
    const long long firstPageSystems = plan.firstPageEnd >= bottom ? (plan.firstPageEnd - bottom) / height + 1 : 0;
    return static_cast<int>(plan.firstPageEnd - firstPageSystems * height);
}

} // namespace

int forEachPage(int strings, int contentHeight, const std::vector<SystemPlace>& systems,
                const std::function<void(int page, const PageBand& band)>& page) {
    struct Band {
        long long from, to, drop;
    };
    const PagePlan plan = pagePlanFor(strings);
    const long long height = plan.laterPageHeight;
    const int lead = pageLead(strings, plan);
    std::vector<Band> bands{{0, plan.firstPageEnd, 0}};
    for (size_t s = 0; s < systems.size(); ++s) {
        const SystemPlace& system = systems[s];
        const long long bottom = printedSystemBottom(system.top, system.tabDrop, strings);
        Band& current = bands.back();
        if (bottom <= current.to) {
            // A page drawn lower holds a system only where its ink stays above the footer.
            if (current.drop == 0 || system.inkBottom - current.from + current.drop <= kPrintedFooterY) continue;
            current.to = bottom - 1;
        }
        long long from = std::min<long long>(system.top + lead, static_cast<long long>(system.inkTop) - kPageTopMargin);
        if (s > 0) from = std::max<long long>(from, systems[s - 1].inkBottom);  // nothing of the system before
        from = std::max(from, bottom - height);  // a system taller than a page keeps its lines
        // Where the system before ends nearer than the margin, the page is drawn lower and
        // holds the systems it would hold, but for one that would then reach the footer.
        const long long drop = std::clamp<long long>(kPageTopMargin - (system.inkTop - from), 0, kPageTopMargin);
        bands.push_back({from, from + height, drop});
    }
    // The pages after the last system begin below all that it draws, so that nothing of it
    // (its last tablature line, the lower ends of its bracket and bar lines) shows again at
    // the top of the footer page.
    long long start = bands.back().to;
    if (!systems.empty()) start = std::max<long long>(start, systems.back().inkBottom);
    for (; start < contentHeight + height; start += height) {
        bands.push_back({start, start + height, 0});
    }
    int number = 0;
    for (const Band& band : bands) {
        if (band.to > INT_MAX) break;
        page(++number, PageBand{static_cast<int>(band.from), static_cast<int>(band.to), static_cast<int>(band.drop)});
    }
    return number;
}

void drawPageFooter(Canvas& canvas, int pageNumber, int footerY) {
    canvas.setTextColour(TextColour::Black);
    canvas.setFont(FontRole::Header);
    canvas.drawText("Tablature created with Quarvel", kCreditX, footerY);
    canvas.setFont(FontRole::Text);
    canvas.drawText(wxString::Format("Page %i", pageNumber), kPageNumberX, footerY);
}

void drawPage(Canvas& canvas, const RecordedTab& tab, int pageNumber, const PageBand& band, int footerY) {
    drawRecordedBand(canvas, tab, band.from, band.to, band.drop);
    drawPageFooter(canvas, pageNumber, footerY);
}

} // namespace quarvel
