#pragma once
#include "tabview/RecordingCanvas.h"

namespace quarvel {

// The rows that drawing calls can cover, from the top edge down to the bottom edge, as far
// as any backend draws them: lines their ends, texts their line box without the leading
// above the tallest letters, glyphs what the glyph layer reports. The page layout keeps
// systems apart with it.
struct InkSpan {
    int top = 1;  // empty while top >= bottom
    int bottom = 0;

    bool empty() const { return top >= bottom; }
    void add(const InkSpan& other);
};

InkSpan inkSpanOf(const RecordingCanvas::Call& call);
InkSpan inkSpanOf(const std::vector<RecordingCanvas::Call>& calls);

} // namespace quarvel
