#include "tabview/TextWidth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <cairo.h>

#include "platform/Utf8Text.h"
#include "tabview/FontRoles.h"
#include "tabview/UnhintedFont.h"

namespace quarvel {

PageTextWidth::PageTextWidth() {
    for (Context* context : {&rounded_, &unrounded_}) {
        context->surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        context->cairo = cairo_create(context->surface);
    }
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(rounded_.cairo, options);
    cairo_font_options_destroy(options);
    useUnhintedFont(unrounded_.cairo);
}

PageTextWidth::~PageTextWidth() {
    for (Context* context : {&rounded_, &unrounded_}) {
        cairo_destroy(context->cairo);
        cairo_surface_destroy(context->surface);
    }
}

double PageTextWidth::extent(Context& context, FontRole role, const std::string& utf8) {
    if (context.role != static_cast<int>(role)) {
        const FontStyle style = fontStyle(role);
        const char* family = style.family == FontFamily::Mono ? monoFamilyName() : serifFamilyName();
        cairo_select_font_face(context.cairo, family, style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                               style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(context.cairo, style.pixelSize);
        context.role = static_cast<int>(role);
    }
    cairo_text_extents_t extents;
    cairo_text_extents(context.cairo, utf8.c_str(), &extents);
    const double ink = extents.width > 0 ? extents.x_bearing + extents.width : 0.0;
    return std::max(extents.x_advance, ink);
}

int PageTextWidth::operator()(FontRole role, const wxString& text) {
    if (text.empty()) return 0;
    const std::string utf8 = utf8Bytes(text);
    const double width = std::max(extent(rounded_, role, utf8), extent(unrounded_, role, utf8));
    return static_cast<int>(std::min(std::ceil(width), 1e9));
}

} // namespace quarvel
