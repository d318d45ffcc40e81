#include "tabview/PageLayout.h"

#include <algorithm>
#include <cmath>

#include "tabview/ColumnLayout.h"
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
    if (band.visible(70)) canvas.drawText("Instrument: " + document.getInstrumentName(), 455, band.drawnY(70));
    if (band.visible(95)) canvas.drawText("Tuning: " + document.getTuningName(), 455, band.drawnY(95));
}

// Staff, tablature lines, bracket; clef, first time signature and T A B on the first system.
void drawSystemFrame(const RenderBand& band, const TablatureDocument& document, int s, int sysY, int timeSig,
                     int& contentHeight) {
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
        contentHeight = std::max(contentHeight, sysY + y);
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

} // namespace

void renderBetweenCoords(Canvas& canvas, const TablatureDocument& document, int from, int to, RenderingMode mode,
                         int clientWidth, int scrollOffset, int& contentHeight) {
    int width = mode == RENDER_PRINT ? 771 : clientWidth;
    width = std::max(width, kMinimumLayoutWidth);
    const RenderBand band{canvas, from, to, mode, width, scrollOffset};
    const int n = document.getNumStrings();
    const long long systemHeight = 10LL * n + 130;

    canvas.setTextColour(TextColour::Black);
    drawHeader(band, document);

    ColumnWalk walk(document, band);
    const int firstTimeSig = walk.timeSigIndex();
    for (int s = 0;; ++s) {
        const long long sysY = s * systemHeight;
        if (walk.finished() && s > 0) break;
        if (mode == RENDER_PRINT && sysY + 10LL * n + 210 + scrollOffset > to) break;
        if (mode == RENDER_SCREEN && sysY + 10LL * n - 190 + scrollOffset - from > to) break;
        if (sysY > 2000000000LL) break;  // beyond what int coordinates can hold
        drawSystemFrame(band, document, s, static_cast<int>(sysY), firstTimeSig, contentHeight);
        walk.layoutSystem(static_cast<int>(sysY), s == 0 ? 106 : 28);
    }
}

} // namespace quarvel
