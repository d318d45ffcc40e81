#pragma once
#include <wx/string.h>

namespace quarvel {

// The twelve fonts of a tab page. Each backend turns a role into a real font with the
// family, pixel size and style of fontStyle() (FontRoles.h).
enum class FontRole {
    Text,            // page numbers
    Title,           // the title
    Fret,            // fret numbers
    Header,          // header lines and the credit footer
    Clef,            // the clef glyph
    Note,            // notes, rests and sharps
    TabLetter,       // T A B on screen
    TimeSig,         // time-signature digits
    Triplet,         // the triplet mark "3"
    TabLetterPrint,  // T A B on paper
    Tie,             // a tie inside a bar
    BarTie,          // a tie from the last segment of a bar
};

enum class TextColour { Black, Red, Converted };  // Converted: lime green
enum class PenRole { Grey, Black };

// What the page layout draws on. Coordinates are logical pixels; a text's (x, y) is the
// top-left corner of its line box, as with wxDC::DrawText. Layout code knows nothing of
// the backend behind it (screen, bitmap, printer, PDF, recording, measuring).
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setFont(FontRole role) = 0;
    virtual void setTextColour(TextColour colour) = 0;
    virtual void setPen(PenRole pen) = 0;

    virtual void drawText(const wxString& text, int x, int y) = 0;
    // One letter of the music font (clef "G", notes, rests, sharp "B", tie "U") in the
    // current font role, anchored like a text at (x, y).
    virtual void drawGlyph(int letter, int x, int y) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
};

// Accepts every call and draws nothing: the measuring pass.
class NullCanvas final : public Canvas {
public:
    void setFont(FontRole) override {}
    void setTextColour(TextColour) override {}
    void setPen(PenRole) override {}
    void drawText(const wxString&, int, int) override {}
    void drawGlyph(int, int, int) override {}
    void drawLine(int, int, int, int) override {}
};

} // namespace quarvel
