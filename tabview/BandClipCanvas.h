#pragma once
#include "tabview/Canvas.h"

namespace quarvel {

// Passes drawing calls on to another canvas, except those that lie wholly above the top
// of the band (y < 0). Every page of a printout lays the tab out from its top; this keeps
// the systems of earlier pages out of the output, so a document's size and writing time
// grow with its length and not with its square.
class BandClipCanvas final : public Canvas {
public:
    explicit BandClipCanvas(Canvas& target) : target_(target) {}

    void setFont(FontRole role) override { target_.setFont(role); }
    void setTextColour(TextColour colour) override { target_.setTextColour(colour); }
    void setPen(PenRole pen) override { target_.setPen(pen); }
    void drawText(const wxString& text, int x, int y) override {
        if (y + kTallestItem >= 0) target_.drawText(text, x, y);
    }
    void drawGlyph(int letter, int x, int y) override {
        if (y + kTallestItem >= 0) target_.drawGlyph(letter, x, y);
    }
    void drawLine(int x1, int y1, int x2, int y2) override {
        if (y1 >= 0 || y2 >= 0) target_.drawLine(x1, y1, x2, y2);
    }

    // Texts and glyphs reach at most this far below their anchor (the clef, ledger-line notes).
    static constexpr int kTallestItem = 100;

private:
    Canvas& target_;
};

} // namespace quarvel
