// A rest's augmentation dot stands clear of the rest as a note's dot stands clear of its head,
// for every rest value the page draws dotted, drawn as the PDF export draws them (the screen,
// images and print: gui/RestDotOnScreenTest.cpp).
#include <gtest/gtest.h>

#include <vector>

#include <cairo.h>

#include "tabview/CairoCanvas.h"
#include "tests/tabview/DotGap.h"
#include "tests/tabview/RealInk.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

constexpr int kScale = 4;  // pixels per layout pixel: edges to a quarter of a pixel
constexpr int kAnchorX = 10, kAnchorY = 0;

// One letter drawn at the anchor as the PDF export draws it, kScale times enlarged.
InkMask drawn(const wxString& family, int letter) {
    const int width = 60 * kScale, height = 70 * kScale;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    cairo_scale(cairo, kScale, kScale);
    {
        CairoCanvas canvas(cairo, family);
        canvas.setFont(FontRole::Note);
        canvas.setTextColour(TextColour::Black);
        canvas.drawGlyph(letter, kAnchorX, kAnchorY);
    }
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    InkMask mask{width, height, std::vector<bool>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) mask.inked[static_cast<size_t>(y) * width + x] = data[y * stride + 4 * x + 1] < 250;
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return mask;
}

} // namespace

TEST(RestDot, StandsClearOfTheRestAsANoteDotOfItsHead) {
    expectRestDotsLikeNoteDots("cairo", drawn, kScale, kAnchorX, kAnchorY);
}
