#include "tabview/PageLayout.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <climits>

#include "tabview/BandClipCanvas.h"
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

namespace {
// The header font's characters are taken as half its 15-pixel size wide, a little more
// than they are, so that what is estimated to fit does.
int estimatedHeaderWidth(size_t characters) { return static_cast<int>(std::min<size_t>(characters, 1000)) * 15 / 2; }
constexpr int kHeaderLeftX = 25;
constexpr int kHeaderColumnGap = 20;
} // namespace

int headerRightColumnX(int pageWidth, size_t longestLeftLine, size_t longestRightLine) {
    // The instrument and tuning lines stand at 455 where the page is wide enough; on a
    // narrow window they move left so that they end inside it, but never onto the lines
    // on the left.
    constexpr int kDesignedX = 455;
    constexpr int kRightMargin = 25;
    const int leftmost = kHeaderLeftX + estimatedHeaderWidth(longestLeftLine) + kHeaderColumnGap;
    return std::max(leftmost, std::min(kDesignedX, pageWidth - kRightMargin - estimatedHeaderWidth(longestRightLine)));
}

wxString headerLineBefore(const wxString& line, int rightColumnX) {
    const int room = rightColumnX - kHeaderColumnGap - kHeaderLeftX;
    if (estimatedHeaderWidth(line.length()) <= room) return line;
    const int characters = std::max(0, room * 2 / 15 - 1);  // one place for the ellipsis
    return line.Left(static_cast<size_t>(characters)) + wxString::FromUTF8("\u2026");
}

namespace {

std::atomic<long long> systemsLaidOut{0};
std::atomic<long long> systemsReplayed{0};

void drawHeader(const RenderBand& band, const TablatureDocument& document) {
    Canvas& canvas = band.canvas;
    const int w = band.width;
    const wxString title = document.getTitle();
    canvas.setFont(FontRole::Title);
    if (band.visible(20)) canvas.drawText(title, w / 2 - 5 * static_cast<int>(title.length()), band.drawnY(20));
    canvas.setFont(FontRole::Header);
    const wxString track = "Track: " + document.getTrackName();
    const wxString tempo = tempoText(document);
    const wxString instrument = "Instrument: " + document.getInstrumentName();
    const wxString tuning = "Tuning: " + document.getTuningName();
    // The tempo line is short; a track name too long for the room left of the instrument
    // and tuning lines is shortened instead of running into them.
    const int x = headerRightColumnX(w, tempo.length(), std::max(instrument.length(), tuning.length()));
    if (band.visible(70)) canvas.drawText(headerLineBefore(track, x), 25, band.drawnY(70));
    if (band.visible(95)) canvas.drawText(tempo, 25, band.drawnY(95));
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
void replay(const std::vector<RecordingCanvas::Call>& calls, const RenderBand& band, int dy) {
    Canvas& canvas = band.canvas;
    for (const RecordingCanvas::Call& call : calls) {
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

// One system as the walk lays it out: its top before and after the move down by its
// overflow, its ink and its calls at drawn y before the move.
struct WalkedSystem {
    long long layoutY;
    long long sysY;
    long long overflow;
    InkSpan ink;
    const RecordingCanvas& recorded;
};

// The walk that drawing and recording share. Header and systems are first drawn into a
// recording with nothing below the band left out: a system that reaches up into what
// stands above it (the stems, ledger lines and triplet marks of very high notes) is moved
// down by the overflow, and every later system with it. header(calls) gets the header's
// calls; goOn(layoutY) is asked before a system is laid out and take(system) after, and
// either ends the walk by returning false.
template <class Header, class GoOn, class Take>
void walkSystems(const TablatureDocument& document, const RenderBand& recording, RecordingCanvas& recorded,
                 Header header, GoOn goOn, Take take) {
    const int n = document.getNumStrings();
    const long long systemHeight = 10LL * n + 130;
    recorded.setTextColour(TextColour::Black);
    drawHeader(recording, document);
    header(recorded.calls());
    long long above = inkSpanOf(recorded.calls()).bottom;  // drawn y of the lowest ink so far

    ColumnWalk walk(document, recording);
    const int firstTimeSig = walk.timeSigIndex();
    long long shift = 0;
    for (int s = 0;; ++s) {
        long long sysY = s * systemHeight + shift;
        if (walk.finished() && s > 0) break;
        if (!goOn(sysY)) break;
        if (sysY > 2000000000LL) break;  // beyond what int coordinates can hold
        recorded.clear();
        drawSystemFrame(recording, document, s, static_cast<int>(sysY), firstTimeSig);
        walk.layoutSystem(static_cast<int>(sysY), s == 0 ? 106 : 28);
        systemsLaidOut.fetch_add(1, std::memory_order_relaxed);
        const InkSpan ink = inkSpanOf(recorded.calls());
        const long long overflow = std::max(0LL, above + (s == 0 ? kHeaderGap : kSystemGap) - ink.top);
        const long long layoutY = sysY;
        sysY += overflow;
        shift += overflow;
        if (!take(WalkedSystem{layoutY, sysY, overflow, ink, recorded})) break;
        if (sysY > 2000000000LL) break;
        above = ink.bottom + overflow;
    }
}

// The lowest drawn row at which a call still passes BandClipCanvas.
long long clipReach(const RecordingCanvas::Call& call) {
    if (call.kind == RecordingCanvas::Kind::Line) return std::max(call.y, call.y2);
    return static_cast<long long>(call.y) + BandClipCanvas::kTallestItem;
}

} // namespace

void renderBetweenCoords(Canvas& canvas, const TablatureDocument& document, int from, int to, RenderingMode mode,
                         int clientWidth, int scrollOffset, int& contentHeight, std::vector<SystemPlace>* systems) {
    int width = mode == RENDER_PRINT ? 771 : clientWidth;
    width = std::max(width, kMinimumLayoutWidth);
    const RenderBand band{canvas, from, to, mode, width, scrollOffset};
    const int n = document.getNumStrings();
    if (systems) systems->clear();

    RecordingCanvas recorded;
    const RenderBand recording{recorded, from, INT_MAX, mode, width, scrollOffset};
    walkSystems(
        document, recording, recorded, [&](const std::vector<RecordingCanvas::Call>& header) { replay(header, band, 0); },
        [&](long long layoutY) {
            return mode != RENDER_SCREEN || layoutY + 10LL * n - 190 + scrollOffset - from <= to;
        },
        [&](const WalkedSystem& system) {
            if (mode == RENDER_PRINT && system.sysY + 10LL * n + 210 + scrollOffset > to) return false;
            if (system.sysY > 2000000000LL) return false;
            contentHeight = static_cast<int>(std::max<long long>(contentHeight, system.sysY + 215 + 10LL * n));
            replay(system.recorded.calls(), band, static_cast<int>(system.overflow));
            if (systems) {
                const long long toContent = static_cast<long long>(from) - scrollOffset;  // drawn y to content y
                systems->push_back({static_cast<int>(system.sysY),
                                    static_cast<int>(system.ink.top + system.overflow + toContent),
                                    static_cast<int>(system.ink.bottom + system.overflow + toContent)});
            }
            return true;
        });
}

RecordedTab recordWholeTab(const TablatureDocument& document, RenderingMode mode, int clientWidth) {
    RecordedTab tab;
    tab.mode = mode;
    tab.strings = document.getNumStrings();
    const int width = std::max(mode == RENDER_PRINT ? 771 : clientWidth, kMinimumLayoutWidth);
    RecordingCanvas recorded;
    const RenderBand recording{recorded, 0, INT_MAX, mode, width, 0};
    long long reach = LLONG_MIN;
    walkSystems(
        document, recording, recorded, [&](const std::vector<RecordingCanvas::Call>& header) { tab.header = header; },
        [](long long) { return true; },
        [&](const WalkedSystem& system) {
            if (system.sysY > 2000000000LL) return false;
            const int dy = static_cast<int>(system.overflow);
            RecordedTab::System laidOut;
            laidOut.layoutTop = static_cast<int>(system.layoutY);
            laidOut.calls = system.recorded.calls();
            for (RecordingCanvas::Call& call : laidOut.calls) {
                call.y += dy;
                if (call.kind == RecordingCanvas::Kind::Line) call.y2 += dy;
                reach = std::max(reach, clipReach(call));
            }
            laidOut.reachSoFar = reach;
            tab.systems.push_back(std::move(laidOut));
            tab.places.push_back({static_cast<int>(system.sysY), system.ink.top + dy, system.ink.bottom + dy});
            tab.contentHeight =
                static_cast<int>(std::max<long long>(tab.contentHeight, system.sysY + 215 + 10LL * tab.strings));
            return true;
        });
    return tab;
}

void drawRecordedBand(Canvas& canvas, const RecordedTab& tab, int from, int to) {
    BandClipCanvas clip(canvas);
    const RenderBand band{clip, from, to, tab.mode, 0, 0};
    replay(tab.header, band, -from);
    // Systems whose every call lies above the band would all be clipped: start after them.
    const auto first = std::partition_point(tab.systems.begin(), tab.systems.end(),
                                            [from](const RecordedTab::System& system) { return system.reachSoFar < from; });
    const long long n = tab.strings;
    for (auto system = first; system != tab.systems.end(); ++system) {
        const SystemPlace& place = tab.places[static_cast<std::size_t>(system - tab.systems.begin())];
        if (tab.mode == RENDER_SCREEN && system->layoutTop + 10 * n - 190 - from > to) break;
        if (tab.mode == RENDER_PRINT && place.top + 10 * n + 210 > to) break;
        replay(system->calls, band, -from);
        systemsReplayed.fetch_add(1, std::memory_order_relaxed);
    }
}

LayoutWork layoutWork() {
    return {systemsLaidOut.load(std::memory_order_relaxed), systemsReplayed.load(std::memory_order_relaxed)};
}

} // namespace quarvel
