#pragma once
#include <wx/dc.h>

#include "tabview/Canvas.h"
#include "tabview/GlyphSurface.h"

namespace quarvel {

// Draws on a wxDC: the window, a memory bitmap, a printer page. Fonts are built once per
// process at the fixed pixel sizes of their roles, with Liberation faces where installed;
// the toolkit lays texts out with Pango, which draws characters the face lacks in a font
// that has them.
class DcCanvas final : public Canvas, private GlyphSurface {
public:
    explicit DcCanvas(wxDC& dc);
    // With the music symbols of the given family; empty draws them as shapes.
    DcCanvas(wxDC& dc, const wxString& musicFamily);

    void setFont(FontRole role) override;
    void setTextColour(TextColour colour) override;
    void setPen(PenRole pen) override;
    void drawText(const wxString& text, int x, int y) override;
    void drawGlyph(int letter, int x, int y) override;
    void drawLine(int x1, int y1, int x2, int y2) override;

    // The wxFont of a role (shared, built on first use).
    static const wxFont& fontFor(FontRole role);

private:
    wxString musicFamily() const override;
    void fillMusicSymbol(char32_t codepoint, double x, double baselineY, double em) override;
    double symbolInkCentre(char32_t codepoint, double em) override;
    double symbolInkRight(char32_t codepoint, double em) override;
    void fillPolygon(const PointD* points, int count) override;
    void strokeLine(double x1, double y1, double x2, double y2, double width) override;

    wxColour colour() const;
    int lineTop(const wxString& text, int y);

    wxDC& dc_;
    wxString musicFamily_;
    FontRole font_ = FontRole::Text;
    bool fontSet_ = false;
    TextColour colour_ = TextColour::Black;
    PenRole pen_ = PenRole::Black;
};

} // namespace quarvel
