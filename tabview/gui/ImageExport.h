#pragma once
#include <wx/bitmap.h>
#include <wx/string.h>

class TablatureDocument;

namespace quarvel {

// Above this many rows a tab image is drawn in strips: a bitmap cannot be arbitrarily tall.
constexpr int kImageStripHeight = 4096;

// Room below the last tablature line: the fret numbers of the lowest string reach below it.
constexpr int kImageBottomMargin = 25;

// Renders the whole tab in screen mode at the given width into an image of that width and
// the tab's content height plus the bottom margin, then saves it in the given format. The image is written
// beside the target and renamed over it only when complete. False when nothing was written.
bool writeTabImage(const TablatureDocument& document, int width, const wxString& file, wxBitmapType type);

} // namespace quarvel
