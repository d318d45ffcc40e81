#pragma once
#include <wx/bitmap.h>
#include <wx/string.h>

class TablatureDocument;

namespace quarvel {

// Above this many rows a tab image is drawn in strips: a bitmap cannot be arbitrarily tall.
constexpr int kImageStripHeight = 4096;

// Room below the last tablature line: the fret numbers of the lowest string reach below it.
constexpr int kImageBottomMargin = 25;

// The largest image a tab is written as: the most rows that PCX files can hold (the JPEG
// library stops at fewer), and about 200 MB of pixels.
constexpr int kMaxImageHeight = 65535;
constexpr int kMaxJpegHeight = 65500;
constexpr long long kMaxImagePixels = 64000000;

// The most rows an image of the given format is written with.
int maxImageRows(wxBitmapType type);

// Renders the whole tab in screen mode at the given width into an image of that width and
// the tab's content height plus the bottom margin, then saves it in the given format. The image is written
// beside the target and renamed over it only when complete. False when nothing was written;
// an image larger than the limits above is refused at once, with the reason in *problem.
bool writeTabImage(const TablatureDocument& document, int width, const wxString& file, wxBitmapType type,
                   wxString* problem = nullptr);

// The reason given for an image larger than the limits (maxRows those of its format).
wxString tooLargeImageText(int width, int height, int maxRows = kMaxImageHeight);

} // namespace quarvel
