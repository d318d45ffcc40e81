#pragma once
#include <memory>

#include <wx/string.h>

#include "tabview/Canvas.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace quarvel {

class PageText;

// Measures texts of the page as Pango lays them out in its fonts (PageText), fallback
// fonts included, while it lives: how many pixels a text takes across in a font role, from
// its x to where its last letter's ink or advance ends, whichever is further. Both with
// glyphs on whole pixels (as a screen draws them) and where their outlines put them (as a
// PDF does), rounded up: what this says fits does fit in every backend.
// Kept for one layout only: the fonts it holds are released with it.
class PageTextWidth {
public:
    PageTextWidth();
    ~PageTextWidth();
    PageTextWidth(const PageTextWidth&) = delete;
    PageTextWidth& operator=(const PageTextWidth&) = delete;

    int operator()(FontRole role, const wxString& text);

private:
    cairo_surface_t* surface_;
    cairo_t* cairo_;
    std::unique_ptr<PageText> wholePixels_;
    std::unique_ptr<PageText> outlines_;
};

} // namespace quarvel
