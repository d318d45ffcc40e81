/*
 * Measures and draws page text through Pango on a cairo context. Font descriptions for all roles
 * are built once for the whole process. Each PageText owns a Pango context and layout whose font
 * options are copied from cairo or set from a GlyphPlacement. set changes the layout's face only
 * when the role changes. extents and draw both first bring the context up to cairo's current
 * transformation and then read the same layout. releaseFontCaches tears down the shared font
 * caches at program end.
 */
#include "tabview/PageText.h"

#include <array>
#include <mutex>
#include <string>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "platform/Utf8Text.h"
#include "tabview/FontRoles.h"

namespace quarvel {

namespace {

// Roles are counted from 0 through BarTie; each role's value indexes the description array.
constexpr int kRoles = static_cast<int>(FontRole::BarTie) + 1;

// The face and pixel size of each role, built once: Pango looks up fallback fonts for
// characters the face lacks through fontconfig.
const PangoFontDescription* descriptionOf(FontRole role) {
    static std::array<PangoFontDescription*, kRoles> descriptions{};
    static std::once_flag built;
    // call_once builds the array exactly once, even with threads racing; later calls only read it.
    std::call_once(built, [] {
        for (int r = 0; r < kRoles; ++r) {
            const FontStyle style = fontStyle(static_cast<FontRole>(r));
            PangoFontDescription* description = pango_font_description_new();
            pango_font_description_set_family(description,
                                              style.family == FontFamily::Mono ? monoFamilyName() : serifFamilyName());
            // Absolute size is in Pango units, pixel size times PANGO_SCALE (1024), so a 12 pixel
            // role gives 12288.
            pango_font_description_set_absolute_size(description, style.pixelSize * static_cast<double>(PANGO_SCALE));
            pango_font_description_set_weight(description, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
            pango_font_description_set_style(description, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
            descriptions[r] = description;
        }
    });
    return descriptions[static_cast<int>(role)];
}

// The context's own hint metrics win unless they are DEFAULT; then the target surface's font
// options decide.
cairo_hint_metrics_t effectiveHintMetrics(cairo_t* cairo, const cairo_font_options_t* own) {
    const cairo_hint_metrics_t metrics = cairo_font_options_get_hint_metrics(own);
    if (metrics != CAIRO_HINT_METRICS_DEFAULT) return metrics;
    cairo_font_options_t* surface = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_target(cairo), surface);
    const cairo_hint_metrics_t result = cairo_font_options_get_hint_metrics(surface);
    cairo_font_options_destroy(surface);
    return result;
}

} // namespace

PageText::PageText(cairo_t* cairo) : cairo_(cairo), context_(pango_cairo_create_context(cairo)) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_get_font_options(cairo, options);
    pango_cairo_context_set_font_options(context_, options);
    // Unhinted metrics place glyphs where their outlines put them, as cairo does.
    pango_context_set_round_glyph_positions(context_, effectiveHintMetrics(cairo, options) != CAIRO_HINT_METRICS_OFF);
    cairo_font_options_destroy(options);
    // The layout is made after the context's options are set, so its shaping uses them.
    layout_ = pango_layout_new(context_);
}

PageText::PageText(cairo_t* cairo, GlyphPlacement placement)
    : cairo_(cairo), context_(pango_cairo_create_context(cairo)) {
    // WholePixels turns hinted metrics and position rounding on; Outlines turns both off and drops
    // hinting, so advances stay fractional as the outlines give them.
    const bool whole = placement == GlyphPlacement::WholePixels;
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, whole ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
    if (!whole) cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_, whole);
    layout_ = pango_layout_new(context_);
}

PageText::~PageText() {
    // The layout is released before the context it was made from; the cairo context is not owned
    // and stays.
    g_object_unref(layout_);
    g_object_unref(context_);
}

void PageText::set(FontRole role, const wxString& text) {
    // role_ starts at -1, so the first set always installs a description.
    if (static_cast<int>(role) != role_) {
        pango_layout_set_font_description(layout_, descriptionOf(role));
        role_ = static_cast<int>(role);
    }
    // Pango takes only well-formed UTF-8, which utf8Bytes always writes.
    const std::string utf8 = utf8Bytes(text);
    pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
}

void PageText::update() {
    // Follows the context's transformation (a page's scale), which the shaping depends on.
    // The layout notices a change of its context by itself.
    pango_cairo_update_context(cairo_, context_);
}

PageText::Extents PageText::extents() {
    update();
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout_, &ink, &logical);
    const double baseline = pango_layout_get_baseline(layout_);
    Extents extents;
    // The advance is the logical right edge, offset included, converted from Pango units to
    // pixels.
    extents.advance = (logical.x + logical.width) / static_cast<double>(PANGO_SCALE);
    // An empty ink box leaves all ink fields at 0, which inkEmpty reports as empty.
    if (ink.width > 0 && ink.height > 0) {
        extents.inkLeft = ink.x / static_cast<double>(PANGO_SCALE);
        extents.inkRight = (ink.x + ink.width) / static_cast<double>(PANGO_SCALE);
        // Made relative to the baseline: ink.y 2048 with baseline 10240 gives (2048 - 10240) /
        // 1024 = -8, eight pixels above it.
        extents.inkTop = (ink.y - baseline) / PANGO_SCALE;
        extents.inkBottom = (ink.y + ink.height - baseline) / PANGO_SCALE;
    }
    return extents;
}

void PageText::draw(double x, double baselineY) {
    update();
    // Pango draws from the layout's top, so the baseline offset is subtracted: baselineY 100 with
    // a 10 pixel offset moves to 90.
    cairo_move_to(cairo_, x, baselineY - pango_layout_get_baseline(layout_) / static_cast<double>(PANGO_SCALE));
    pango_cairo_show_layout(cairo_, layout_);
}

void releaseFontCaches() {
    // The font map is dropped before cairo's and fontconfig's static data it refers to.
    pango_cairo_font_map_set_default(nullptr);
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace quarvel
