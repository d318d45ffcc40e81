#pragma once
#include <functional>

#include <wx/string.h>

namespace quarvel {

// The width in pixels that a text takes where it is shown (a font, a drawing context).
using TextWidthOf = std::function<int(const wxString&)>;

// The text as it is when it takes at most `room` pixels; otherwise the longest start of it
// that fits with an ellipsis after it, cut between characters and without the spaces before
// the ellipsis. The ellipsis stands at the cut, beside the last letter kept, in whichever
// direction that letter reads: a mark of its direction follows the ellipsis where the line
// reads the other way. Only the ellipsis when no character fits with it, nothing when the
// ellipsis alone does not fit. Measures about log2(length) texts, so very long texts stay
// cheap.
wxString shortenedToFit(const wxString& text, int room, const TextWidthOf& widthOf);

// The ellipsis that ends a shortened text.
wxString ellipsis();

} // namespace quarvel
