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
    // Note heads without stem, our own letters beside the font's: the lower notes of a chord
    // show only their heads, joined by a line to the stem of the chord's highest note.
    static constexpr int kBlackHead = 0x101;
    static constexpr int kBlackHeadDotted = 0x102;
    static constexpr int kHollowHead = 0x103;
    static constexpr int kHollowHeadDotted = 0x104;
    // Every stemmed note letter has its one-pixel stem at anchor x + 9, rising from its head,
    // which centres on the pixel row 43 below the anchor (a staff line drawn there).
    static constexpr int kStemDx = 9;
    static constexpr int kHeadCentreDy = 43;

    // The augmentation dot alone, where a dotted head (kHeadDot) or dotted whole note
    // (kWholeDot) anchored at the same place has it: the dots of a chord whose heads stand on
    // both sides of the stem go in one column right of them all.
    static constexpr int kHeadDot = 0x105;
    static constexpr int kWholeDot = 0x106;

    // The head-only letter of a note letter; a whole note (no stem) and anything else stay as
    // they are.
    static int headOnly(int noteLetter);
    static bool hasStem(int noteLetter);
    // A dotted note letter without its dot, and its dot alone (0 for a letter without one).
    static int withoutDot(int noteLetter);
    static int dotOf(int noteLetter);
    // How far a head moves to the other side of the stem: by its width, so that its ink
    // starts where the other head's ends, just right of the stem.
    static int otherSideShift(int noteLetter);

    // Draws letter in the given font role (Clef, Note, Tie or BarTie) anchored at (x, y).
    // Unknown letters (including 0) draw nothing.
    static void draw(GlyphSurface& surface, FontRole role, int letter, double x, double y);

    // The rows a letter's ink can cover, from its anchor's y: the most of every font and of
    // the drawn shapes. Unknown letters cover nothing (top > bottom).
    struct InkRows {
        int top;
        int bottom;
    };
    static InkRows inkRows(int letter);
    // The same for columns, from the anchor's x (a sharp reaches left of its anchor).
    struct InkColumns {
        int left;
        int right;
    };
    static InkColumns inkColumns(int letter);

    // The Unicode symbol behind a letter, 0 when the letter is drawn as shapes only.
    static char32_t codepointFor(int letter);

    // The ink of a symbol of a music font as its outlines lie, unhinted: top and bottom edge
    // below the baseline origin (negative: above it) and right edge right of it, at an em of
    // em pixels. Zero when the family does not draw it.
    struct OutlineInk {
        double top;
        double bottom;
        double right;
    };
    static OutlineInk outlineInk(const wxString& family, char32_t codepoint, double em);

    // Families tried for the music symbols, best first.
    static const char* const* musicFamilies();
};

} // namespace quarvel
