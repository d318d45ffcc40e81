/*
 * Implements the page canvas on a cairo context. Font role, colour and pen are only stored by
 * their setters and applied when something is drawn. selectTextFont caches the selected face and
 * its ascent until the role changes or a music symbol replaces the cairo font. Text goes through a
 * PageText made on first use and placed by that ascent. Lines are one-pixel strokes moved to pixel
 * centres. Glyphs go to MusicGlyphs, which draws back through the private GlyphSurface methods.
 */
#include "tabview/CairoCanvas.h"

#include <cmath>
#include <string>

#include "platform/Utf8Text.h"
#include "tabview/FontRoles.h"
#include "tabview/MusicGlyphs.h"
#include "tabview/UnhintedFont.h"

namespace quarvel {


CairoCanvas::CairoCanvas(cairo_t* cairo, const wxString& musicFamily)
    : cairo_(cairo), musicFamily_(musicFamily.utf8_str()), haveMusicFont_(!musicFamily.empty()) {}

CairoCanvas::~CairoCanvas() = default;

double CairoCanvas::lineHeightPerEm(const char* family, bool bold, bool italic) {
    // A 1x1 surface that is thrown away gives a context for measuring without touching any drawing
    // target.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cairo = cairo_create(surface);
    cairo_select_font_face(cairo, family, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // Measuring at size 100 makes a division by 100 give the per-em ratio: an ascent of 90 and a
    // descent of 25 give 1.15.
    cairo_set_font_size(cairo, 100.0);
    cairo_font_extents_t extents;
    cairo_font_extents(cairo, &extents);
    const double ratio = (extents.ascent + extents.descent) / 100.0;
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    // A ratio outside (0.5, 5.0) falls back to 1.15.
    return ratio > 0.5 && ratio < 5.0 ? ratio : 1.15;
}

void CairoCanvas::setFont(FontRole role) {
    // Setting the same role again keeps the cached face; a new role makes selectTextFont select
    // and measure again.
    if (role != font_) fontSelected_ = false;
    font_ = role;
}

void CairoCanvas::setTextColour(TextColour colour) { colour_ = colour; }
void CairoCanvas::setPen(PenRole pen) { pen_ = pen; }

void CairoCanvas::selectTextFont() {
    if (fontSelected_) return;
    const FontStyle style = fontStyle(font_);
    const char* family = style.family == FontFamily::Mono ? monoFamilyName() : serifFamilyName();
    cairo_select_font_face(cairo_, family, style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo_, style.pixelSize);
    cairo_font_extents_t extents;
    cairo_font_extents(cairo_, &extents);
    // Only the ascent is kept: drawText adds it to y to turn the top of the line box into the
    // baseline.
    ascent_ = extents.ascent;
    fontSelected_ = true;
}

void CairoCanvas::useTextColour() {
    switch (colour_) {
    case TextColour::Black: cairo_set_source_rgb(cairo_, 0, 0, 0); break;
    case TextColour::Red: cairo_set_source_rgb(cairo_, 1, 0, 0); break;
    case TextColour::Converted: cairo_set_source_rgb(cairo_, 50 / 255.0, 205 / 255.0, 50 / 255.0); break;
    }
}

void CairoCanvas::drawText(const wxString& text, int x, int y) {
    if (text.empty()) return;
    selectTextFont();
    // The PageText is made on the first non-empty text and reused after that.
    if (!text_) text_ = std::make_unique<PageText>(cairo_);
    text_->set(font_, text);
    const double baseline = y + ascent_;
    // Knockout roles first paint white over the ink bounds, grown by one unit on each side, so
    // that lines beneath do not show through. Ink from 2 to 10 across becomes a fill starting at
    // x+1 that is 10 wide.
    if (fontStyle(font_).knockout) {
        const PageText::Extents ink = text_->extents();
        if (!ink.inkEmpty()) {
            cairo_set_source_rgb(cairo_, 1, 1, 1);
            cairo_rectangle(cairo_, x + ink.inkLeft - 1, baseline + ink.inkTop - 1, ink.inkRight - ink.inkLeft + 2,
                            ink.inkBottom - ink.inkTop + 2);
            cairo_fill(cairo_);
        }
    }
    // The colour is set after the knockout fill, which left the source white.
    useTextColour();
    text_->draw(x, baseline);
}

void CairoCanvas::drawGlyph(int letter, int x, int y) {
    // fillMusicSymbol, fillPolygon and strokeLine set no colour, so the glyph is drawn in the one
    // set here.
    useTextColour();
    MusicGlyphs::draw(*this, font_, letter, x, y);
}

void CairoCanvas::drawLine(int x1, int y1, int x2, int y2) {
    if (pen_ == PenRole::Grey) {
        cairo_set_source_rgb(cairo_, 128 / 255.0, 128 / 255.0, 128 / 255.0);
    } else {
        cairo_set_source_rgb(cairo_, 0, 0, 0);
    }
    cairo_set_line_width(cairo_, 1.0);
    // Centre one-pixel lines on pixels so that they stay sharp on image surfaces.
    cairo_move_to(cairo_, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cairo_, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cairo_);
}

void CairoCanvas::fillMusicSymbol(char32_t codepoint, double x, double baselineY, double em) {
    // Unhinted, so that the symbols stand where their outlines say (see outlineInk), on
    // image surfaces as in PDF.
    cairo_save(cairo_);
    useUnhintedFont(cairo_);
    cairo_select_font_face(cairo_, musicFamily_.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo_, em);
    // Just below a whole unit, as wxDC puts text on whole pixels: rasterisers put glyph
    // origins on the whole device pixel above them, and at 100 dots per inch and its
    // multiples a unit is whole pixels, so a head lands the same in every rendering instead
    // of a pixel higher in some.
    cairo_move_to(cairo_, x, std::round(baselineY) + 0.125);
    cairo_show_text(cairo_, utf8Of(codepoint).c_str());
    cairo_restore(cairo_);
    // The text font is marked unselected, so the next drawText selects and measures it again.
    fontSelected_ = false;
}

double CairoCanvas::symbolInkCentre(char32_t codepoint, double em) {
    const MusicGlyphs::OutlineInk ink = MusicGlyphs::outlineInk(musicFamily(), codepoint, em);
    // The vertical midpoint of the outline's ink at this size, from the top and bottom that
    // MusicGlyphs reports.
    return (ink.top + ink.bottom) / 2.0;
}

double CairoCanvas::symbolInkRight(char32_t codepoint, double em) {
    return MusicGlyphs::outlineInk(musicFamily(), codepoint, em).right;
}

void CairoCanvas::fillPolygon(const PointD* points, int count) {
    // Fewer than three points enclose no area and draw nothing.
    if (count < 3) return;
    cairo_move_to(cairo_, points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) cairo_line_to(cairo_, points[i].x, points[i].y);
    cairo_close_path(cairo_);
    cairo_fill(cairo_);
}

void CairoCanvas::strokeLine(double x1, double y1, double x2, double y2, double width) {
    cairo_set_line_width(cairo_, width);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cairo_, x1, y1);
    cairo_line_to(cairo_, x2, y2);
    cairo_stroke(cairo_);
    // The cap goes back to butt because drawLine sets no cap of its own and relies on square ends.
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_BUTT);
}

} // namespace quarvel
