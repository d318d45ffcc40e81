// A rest's augmentation dot stands clear of the rest as a note's dot stands clear of its head,
// drawn through wxDC as the window, the image export and print draw them.
#include <gtest/gtest.h>

#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "tabview/gui/DcCanvas.h"
#include "tests/tabview/DotGap.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

constexpr int kAnchorX = 10, kAnchorY = 0;

InkMask drawnOnBitmap(const wxString& family, int letter) {
    const int width = 60, height = 70;
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        DcCanvas canvas(dc, family);
        canvas.setFont(FontRole::Note);
        canvas.setTextColour(TextColour::Black);
        canvas.drawGlyph(letter, kAnchorX, kAnchorY);
    }
    const wxImage image = bitmap.ConvertToImage();
    InkMask mask{width, height, std::vector<bool>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) mask.inked[static_cast<size_t>(y) * width + x] = image.GetGreen(x, y) < 250;
    }
    return mask;
}

} // namespace

TEST(RestDotOnScreen, StandsClearOfTheRestAsANoteDotOfItsHead) {
    expectRestDotsLikeNoteDots("dc", drawnOnBitmap, 1, kAnchorX, kAnchorY);
}
