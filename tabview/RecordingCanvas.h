#pragma once
#include <vector>

#include "tabview/Canvas.h"

namespace quarvel {

// Logs every drawing call with its coordinates and the font, colour and pen in force.
// Tests read the log to check a layout without a display.
class RecordingCanvas final : public Canvas {
public:
    enum class Kind { Text, Glyph, Line };

    struct Call {
        Kind kind;
        wxString text;  // Text
        int letter;     // Glyph
        int x, y;       // Text, Glyph: anchor; Line: first end
        int x2, y2;     // Line: second end
        FontRole font;
        TextColour colour;
        PenRole pen;
    };

    void setFont(FontRole role) override { font_ = role; }
    void setTextColour(TextColour colour) override { colour_ = colour; }
    void setPen(PenRole pen) override { pen_ = pen; }
    void drawText(const wxString& text, int x, int y) override;
    void drawGlyph(int letter, int x, int y) override;
    void drawLine(int x1, int y1, int x2, int y2) override;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> texts() const { return ofKind(Kind::Text); }
    std::vector<Call> glyphs() const { return ofKind(Kind::Glyph); }
    std::vector<Call> lines() const { return ofKind(Kind::Line); }
    // The first text call with this text, or nullptr.
    const Call* findText(const wxString& text) const;
    void clear() { calls_.clear(); }

private:
    std::vector<Call> ofKind(Kind kind) const;

    std::vector<Call> calls_;
    FontRole font_ = FontRole::Text;
    TextColour colour_ = TextColour::Black;
    PenRole pen_ = PenRole::Black;
};

} // namespace quarvel
