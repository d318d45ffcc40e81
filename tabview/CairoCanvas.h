#pragma once
#include <memory>

#include <cairo.h>

#include "tabview/Canvas.h"
#include "tabview/GlyphSurface.h"
#include "tabview/PageText.h"

namespace quarvel {

// Draws on a cairo context (a PDF page, an image surface). One unit of the context is one
// layout pixel; the caller sets any scale beforehand. Text is laid out by Pango (PageText)
// and placed like wxDC::DrawText: (x, y) is the top-left corner of the line box of the
// role's face, the baseline lies its ascent lower.
class CairoCanvas final : public Canvas, private GlyphSurface {
public:
    // musicFamily: the family of the music symbols; empty draws them as shapes.
    CairoCanvas(cairo_t* cairo, const wxString& musicFamily);
    ~CairoCanvas() override;

    void setFont(FontRole role) override;
    void setTextColour(TextColour colour) override;
    void setPen(PenRole pen) override;
    void drawText(const wxString& text, int x, int y) override;
    void drawGlyph(int letter, int x, int y) override;
    void drawLine(int x1, int y1, int x2, int y2) override;

    // Ascent plus descent of a family per unit of em, as cairo lays it out. Other
    // backends size their fonts with it so that text matches the PDF.
    static double lineHeightPerEm(const char* family, bool bold, bool italic);

private:
    wxString musicFamily() const override { return haveMusicFont_ ? wxString::FromUTF8(musicFamily_.c_str()) : wxString(); }
    void fillMusicSymbol(char32_t codepoint, double x, double baselineY, double em) override;
    double symbolInkCentre(char32_t codepoint, double em) override;
    double symbolInkRight(char32_t codepoint, double em) override;
    void fillPolygon(const PointD* points, int count) override;
    void strokeLine(double x1, double y1, double x2, double y2, double width) override;

    void selectTextFont();
    void useTextColour();

    cairo_t* cairo_;
    std::unique_ptr<PageText> text_;  // made on the first text
    std::string musicFamily_;
    bool haveMusicFont_;
    FontRole font_ = FontRole::Text;
    bool fontSelected_ = false;
    double ascent_ = 0;
    TextColour colour_ = TextColour::Black;
    PenRole pen_ = PenRole::Black;
};

} // namespace quarvel
