#pragma once
#include <wx/string.h>

namespace quarvel {

struct PointD {
    double x;
    double y;
};

// The few primitives the glyph layer needs from a backend, all in the current text colour.
class GlyphSurface {
public:
    virtual ~GlyphSurface() = default;
    // The family of the music symbols; empty when none is installed, and the glyph layer
    // then draws shapes instead.
    virtual wxString musicFamily() const = 0;
    // One symbol of the music font with its baseline origin at (x, baselineY), em pixels tall.
    virtual void fillMusicSymbol(char32_t codepoint, double x, double baselineY, double em) = 0;
    virtual void fillPolygon(const PointD* points, int count) = 0;
    virtual void strokeLine(double x1, double y1, double x2, double y2, double width) = 0;
};

} // namespace quarvel
