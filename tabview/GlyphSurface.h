#pragma once
#include <wx/string.h>

namespace quarvel {

struct PointD {
    double x;
    double y;
};

// The few primitives the glyph layer needs from a backend, all in the current text colour.
// Coordinates are continuous: the pixel row that a one-pixel line at layout y covers runs
// from y to y + 1, so its middle is y + 0.5.
class GlyphSurface {
public:
    virtual ~GlyphSurface() = default;
    // The family of the music symbols; empty when none is installed, and the glyph layer
    // then draws shapes instead.
    virtual wxString musicFamily() const = 0;
    // One symbol of the music font with its baseline origin at (x, baselineY), em pixels tall.
    virtual void fillMusicSymbol(char32_t codepoint, double x, double baselineY, double em) = 0;
    // Where the middle of a symbol's ink lies below its baseline origin (negative: above it)
    // as this surface draws it, found by its darkness-weighted mean.
    virtual double symbolInkCentre(char32_t codepoint, double em) = 0;
    // How far right of its origin a symbol's ink reaches as this surface draws it: the edge
    // that a dot after it must clear.
    virtual double symbolInkRight(char32_t codepoint, double em) = 0;
    virtual void fillPolygon(const PointD* points, int count) = 0;
    virtual void strokeLine(double x1, double y1, double x2, double y2, double width) = 0;
};

} // namespace quarvel
