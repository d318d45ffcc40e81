#pragma once
#include <wx/string.h>

#include "tabview/Canvas.h"

typedef struct _cairo cairo_t;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace quarvel {

// How glyphs are placed along a line: on whole pixels with hinted advances, as a screen or
// an image draws them, or where the outlines put them, as a PDF page does.
enum class GlyphPlacement { WholePixels, Outlines };

// A text of the page laid out by Pango in a font role's face and pixel size: a character
// the face lacks is drawn in a font that has it, and right-to-left runs read in their own
// order. One unit of the cairo context is one layout pixel. The same layout both measures
// and draws, so what is measured is what is drawn.
class PageText {
public:
    // Glyphs placed as the context's font options and its surface's say, as cairo's own
    // text calls would place them there.
    explicit PageText(cairo_t* cairo);
    PageText(cairo_t* cairo, GlyphPlacement placement);
    ~PageText();
    PageText(const PageText&) = delete;
    PageText& operator=(const PageText&) = delete;

    void set(FontRole role, const wxString& text);

    // The text's extents in pixels from the left end of its baseline (y grows downwards).
    struct Extents {
        double advance = 0;  // the logical width
        double inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
        bool inkEmpty() const { return inkRight <= inkLeft; }
    };
    Extents extents();

    // Fills the text in the context's current source with the left end of its baseline at
    // (x, baselineY): texts in fallback fonts share the baseline of the role's face.
    void draw(double x, double baselineY);

private:
    void update();

    cairo_t* cairo_;
    PangoContext* context_;
    PangoLayout* layout_;
    int role_ = -1;
};

// Frees Pango's font map of this thread and the font caches of cairo and fontconfig, for a
// leak checker at the end of a program: no text may be drawn or measured afterwards.
void releaseFontCaches();

} // namespace quarvel
