#pragma once
#include "tabview/RenderBand.h"

class TablatureDocument;

namespace quarvel {

// The narrowest layout width: below it a window too small to hold a note would give
// systems without columns and the walk would never end.
constexpr int kMinimumLayoutWidth = 200;

// Lays the whole tab out as one tall page (a header, then systems of a five-line staff
// above one tablature line per string) and draws the part that falls into the band.
// contentHeight grows to the largest tablature-line content y met, whether that line was
// drawn or not. It never depends on the scroll offset: a pass drawn while scrolled
// measures the same page.
void renderBetweenCoords(Canvas& canvas, const TablatureDocument& document, int from, int to, RenderingMode mode,
                         int clientWidth, int scrollOffset, int& contentHeight);

// The header's tempo text: "Tempo: 120 BPM", "Tempo: 92.500000 BPM", or "Tempo:" without a map.
wxString tempoText(const TablatureDocument& document);

} // namespace quarvel
