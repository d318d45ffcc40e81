#pragma once
#include "tabview/Canvas.h"
#include "tabview/GlyphSurface.h"

namespace quarvel {

// The glyph layer. The page layout places music glyphs as letters of a letter-coded music
// font (clef "G", notes "w h q e s r", dotted notes "R d j i f", rests "W H Q E S P" and
// dotted rests "D J I", sharp "B", tie "U") anchored like text at their top-left corner,
// with every note glyph 43 pixels above the line or space it stands for. This class draws
// each letter with the Unicode Musical Symbols of the installed music font (Noto Music or
// FreeSerif) at offsets calibrated to that anchor, and draws augmentation dots and ties
// as shapes. Without a music font everything is drawn as shapes.
class MusicGlyphs {
public:
    // Draws letter in the given font role (Clef, Note, Tie or BarTie) anchored at (x, y).
    // Unknown letters (including 0) draw nothing.
    static void draw(GlyphSurface& surface, FontRole role, int letter, double x, double y);

    // The Unicode symbol behind a letter, 0 when the letter is drawn as shapes only.
    static char32_t codepointFor(int letter);

    // Families tried for the music symbols, best first.
    static const char* const* musicFamilies();
};

} // namespace quarvel
