/*
 * Measures how many pixels a text takes in a font role, keeping results in one mutex-guarded map
 * for the whole process, so a text measured by any instance on any thread is not laid out again.
 * operator() looks up the (role, text) pair, calls measure on a miss with the lock released, then
 * stores the result. measure creates a 1x1 cairo surface and two PageText layouts on its first
 * call. It returns the largest of advance and ink right found across both glyph placements.
 */
#include "tabview/TextWidth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include <cairo.h>

#include "tabview/PageText.h"

namespace quarvel {

namespace {

// The widths measured so far, shared by every layout on every thread. A long text shortened
// to fit measures a few starts of itself at each width: the bound keeps that from growing
// without end.
constexpr std::size_t kMaxRemembered = 4096;

struct RememberedWidths {
    std::mutex lock;
    std::map<std::pair<FontRole, wxString>, int> widths;
};

RememberedWidths& remembered() {
    static RememberedWidths widths;
    return widths;
}

std::atomic<long long> measuredTexts{0};

} // namespace

PageTextWidth::PageTextWidth() = default;

PageTextWidth::~PageTextWidth() {
    wholePixels_.reset();
    outlines_.reset();
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) cairo_surface_destroy(surface_);
}

long long PageTextWidth::textsMeasured() { return measuredTexts.load(std::memory_order_relaxed); }

int PageTextWidth::operator()(FontRole role, const wxString& text) {
    if (text.empty()) return 0;
    RememberedWidths& known = remembered();
    std::pair<FontRole, wxString> key{role, text};
    {
        std::lock_guard<std::mutex> lock(known.lock);
        const auto found = known.widths.find(key);
        if (found != known.widths.end()) return found->second;
    }
    // Measured with the lock released so other lookups are not held up; two threads missing the
    // same key may both measure it, and emplace keeps whichever is stored first.
    const int width = measure(role, text);
    std::lock_guard<std::mutex> lock(known.lock);
    // Emptied whole rather than evicting one entry: a miss with 4096 entries stored starts a fresh
    // map.
    if (known.widths.size() >= kMaxRemembered) known.widths.clear();
    known.widths.emplace(std::move(key), width);
    return width;
}

int PageTextWidth::measure(FontRole role, const wxString& text) {
    if (!cairo_) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_ = cairo_create(surface_);
        wholePixels_ = std::make_unique<PageText>(cairo_, GlyphPlacement::WholePixels);
        outlines_ = std::make_unique<PageText>(cairo_, GlyphPlacement::Outlines);
    }
    measuredTexts.fetch_add(1, std::memory_order_relaxed);
    double width = 0;
    for (PageText* layout : {wholePixels_.get(), outlines_.get()}) {
        layout->set(role, text);
        const PageText::Extents extents = layout->extents();
        // An empty ink box counts as 0, so a text of spaces is as wide as its advance.
        width = std::max({width, extents.advance, extents.inkEmpty() ? 0.0 : extents.inkRight});
    }
    // Rounded up, so 12.2 becomes 13; capped at 1e9 before the int cast so a huge width cannot
    // overflow.
    return static_cast<int>(std::min(std::ceil(width), 1e9));
}

} // namespace quarvel
