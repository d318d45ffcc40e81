#pragma once
// Ink in an image that the tab drew: any pixel darker than light grey in some channel.
#include <wx/image.h>

namespace quarvel::test {

inline bool inked(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 224 || image.GetGreen(x, y) < 224 || image.GetBlue(x, y) < 224;
}

} // namespace quarvel::test
