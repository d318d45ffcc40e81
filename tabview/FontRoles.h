#pragma once
#include "tabview/Canvas.h"

namespace quarvel {

enum class FontFamily { Serif, Mono, Music };

// A font role as the backends build it. Sizes are fixed pixel sizes (one pixel is one
// logical unit) so that output does not depend on the screen's resolution.
struct FontStyle {
    FontFamily family;
    int pixelSize;
    bool bold;
    bool italic;
    bool knockout;  // the ink box is cleared to white first, so that lines do not cross the text
};

FontStyle fontStyle(FontRole role);

// Family names of the packaged fonts used for the text roles.
const char* serifFamilyName();  // metric twin of Times New Roman
const char* monoFamilyName();   // metric twin of Courier New

} // namespace quarvel
