/*
 * Each draw call appends one Call to calls_, stamped with the font, colour and pen last set, so
 * the log keeps the state in force at that moment; the lookups only scan the log in drawing order.
 */
#include "tabview/RecordingCanvas.h"

namespace quarvel {

void RecordingCanvas::drawText(const wxString& text, int x, int y) {
    // Text and glyph calls repeat their anchor in x2 and y2, so only lines carry a distinct second
    // end.
    calls_.push_back({Kind::Text, text, 0, x, y, x, y, font_, colour_, pen_});
}

void RecordingCanvas::drawGlyph(int letter, int x, int y) {
    calls_.push_back({Kind::Glyph, wxString(), letter, x, y, x, y, font_, colour_, pen_});
}

void RecordingCanvas::drawLine(int x1, int y1, int x2, int y2) {
    calls_.push_back({Kind::Line, wxString(), 0, x1, y1, x2, y2, font_, colour_, pen_});
}

const RecordingCanvas::Call* RecordingCanvas::findText(const wxString& text) const {
    for (const Call& call : calls_) {
        if (call.kind == Kind::Text && call.text == text) return &call;
    }
    return nullptr;
}

// Returns copies, so a later clear() leaves a vector a test already holds intact.
std::vector<RecordingCanvas::Call> RecordingCanvas::ofKind(Kind kind) const {
    std::vector<Call> out;
    for (const Call& call : calls_) {
        if (call.kind == kind) out.push_back(call);
    }
    return out;
}

} // namespace quarvel
