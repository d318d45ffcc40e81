#pragma once
#include <string>

#include <wx/string.h>

#include "tabview/Canvas.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace quarvel {

// Measures texts of the page in its own fonts while it lives: how many pixels a text takes
// across in a font role, from its x to where its last letter's ink or advance ends,
// whichever is further. Both as a screen draws them (metrics rounded to whole pixels) and
// as a PDF does (unrounded), rounded up: what this says fits does fit in every backend.
// Kept for one layout only: the fonts it holds are released with it.
class PageTextWidth {
public:
    PageTextWidth();
    ~PageTextWidth();
    PageTextWidth(const PageTextWidth&) = delete;
    PageTextWidth& operator=(const PageTextWidth&) = delete;

    int operator()(FontRole role, const wxString& text);

private:
    struct Context {
        cairo_surface_t* surface;
        cairo_t* cairo;
        int role = -1;  // the font role selected, -1 for none yet
    };
    double extent(Context& context, FontRole role, const std::string& utf8);

    Context rounded_;
    Context unrounded_;
};

} // namespace quarvel
