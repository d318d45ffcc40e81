#include "tabview/PageLayout.h"

#include <algorithm>
#include <cmath>

#include <climits>

#include "tabview/ColumnLayout.h"
#include "tabview/InkSpan.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TablatureDocument.h"

namespace quarvel {

wxString tempoText(const TablatureDocument& document) {
    const Tempo* map = document.getTempoMap();
    if (!map) return "Tempo:";
    const float bpm = map[0].bpm;
    if (std::isfinite(bpm) && std::floor(bpm) == bpm && std::fabs(bpm) < 2147483647.0f) {
        return wxString::Format("Tempo: %i BPM", static_cast<int>(bpm));
    }
    return wxString::Format("Tempo: %f BPM", double(bpm));
}

int headerRightColumnX(int pageWidth, size_t longestLine) {
    // The instrument and tuning lines stand at 455 where the page is wide enough; on a
    // narrow window they move left so that they end inside it (the header font's
    // characters are taken as half its 15-pixel size wide, a little more than they are),
    // but never onto the track and tempo lines.
    constexpr int kDesignedX = 455;
    constexpr int kLeftmostX = 250;
    constexpr int kRightMargin = 25;
    const int estimatedWidth = static_cast<int>(std::min<size_t>(longestLine, 1000)) * 15 / 2;
    return std::max(kLeftmostX, std::min(kDesignedX, pageWidth - kRightMargin - estimatedWidth));
}

namespace {

void drawHeader(const RenderBand& band, const TablatureDocument& document) {
    Canvas& canvas = band.canvas;
    const int w = band.width;
    const wxString title = document.getTitle();
    canvas.setFont(FontRole::Title);
    if (band.visible(20)) canvas.drawText(title, w / 2 - 5 * static_cast<int>(title.length()), band.drawnY(20));
    canvas.setFont(FontRole::Header);
    if (band.visible(70)) canvas.drawText("Track: " + document.getTrackName(), 25, band.drawnY(70));
    if (band.visible(95)) canvas.drawText(tempoText(document), 25, band.drawnY(95));
    const wxString instrument = "Instrument: " + document.getInstrumentName();
    const wxString tuning = "Tuning: " + document.getTuningName();
    const int x = headerRightColumnX(w, std::max(instrument.length(), tuning.length()));
    if (band.visible(70)) canvas.drawText(instrument, x, band.drawnY(70));
    if (band.visible(95)) canvas.drawText(tuning, x, band.drawnY(95));
}

// Staff, tablature lines, bracket; clef, first time signature and T A B on the first system.
void drawSystemFrame(const RenderBand& band, const TablatureDocument& document, int s, int sysY, int timeSig) {
    Canvas& canvas = band.canvas;
    const int n = document.getNumStrings();
    const int right = band.width - 25;
    auto visible = [&](int y) { return band.visible(sysY + y); };
    auto drawn = [&](int y) { return band.drawnY(sysY + y); };

    canvas.setPen(PenRole::Grey);
    for (int i = 0; i < 5; ++i) {
        const int y = 150 + 8 * i;
        if (visible(y)) canvas.drawLine(25, drawn(y), right, drawn(y));
    }
    for (int i = 0; i < n; ++i) {
        const int y = 225 + 10 * i;
        if (visible(y)) canvas.drawLine(25, drawn(y), right, drawn(y));
    }
    const int lastLine = 215 + 10 * n;
    if (visible(lastLine)) {
        canvas.setPen(PenRole::Black);
        canvas.drawLine(25, drawn(150), 25, drawn(lastLine));
    }
    if (s != 0) return;

    canvas.setTextColour(TextColour::Black);
    canvas.setFont(FontRole::Clef);
    if (visible(123)) canvas.drawGlyph(NoteValues::kClefGlyph, 35, drawn(123));
    const TimeSignature* map = document.getTimeSigMap();
    if (map && visible(156)) {
        canvas.setFont(FontRole::TimeSig);
        canvas.drawText(wxString::Format("%i", map[timeSig].numerator), 63, drawn(141));
        canvas.drawText(wxString::Format("%i", map[timeSig].denominator), 63, drawn(156));
    }
    const bool print = band.mode == RENDER_PRINT;
    const int shift = print ? 7 : 0;
    if (visible(255 - shift)) {
        canvas.setFont(print ? FontRole::TabLetterPrint : FontRole::TabLetter);
        canvas.drawText("T", 35, drawn(225 - shift));
        canvas.drawText("A", 35, drawn(240 - shift));
        canvas.drawText("B", 35, drawn(255 - shift));
    }
}

// Draws what was recorded dy rows lower, each call only when it passes the band's
// visibility test there (a line by its lower end).
void replay(const RecordingCanvas& recorded, const RenderBand& band, int dy) {
    Canvas& canvas = band.canvas;
    for (const RecordingCanvas::Call& call : recorded.calls()) {
        switch (call.kind) {
        case RecordingCanvas::Kind::Line:
            if (std::max(call.y, call.y2) + dy >= band.to) continue;
            canvas.setPen(call.pen);
            canvas.drawLine(call.x, call.y + dy, call.x2, call.y2 + dy);
            break;
        case RecordingCanvas::Kind::Text:
            if (call.y + dy >= band.to) continue;
            canvas.setFont(call.font);
            canvas.setTextColour(call.colour);
            canvas.drawText(call.text, call.x, call.y + dy);
            break;
        case RecordingCanvas::Kind::Glyph:
            if (call.y + dy >= band.to) continue;
            canvas.setFont(call.font);
            canvas.setTextColour(call.colour);
            canvas.drawGlyph(call.letter, call.x, call.y + dy);
            break;
        }
    }
}

} // namespace

void renderBetweenCoords(Canvas& canvas, const TablatureDocument& document, int from, int to, RenderingMode mode,
                         int clientWidth, int scrollOffset, int& contentHeight, std::vector<SystemPlace>* systems) {
    int width = mode == RENDER_PRINT ? 771 : clientWidth;
    width = std::max(width, kMinimumLayoutWidth);
    const RenderBand band{canvas, from, to, mode, width, scrollOffset};
    const int n = document.getNumStrings();
    const long long systemHeight = 10LL * n + 130;
    if (systems) systems->clear();

    // Header and systems are first drawn into a recording with nothing below the band left
    // out, then drawn for real: a system that reaches up into what stands above it (the
    // stems, ledger lines and triplet marks of very high notes) is moved down by the
    // overflow, and every later system with it.
    RecordingCanvas recorded;
    const RenderBand recording{recorded, from, INT_MAX, mode, width, scrollOffset};
    recorded.setTextColour(TextColour::Black);
    drawHeader(recording, document);
    replay(recorded, band, 0);
    long long above = inkSpanOf(recorded.calls()).bottom;  // drawn y of the lowest ink so far

    ColumnWalk walk(document, recording);
    const int firstTimeSig = walk.timeSigIndex();
    long long shift = 0;
    for (int s = 0;; ++s) {
        long long sysY = s * systemHeight + shift;
        if (walk.finished() && s > 0) break;
        if (mode == RENDER_SCREEN && sysY + 10LL * n - 190 + scrollOffset - from > to) break;
        if (sysY > 2000000000LL) break;  // beyond what int coordinates can hold
        recorded.clear();
        drawSystemFrame(recording, document, s, static_cast<int>(sysY), firstTimeSig);
        walk.layoutSystem(static_cast<int>(sysY), s == 0 ? 106 : 28);
        const InkSpan ink = inkSpanOf(recorded.calls());
        const long long overflow = std::max(0LL, above + (s == 0 ? kHeaderGap : kSystemGap) - ink.top);
        sysY += overflow;
        shift += overflow;
        if (mode == RENDER_PRINT && sysY + 10LL * n + 210 + scrollOffset > to) break;
        if (sysY > 2000000000LL) break;
        contentHeight = static_cast<int>(std::max<long long>(contentHeight, sysY + 215 + 10LL * n));
        replay(recorded, band, static_cast<int>(overflow));
        above = ink.bottom + overflow;
        if (systems) {
            const long long toContent = static_cast<long long>(from) - scrollOffset;  // drawn y to content y
            systems->push_back({static_cast<int>(sysY), static_cast<int>(ink.top + overflow + toContent),
                                static_cast<int>(ink.bottom + overflow + toContent)});
        }
    }
}

} // namespace quarvel
