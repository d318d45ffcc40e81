#include "tabview/PageLayout.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <functional>

#include "tabview/BandClipCanvas.h"
#include "tabview/ColumnLayout.h"
#include "tabview/InkSpan.h"
#include "tabview/MusicGlyphs.h"
#include "tabview/PageHeader.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TablatureDocument.h"
#include "tabview/TextWidth.h"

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

constexpr int kStaffLeft = 25;
constexpr int kClefX = 35;
constexpr int kFirstMeterX = 63;
// The most a system's tablature part moves down. A damaged file's fret can put a note
// thousands of octaves below the staff; coordinates must stay in range.
constexpr long long kMaxTabDrop = 1000000;

std::atomic<long long> systemsLaidOut{0};
std::atomic<long long> systemsReplayed{0};

void drawHeader(const RenderBand& band, const TablatureDocument& document) {
    Canvas& canvas = band.canvas;
    const HeaderTexts texts{document.getTitle(), "Track: " + document.getTrackName(), tempoText(document),
                            "Instrument: " + document.getInstrumentName(), "Tuning: " + document.getTuningName()};
    PageTextWidth widthOf;
    const PageHeader header = layOutHeader(texts, band.width, std::ref(widthOf));
    auto draw = [&](const HeaderLine& line) {
        if (band.visible(line.y)) canvas.drawText(line.text, line.x, band.drawnY(line.y));
    };
    canvas.setFont(FontRole::Title);
    draw(header.title);
    canvas.setFont(FontRole::Header);
    for (const HeaderLine* line : {&header.track, &header.tempo, &header.instrument, &header.tuning}) draw(*line);
}

// Staff and tablature lines; clef, first time signature and T A B on the first system. The
// tablature lines and letters go to the band's tablature canvas.
void drawSystemFrame(const RenderBand& band, const TablatureDocument& document, int s, int sysY, int timeSig) {
    Canvas& canvas = band.canvas;
    Canvas& tab = band.tabCanvas();
    const int n = document.getNumStrings();
    const int right = band.width - 25;
    auto visible = [&](int y) { return band.visible(sysY + y); };
    auto drawn = [&](int y) { return band.drawnY(sysY + y); };

    canvas.setPen(PenRole::Grey);
    for (int i = 0; i < 5; ++i) {
        const int y = 150 + 8 * i;
        if (visible(y)) canvas.drawLine(kStaffLeft, drawn(y), right, drawn(y));
    }
    tab.setPen(PenRole::Grey);
    for (int i = 0; i < n; ++i) {
        const int y = 225 + 10 * i;
        if (visible(y)) tab.drawLine(kStaffLeft, drawn(y), right, drawn(y));
    }
    if (s != 0) return;

    canvas.setTextColour(TextColour::Black);
    canvas.setFont(FontRole::Clef);
    if (visible(123)) canvas.drawGlyph(NoteValues::kClefGlyph, kClefX, drawn(123));
    const TimeSignature* map = document.getTimeSigMap();
    if (map && visible(156)) {
        canvas.setFont(FontRole::TimeSig);
        canvas.drawText(wxString::Format("%i", map[timeSig].numerator), kFirstMeterX, drawn(141));
        canvas.drawText(wxString::Format("%i", map[timeSig].denominator), kFirstMeterX, drawn(156));
    }
    const bool print = band.mode == RENDER_PRINT;
    const int shift = print ? 7 : 0;
    if (visible(255 - shift)) {
        tab.setTextColour(TextColour::Black);
        tab.setFont(print ? FontRole::TabLetterPrint : FontRole::TabLetter);
        tab.drawText("T", 35, drawn(225 - shift));
        tab.drawText("A", 35, drawn(240 - shift));
        tab.drawText("B", 35, drawn(255 - shift));
    }
}

// The bracket from the top staff line down to the last tablature line, tabDrop lower.
void drawBracket(const RenderBand& band, int n, int sysY, int tabDrop) {
    const int lastLine = static_cast<int>(lastTabLineY(0, 0, n));
    if (!band.visible(sysY + lastLine + tabDrop)) return;
    band.canvas.setPen(PenRole::Black);
    band.canvas.drawLine(kStaffLeft, band.drawnY(sysY + 150), kStaffLeft, band.drawnY(sysY + lastLine) + tabDrop);
}

// One past the rightmost column of the staff that the frame covers where the columns begin:
// the staff's start, and on the first system its clef and time signature.
int frameInkRight(const TablatureDocument& document, int s, int timeSig) {
    if (s != 0) return kStaffLeft + 1;
    const int clefRight = kClefX + MusicGlyphs::inkColumns(NoteValues::kClefGlyph).right + 1;
    const TimeSignature* map = document.getTimeSigMap();
    return map ? std::max(clefRight, timeSignatureInkRight(kFirstMeterX, map[timeSig])) : clefRight;
}

// Passes drawing calls on to a system's recording and remembers which of them belong to
// the tablature part, which the page moves down below the staff's lowest ink.
class TabPartCanvas final : public Canvas {
public:
    explicit TabPartCanvas(RecordingCanvas& target) : target_(target) {}

    void setFont(FontRole role) override { target_.setFont(role); }
    void setTextColour(TextColour colour) override { target_.setTextColour(colour); }
    void setPen(PenRole pen) override { target_.setPen(pen); }
    void drawText(const wxString& text, int x, int y) override {
        mark();
        target_.drawText(text, x, y);
    }
    void drawGlyph(int letter, int x, int y) override {
        mark();
        target_.drawGlyph(letter, x, y);
    }
    void drawLine(int x1, int y1, int x2, int y2) override {
        mark();
        target_.drawLine(x1, y1, x2, y2);
    }

    const std::vector<std::size_t>& marked() const { return marked_; }
    void clear() { marked_.clear(); }

private:
    void mark() { marked_.push_back(target_.calls().size()); }

    RecordingCanvas& target_;
    std::vector<std::size_t> marked_;
};

// Moves a recorded call dy rows down (both ends of a line).
void moveDown(RecordingCanvas::Call& call, int dy) {
    call.y += dy;
    if (call.kind == RecordingCanvas::Kind::Line) call.y2 += dy;
}

// Draws what was recorded dy rows lower, each call only when it passes the band's
// visibility test there (a line by its lower end) and its ink reaches below inkFloor there.
void replay(const std::vector<RecordingCanvas::Call>& calls, const RenderBand& band, int dy,
            long long inkFloor = LLONG_MIN) {
    Canvas& canvas = band.canvas;
    for (const RecordingCanvas::Call& call : calls) {
        if (inkFloor != LLONG_MIN && static_cast<long long>(inkSpanOf(call).bottom) + dy <= inkFloor) continue;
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
// overflow, how far its tablature part moved below the staff, its ink and its calls at
// drawn y before the move down by the overflow.
struct WalkedSystem {
    long long layoutY;
    long long sysY;
    long long overflow;
    int tabDrop;
    InkSpan ink;
    const std::vector<RecordingCanvas::Call>& calls;
};

// The walk that drawing and recording share, at drawn y of a band that starts at `from`
// (nothing below it left out). Header and systems are first drawn into a recording: a
// system that reaches up into what stands above it (the stems, ledger lines and triplet
// marks of very high notes) is moved down by the overflow, and every later system with
// it; a system whose staff reaches down into its tablature part (low notes' ledger lines,
// stems, sharps and ties) moves that part down, and every later system with it.
// header(calls) gets the header's calls; goOn(layoutY) is asked before a system is laid
// out and take(system) after, and either ends the walk by returning false.
template <class Header, class GoOn, class Take>
void walkSystems(const TablatureDocument& document, int from, RenderingMode mode, int width, int scrollOffset,
                 Header header, GoOn goOn, Take take) {
    RecordingCanvas recorded;
    TabPartCanvas tabPart(recorded);
    const RenderBand recording{recorded, from, INT_MAX, mode, width, scrollOffset, &tabPart};
    const int n = document.getNumStrings();
    const int tabTop = tabPartTop(n, mode);
    recorded.setTextColour(TextColour::Black);
    drawHeader(recording, document);
    header(recorded.calls());
    long long above = inkSpanOf(recorded.calls()).bottom;  // drawn y of the lowest ink so far

    ColumnWalk walk(document, recording);
    const int firstTimeSig = walk.timeSigIndex();
    long long shift = 0;
    std::vector<RecordingCanvas::Call> calls;
    std::vector<bool> inTabPart;
    for (int s = 0;; ++s) {
        long long sysY = s * systemHeight(n) + shift;
        if (walk.finished() && s > 0) break;
        if (!goOn(sysY)) break;
        if (sysY > 2000000000LL) break;  // beyond what int coordinates can hold
        recorded.clear();
        tabPart.clear();
        drawSystemFrame(recording, document, s, static_cast<int>(sysY), firstTimeSig);
        walk.layoutSystem(static_cast<int>(sysY), s == 0 ? 106 : 28, frameInkRight(document, s, firstTimeSig));
        systemsLaidOut.fetch_add(1, std::memory_order_relaxed);

        inTabPart.assign(recorded.calls().size(), false);
        for (std::size_t i : tabPart.marked()) inTabPart[i] = true;
        InkSpan staffInk;
        for (std::size_t i = 0; i < recorded.calls().size(); ++i) {
            if (!inTabPart[i]) staffInk.add(inkSpanOf(recorded.calls()[i]));
        }
        const long long tabTopDrawn = static_cast<long long>(recording.drawnY(static_cast<int>(sysY))) + tabTop;
        const int tabDrop = staffInk.empty() ? 0
                                             : static_cast<int>(std::clamp<long long>(
                                                   staffInk.bottom + kStaffTabGap - tabTopDrawn, 0, kMaxTabDrop));
        drawBracket(recording, n, static_cast<int>(sysY), tabDrop);
        calls = recorded.calls();
        for (std::size_t i = 0; i < inTabPart.size(); ++i) {
            if (inTabPart[i]) moveDown(calls[i], tabDrop);
        }

        const InkSpan ink = inkSpanOf(calls);
        const long long overflow = std::max(0LL, above + (s == 0 ? kHeaderGap : kSystemGap) - ink.top);
        const long long layoutY = sysY;
        sysY += overflow;
        shift += overflow + tabDrop;
        if (!take(WalkedSystem{layoutY, sysY, overflow, tabDrop, ink, calls})) break;
        if (sysY > 2000000000LL) break;
        above = ink.bottom + overflow;
    }
}

// Passes drawing calls on `drop` rows lower.
class LoweredCanvas final : public Canvas {
public:
    LoweredCanvas(Canvas& target, int drop) : target_(target), drop_(drop) {}

    void setFont(FontRole role) override { target_.setFont(role); }
    void setTextColour(TextColour colour) override { target_.setTextColour(colour); }
    void setPen(PenRole pen) override { target_.setPen(pen); }
    void drawText(const wxString& text, int x, int y) override { target_.drawText(text, x, y + drop_); }
    void drawGlyph(int letter, int x, int y) override { target_.drawGlyph(letter, x, y + drop_); }
    void drawLine(int x1, int y1, int x2, int y2) override { target_.drawLine(x1, y1 + drop_, x2, y2 + drop_); }

private:
    Canvas& target_;
    int drop_;
};

// The lowest drawn row at which a call still passes BandClipCanvas.
long long clipReach(const RecordingCanvas::Call& call) {
    if (call.kind == RecordingCanvas::Kind::Line) return std::max(call.y, call.y2);
    return static_cast<long long>(call.y) + BandClipCanvas::kTallestItem;
}

} // namespace

int tabPartTop(int strings, RenderingMode mode) {
    RecordingCanvas probe;
    probe.setFont(FontRole::Fret);
    probe.drawText("0", 0, fretNumberY(strings, strings - 1, mode));
    const bool print = mode == RENDER_PRINT;
    probe.setFont(print ? FontRole::TabLetterPrint : FontRole::TabLetter);
    probe.drawText("T", 0, 225 - (print ? 7 : 0));
    return std::min(225, inkSpanOf(probe.calls()).top);
}

void renderBetweenCoords(Canvas& canvas, const TablatureDocument& document, int from, int to, RenderingMode mode,
                         int clientWidth, int scrollOffset, int& contentHeight, std::vector<SystemPlace>* systems) {
    int width = mode == RENDER_PRINT ? 771 : clientWidth;
    width = std::max(width, kMinimumLayoutWidth);
    const RenderBand band{canvas, from, to, mode, width, scrollOffset};
    const int n = document.getNumStrings();
    if (systems) systems->clear();

    walkSystems(
        document, from, mode, width, scrollOffset,
        [&](const std::vector<RecordingCanvas::Call>& header) { replay(header, band, 0); },
        [&](long long layoutY) {
            return mode != RENDER_SCREEN || screenReachesSystem(layoutY + scrollOffset - from, n, to);
        },
        [&](const WalkedSystem& system) {
            if (mode == RENDER_PRINT && printedSystemBottom(system.sysY, system.tabDrop, n) + scrollOffset > to) return false;
            if (system.sysY > 2000000000LL) return false;
            contentHeight =
                static_cast<int>(std::max<long long>(contentHeight, lastTabLineY(system.sysY, system.tabDrop, n)));
            replay(system.calls, band, static_cast<int>(system.overflow));
            if (systems) {
                const long long toContent = static_cast<long long>(from) - scrollOffset;  // drawn y to content y
                systems->push_back({static_cast<int>(system.sysY),
                                    static_cast<int>(system.ink.top + system.overflow + toContent),
                                    static_cast<int>(system.ink.bottom + system.overflow + toContent), system.tabDrop});
            }
            return true;
        });
}

RecordedTab recordWholeTab(const TablatureDocument& document, RenderingMode mode, int clientWidth) {
    RecordedTab tab;
    tab.mode = mode;
    tab.strings = document.getNumStrings();
    const int width = std::max(mode == RENDER_PRINT ? 771 : clientWidth, kMinimumLayoutWidth);
    long long reach = LLONG_MIN;
    walkSystems(
        document, 0, mode, width, 0,
        [&](const std::vector<RecordingCanvas::Call>& header) { tab.header = header; },
        [](long long) { return true; },
        [&](const WalkedSystem& system) {
            if (system.sysY > 2000000000LL) return false;
            const int dy = static_cast<int>(system.overflow);
            RecordedTab::System laidOut;
            laidOut.layoutTop = static_cast<int>(system.layoutY);
            laidOut.calls = system.calls;
            for (RecordingCanvas::Call& call : laidOut.calls) {
                moveDown(call, dy);
                reach = std::max(reach, clipReach(call));
            }
            laidOut.reachSoFar = reach;
            tab.systems.push_back(std::move(laidOut));
            tab.places.push_back({static_cast<int>(system.sysY), system.ink.top + dy, system.ink.bottom + dy, system.tabDrop});
            tab.contentHeight = static_cast<int>(
                std::max<long long>(tab.contentHeight, lastTabLineY(system.sysY, system.tabDrop, tab.strings)));
            return true;
        });
    return tab;
}

void drawRecordedBand(Canvas& canvas, const RecordedTab& tab, int from, int to, int drop) {
    LoweredCanvas lowered(canvas, drop);
    BandClipCanvas clip(drop > 0 ? static_cast<Canvas&>(lowered) : canvas);
    const RenderBand band{clip, from, to, tab.mode, 0, 0};
    // Lowered, a call above the band's top would come into view: only what reaches below it is drawn.
    const long long inkFloor = drop > 0 ? 0 : LLONG_MIN;
    replay(tab.header, band, -from, inkFloor);
    // Systems whose every call lies above the band would all be clipped: start after them.
    const auto first = std::partition_point(tab.systems.begin(), tab.systems.end(),
                                            [from](const RecordedTab::System& system) { return system.reachSoFar < from; });
    for (auto system = first; system != tab.systems.end(); ++system) {
        const SystemPlace& place = tab.places[static_cast<std::size_t>(system - tab.systems.begin())];
        const long long drawnTop = static_cast<long long>(system->layoutTop) - from;
        if (tab.mode == RENDER_SCREEN && !screenReachesSystem(drawnTop, tab.strings, to)) break;
        if (tab.mode == RENDER_PRINT && printedSystemBottom(place.top, place.tabDrop, tab.strings) > to) break;
        replay(system->calls, band, -from, inkFloor);
        systemsReplayed.fetch_add(1, std::memory_order_relaxed);
    }
}

LayoutWork layoutWork() {
    return {systemsLaidOut.load(std::memory_order_relaxed), systemsReplayed.load(std::memory_order_relaxed)};
}

} // namespace quarvel
