#include "tabview/gui/DcCanvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/fontenum.h>

#include "tabview/CairoCanvas.h"
#include "tabview/FontRoles.h"
#include "tabview/MusicFontProbe.h"
#include "tabview/MusicGlyphs.h"

namespace quarvel {

namespace {

wxString faceOrDefault(const char* face) {
    return wxFontEnumerator::IsValidFacename(face) ? wxString(face) : wxString();
}

// A font whose em is emPixels logical pixels, like cairo's font size in the PDF canvas.
// The toolkit sizes fonts in points at the display's resolution; the point size is
// found by measuring a reference size against the family's known line height per em.
// The probe text must be one the face itself draws: the toolkit measures the line of the
// font that draws it, and a letter the face lacks is measured in another.
wxFont fontWithEm(const wxString& face, wxFontFamily family, double emPixels, bool bold, bool italic,
                  const wxString& probeText = "Hg") {
    constexpr double kReferencePoints = 48.0;
    wxFontInfo info(kReferencePoints);
    info.Family(family);
    if (!face.empty()) info.FaceName(face);
    if (bold) info.Bold();
    if (italic) info.Italic();
    wxFont font(info);
    wxBitmap probe(1, 1);
    wxMemoryDC dc(probe);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(probeText, &w, &h, nullptr, nullptr, &font);
    const wxScopedCharBuffer name = face.utf8_str();
    const double perEm = CairoCanvas::lineHeightPerEm(face.empty() ? "serif" : name.data(), bold, italic);
    if (h > 0) font.SetFractionalPointSize(kReferencePoints * perEm * emPixels / h);
    return font;
}

wxFont buildFont(FontRole role) {
    const FontStyle style = fontStyle(role);
    const bool mono = style.family == FontFamily::Mono;
    const wxString face = faceOrDefault(mono ? monoFamilyName() : serifFamilyName());
    return fontWithEm(face, mono ? wxFONTFAMILY_TELETYPE : wxFONTFAMILY_ROMAN, style.pixelSize, style.bold, style.italic);
}

// Music symbol fonts by pixel size, with the distance from the top of their line box to
// the baseline.
struct MusicFont {
    wxFont font;
    int ascent = 0;
};

MusicFont& musicFontOfSize(wxDC& dc, const wxString& family, int pixels) {
    static std::map<std::pair<wxString, int>, MusicFont> fonts;
    auto found = fonts.find({family, pixels});
    if (found != fonts.end()) return found->second;
    MusicFont entry;
    // Music fonts have no Latin letters: measure with a note.
    entry.font = fontWithEm(family, wxFONTFAMILY_DEFAULT, pixels, false, false, wxString(wxUniChar(0x1D15F)));
    wxCoord w = 0, h = 0, descent = 0;
    dc.GetTextExtent(wxString(wxUniChar(0x1D15F)), &w, &h, &descent, nullptr, &entry.font);
    entry.ascent = h - descent;
    return fonts.emplace(std::make_pair(family, pixels), entry).first->second;
}

// Where the toolkit puts a symbol's ink against the origin it is drawn at: the middle of
// its rows (darkness-weighted mean) and the right edge of its columns.
struct DrawnInk {
    double centre = 0.0;
    double right = 0.0;
};

const DrawnInk& drawnInk(wxDC& dc, const wxString& family, int pixels, char32_t codepoint) {
    // Drawn once into a bitmap and measured: the toolkit's text layout and hinting decide
    // where the ink lies against the line box, not only the font's outlines.
    static std::map<std::tuple<wxString, int, char32_t>, DrawnInk> known;
    const auto key = std::make_tuple(family, pixels, codepoint);
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
    MusicFont& music = musicFontOfSize(dc, family, pixels);
    const int size = 4 * pixels;
    wxBitmap bitmap(size, size, 24);
    {
        wxMemoryDC probe(bitmap);
        probe.SetBackground(*wxWHITE_BRUSH);
        probe.Clear();
        probe.SetFont(music.font);
        probe.SetTextForeground(*wxBLACK);
        probe.DrawText(wxString(wxUniChar(static_cast<wxUint32>(codepoint))), pixels, pixels);
    }
    const wxImage image = bitmap.ConvertToImage();
    double weight = 0.0, sum = 0.0;
    int lastColumn = -1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double w = 255 - image.GetGreen(x, y);
            weight += w;
            sum += w * (y + 0.5);
            // The toolkit fills shapes by whole pixels: the edge is past the last pixel that
            // shows any ink, a faint antialiased one included.
            if (w > 5) lastColumn = std::max(lastColumn, x);
        }
    }
    DrawnInk ink;
    if (weight > 0) {
        ink.centre = sum / weight - (pixels + music.ascent);
        ink.right = lastColumn + 1 - pixels;
    }
    return known[key] = ink;
}

} // namespace

const wxFont& DcCanvas::fontFor(FontRole role) {
    static std::vector<wxFont> fonts;
    if (fonts.empty()) {
        for (int r = 0; r <= static_cast<int>(FontRole::BarTie); ++r) fonts.push_back(buildFont(static_cast<FontRole>(r)));
    }
    return fonts[static_cast<int>(role)];
}

namespace {
wxString usableMusicFamily() {
    static const bool installed =
        !installedMusicFamily().empty() && wxFontEnumerator::IsValidFacename(installedMusicFamily());
    return installed ? installedMusicFamily() : wxString();
}
} // namespace

DcCanvas::DcCanvas(wxDC& dc) : DcCanvas(dc, usableMusicFamily()) {}

DcCanvas::DcCanvas(wxDC& dc, const wxString& musicFamily) : dc_(dc), musicFamily_(musicFamily) {
    dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void DcCanvas::setFont(FontRole role) {
    if (role != font_) fontSet_ = false;
    font_ = role;
}

void DcCanvas::setTextColour(TextColour colour) { colour_ = colour; }
void DcCanvas::setPen(PenRole pen) { pen_ = pen; }

wxColour DcCanvas::colour() const {
    switch (colour_) {
    case TextColour::Red: return *wxRED;
    case TextColour::Converted: return wxColour(50, 205, 50);  // "LIME GREEN"
    case TextColour::Black: break;
    }
    return *wxBLACK;
}

void DcCanvas::drawText(const wxString& text, int x, int y) {
    if (text.empty()) return;
    if (!fontSet_) {
        dc_.SetFont(fontFor(font_));
        fontSet_ = true;
    }
    const FontStyle style = fontStyle(font_);
    if (style.knockout) {
        // Clear the ink box of the digits (cap height above the baseline) to white.
        wxCoord w = 0, h = 0, descent = 0;
        dc_.GetTextExtent(text, &w, &h, &descent);
        const int baseline = y + h - descent;
        const int inkTop = baseline - static_cast<int>(std::lround(style.pixelSize * 0.75));
        dc_.SetPen(*wxTRANSPARENT_PEN);
        dc_.SetBrush(*wxWHITE_BRUSH);
        dc_.DrawRectangle(x - 1, inkTop - 1, w + 2, baseline - inkTop + 2);
    }
    dc_.SetTextForeground(colour());
    dc_.DrawText(text, x, lineTop(text, y));
}

// The toolkit puts the top of a text's line box at y, and a line with letters from a
// taller fallback font (Chinese, Arabic, emoji) has its baseline lower than the role's face
// alone: such a line moves up to share the face's baseline, as on the PDF page.
int DcCanvas::lineTop(const wxString& text, int y) {
    const bool beyondLatin = std::any_of(text.begin(), text.end(), [](wxUniChar c) { return c.GetValue() > 0x24F; });
    if (!beyondLatin) return y;
    wxCoord w = 0, h = 0, descent = 0, faceH = 0, faceDescent = 0;
    dc_.GetTextExtent(text, &w, &h, &descent);
    dc_.GetTextExtent("Hg", &w, &faceH, &faceDescent);
    return y + (faceH - faceDescent) - (h - descent);
}

void DcCanvas::drawGlyph(int letter, int x, int y) {
    MusicGlyphs::draw(*this, font_, letter, x, y);
    fontSet_ = false;  // the music font replaced the text font
}

void DcCanvas::drawLine(int x1, int y1, int x2, int y2) {
    dc_.SetPen(pen_ == PenRole::Grey ? *wxGREY_PEN : *wxBLACK_PEN);
    dc_.DrawLine(x1, y1, x2, y2);
}

wxString DcCanvas::musicFamily() const { return musicFamily_; }

void DcCanvas::fillMusicSymbol(char32_t codepoint, double x, double baselineY, double em) {
    MusicFont& music = musicFontOfSize(dc_, musicFamily_, static_cast<int>(std::lround(em)));
    dc_.SetFont(music.font);
    dc_.SetTextForeground(colour());
    // A text's box starts at a whole pixel: the nearest to where the symbol belongs.
    dc_.DrawText(wxString(wxUniChar(static_cast<wxUint32>(codepoint))), static_cast<int>(std::lround(x)),
                 static_cast<int>(std::lround(baselineY - music.ascent)));
}

double DcCanvas::symbolInkCentre(char32_t codepoint, double em) {
    return drawnInk(dc_, musicFamily_, static_cast<int>(std::lround(em)), codepoint).centre;
}

double DcCanvas::symbolInkRight(char32_t codepoint, double em) {
    return drawnInk(dc_, musicFamily_, static_cast<int>(std::lround(em)), codepoint).right;
}

// The toolkit draws shapes of whole-pixel coordinates through pixel middles: the point
// (x, y) lands on x + 0.5, y + 0.5 of our continuous coordinates.
static int devicePixel(double continuous) { return static_cast<int>(std::lround(continuous - 0.5)); }

void DcCanvas::fillPolygon(const PointD* points, int count) {
    if (count < 3) return;
    std::vector<wxPoint> corners;
    corners.reserve(count);
    for (int i = 0; i < count; ++i) corners.emplace_back(devicePixel(points[i].x), devicePixel(points[i].y));
    dc_.SetPen(wxPen(colour(), 1));
    dc_.SetBrush(wxBrush(colour()));
    dc_.DrawPolygon(count, corners.data());
}

void DcCanvas::strokeLine(double x1, double y1, double x2, double y2, double width) {
    wxPen pen(colour(), std::max(1, static_cast<int>(std::lround(width))));
    pen.SetCap(wxCAP_ROUND);
    dc_.SetPen(pen);
    dc_.DrawLine(devicePixel(x1), devicePixel(y1), devicePixel(x2), devicePixel(y2));
}

} // namespace quarvel
