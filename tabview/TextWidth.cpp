#include "tabview/TextWidth.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "tabview/PageText.h"

namespace quarvel {

PageTextWidth::PageTextWidth()
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)),
      cairo_(cairo_create(surface_)),
      wholePixels_(std::make_unique<PageText>(cairo_, GlyphPlacement::WholePixels)),
      outlines_(std::make_unique<PageText>(cairo_, GlyphPlacement::Outlines)) {}

PageTextWidth::~PageTextWidth() {
    wholePixels_.reset();
    outlines_.reset();
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
}

int PageTextWidth::operator()(FontRole role, const wxString& text) {
    if (text.empty()) return 0;
    double width = 0;
    for (PageText* layout : {wholePixels_.get(), outlines_.get()}) {
        layout->set(role, text);
        const PageText::Extents extents = layout->extents();
        width = std::max({width, extents.advance, extents.inkEmpty() ? 0.0 : extents.inkRight});
    }
    return static_cast<int>(std::min(std::ceil(width), 1e9));
}

} // namespace quarvel
