#include "tabview/InkSpan.h"

#include <algorithm>

#include "tabview/FontRoles.h"
#include "tabview/MusicGlyphs.h"

namespace quarvel {

namespace {
// Rows above the tallest letters of a line box (digits, capitals) in the text fonts.
constexpr int kTextLeading = 2;
} // namespace

void InkSpan::add(const InkSpan& other) {
    if (other.empty()) return;
    if (empty()) {
        *this = other;
        return;
    }
    top = std::min(top, other.top);
    bottom = std::max(bottom, other.bottom);
}

InkSpan inkSpanOf(const RecordingCanvas::Call& call) {
    switch (call.kind) {
    case RecordingCanvas::Kind::Line: return {std::min(call.y, call.y2), std::max(call.y, call.y2) + 1};
    case RecordingCanvas::Kind::Text: {
        if (call.text.empty()) return {};
        // The line box is about 7/6 of the pixel size, descenders included.
        const int size = fontStyle(call.font).pixelSize;
        return {call.y + kTextLeading, call.y + (7 * size + 5) / 6};
    }
    case RecordingCanvas::Kind::Glyph: {
        const MusicGlyphs::InkRows rows = MusicGlyphs::inkRows(call.letter);
        if (rows.top > rows.bottom) return {};
        return {call.y + rows.top, call.y + rows.bottom + 1};
    }
    }
    return {};
}

InkSpan inkSpanOf(const std::vector<RecordingCanvas::Call>& calls) {
    InkSpan span;
    for (const RecordingCanvas::Call& call : calls) span.add(inkSpanOf(call));
    return span;
}

} // namespace quarvel
