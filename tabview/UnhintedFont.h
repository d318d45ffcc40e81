#pragma once
#include <cairo.h>

namespace quarvel {

// Text on this context from now on is drawn and measured as its outlines lie, without
// hinting: the glyph layer places music symbols by their unhinted ink.
inline void useUnhintedFont(cairo_t* cairo) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
}

} // namespace quarvel
