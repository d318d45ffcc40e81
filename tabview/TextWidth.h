#pragma once
#include <memory>

#include <wx/string.h>

#include "tabview/Canvas.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace quarvel {

class PageText;

// Measures texts of the page as Pango lays them out in its fonts (PageText), fallback
// fonts included: how many pixels a text takes across in a font role, from its x to where
// its last letter's ink or advance ends, whichever is further. Both with glyphs on whole
// pixels (as a screen draws them) and where their outlines put them (as a PDF does),
// rounded up: what this says fits does fit in every backend.
// The roles' fonts do not change while the program runs, so a text measured once is not
// measured again (every layout of a tab measures its header anew: each width, each paint,
// the printout). The fonts Pango needs are held only while one of these lives.
class PageTextWidth {
public:
    PageTextWidth();
    ~PageTextWidth();
    PageTextWidth(const PageTextWidth&) = delete;
    PageTextWidth& operator=(const PageTextWidth&) = delete;

    int operator()(FontRole role, const wxString& text);

    // How many texts have been laid out by Pango to be measured so far in this run.
    static long long textsMeasured();

private:
    int measure(FontRole role, const wxString& text);

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    std::unique_ptr<PageText> wholePixels_;
    std::unique_ptr<PageText> outlines_;
};

} // namespace quarvel
