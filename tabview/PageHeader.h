#pragma once
#include <functional>

#include <wx/string.h>

#include "tabview/Canvas.h"

namespace quarvel {

// The five texts that open a page, whole: the title and the lines "Track: ...", the tempo,
// "Instrument: ..." and "Tuning: ...".
struct HeaderTexts {
    wxString title, track, tempo, instrument, tuning;
};

// One header text as the page draws it: shortened where needed, at the top-left corner
// of its line box.
struct HeaderLine {
    wxString text;
    int x = 0;
    int y = 0;
};

// The header of a page, each text inside the page's margins: the title in the title font,
// the other lines in the header font.
struct PageHeader {
    HeaderLine title, track, tempo, instrument, tuning;
};

// Pixels a text takes across in a font role (textWidth, or a stand-in in tests).
using FontTextWidth = std::function<int(FontRole, const wxString&)>;

// Where the header's texts stand on a page of the given width, and how much of each shows.
// The title stands where the design puts it (half the page less five pixels a character)
// when it fits there, as near to it as it fits otherwise, and is shortened with an ellipsis
// when it is wider than the page's margins allow. Track and tempo start at the left margin;
// instrument and tuning share a column at 455, which moves left on a narrow page so that
// they end at the right margin, though not onto the tempo line nor past the page's middle.
// Each text is drawn on one line (oneLine), and a line longer than the room its column
// leaves it is shortened with an ellipsis at the cut.
PageHeader layOutHeader(const HeaderTexts& texts, int pageWidth, const FontTextWidth& widthOf);

} // namespace quarvel
