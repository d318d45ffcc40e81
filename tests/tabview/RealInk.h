#pragma once
// Where recorded drawing calls really put ink: each call drawn alone by the cairo canvas in
// a music family (empty: the glyph layer's own shapes), scanned pixel by pixel. Tests of
// the page's room compare these with each other instead of trusting the layout's estimates.
#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <cairo.h>

#include "tabview/CairoCanvas.h"
#include "tabview/MusicFontProbe.h"
#include "tabview/RecordingCanvas.h"

namespace quarvel::test {

// The ink of one call as offsets from its anchor (a line: from its first end); empty when
// left > right.
struct RealInk {
    int left = INT_MAX, right = INT_MIN;   // columns, right one past the last
    int top = INT_MAX, bottom = INT_MIN;   // rows, bottom one past the last
    bool empty() const { return left > right; }
};

inline RealInk realInk(const RecordingCanvas::Call& call, const wxString& family) {
    using Kind = RecordingCanvas::Kind;
    if (call.kind == Kind::Line) {
        return {std::min(0, call.x2 - call.x), std::max(0, call.x2 - call.x) + 1, std::min(0, call.y2 - call.y),
                std::max(0, call.y2 - call.y) + 1};
    }
    static std::map<std::tuple<int, int, std::string, std::string>, RealInk> cache;
    const auto key = std::make_tuple(static_cast<int>(call.font), call.letter, std::string(call.text.utf8_str()),
                                     std::string(family.utf8_str()));
    const auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    constexpr int kSize = 400, kAnchor = 200;
    // Room to the right for a long text: thirty pixels a character is more than any font
    // of the page takes.
    const int width =
        kSize + (call.kind == Kind::Text ? static_cast<int>(std::min<size_t>(call.text.length(), 1000)) * 30 : 0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, kSize);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    {
        CairoCanvas canvas(cairo, family);
        canvas.setFont(call.font);
        canvas.setTextColour(TextColour::Black);
        if (call.kind == Kind::Text) {
            canvas.drawText(call.text, kAnchor, kAnchor);
        } else {
            canvas.drawGlyph(call.letter, kAnchor, kAnchor);
        }
    }
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    RealInk ink;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < width; ++x) {
            if (data[y * stride + 4 * x + 1] < 250) {  // any ink, antialiased edges included
                ink.left = std::min(ink.left, x - kAnchor);
                ink.right = std::max(ink.right, x - kAnchor + 1);
                ink.top = std::min(ink.top, y - kAnchor);
                ink.bottom = std::max(ink.bottom, y - kAnchor + 1);
            }
        }
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return cache[key] = ink;
}

// The same, placed where the call draws it on the page.
inline RealInk realInkOnPage(const RecordingCanvas::Call& call, const wxString& family) {
    RealInk ink = realInk(call, family);
    if (ink.empty()) return ink;
    ink.left += call.x;
    ink.right += call.x;
    ink.top += call.y;
    ink.bottom += call.y;
    return ink;
}

// The families to check with: the glyph layer's shapes, the installed music font and FreeSerif.
inline std::vector<wxString> inkFamilies() {
    std::vector<wxString> out{wxString()};
    if (!installedMusicFamily().empty()) out.push_back(installedMusicFamily());
    if (installedMusicFamily() != "FreeSerif") out.push_back("FreeSerif");
    return out;
}

} // namespace quarvel::test
