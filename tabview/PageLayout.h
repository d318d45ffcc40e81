#pragma once
#include <cstddef>
#include <vector>

#include "tabview/RecordingCanvas.h"
#include "tabview/RenderBand.h"

class TablatureDocument;

namespace quarvel {

// The narrowest layout width: below it a window too small to hold a note would give
// systems without columns and the walk would never end.
constexpr int kMinimumLayoutWidth = 200;

// Rows kept free between a system's highest ink and the lowest ink above it: the header,
// or the system before. A system that would come closer is moved down, and the rest with it.
constexpr int kHeaderGap = 2;
constexpr int kSystemGap = 6;

// Free rows kept between the lowest ink of a system's staff and the highest of its
// tablature part: low notes' ledger lines, stems, sharps and ties that would come closer
// move the tablature lines down, and everything below them.
constexpr int kStaffTabGap = 1;

// Where a laid-out system stands, in content y: its top (the origin of its staff and
// tablature lines, moved down by any overflow), the rows its ink covers, and how far its
// tablature lines stand below their place to clear the staff's lowest ink.
struct SystemPlace {
    int top;
    int inkTop;
    int inkBottom;
    int tabDrop = 0;
};

// The page's geometry per system, in content y from the system's top (where it was laid
// out, or moved down by its overflow), for a tab of the given string count.

// How far below a system's top the next is laid out, before any move down.
inline long long systemHeight(int strings) { return 10LL * strings + 130; }

// The y of a system's last tablature line, tabDrop below its place under the staff at top:
// the content's height once it is the last system's.
inline long long lastTabLineY(long long top, int tabDrop, int strings) { return top + tabDrop + 10LL * strings + 215; }

// One past the lowest row a printed system needs: its last tablature line (tabDrop below its
// place under the staff at top), down to which the bracket and bar lines reach. A page shows
// a system only when this is within it, so that the page draws the system whole.
inline long long printedSystemBottom(long long top, int tabDrop, int strings) {
    return lastTabLineY(top, tabDrop, strings) + 1;
}

// Whether a pass on screen still lays out the system whose top is drawn at drawnTop (its
// layout y plus the scroll offset, less the band's start), for a band that ends at `to`:
// the pass stops at the first system that does not.
inline bool screenReachesSystem(long long drawnTop, int strings, long long to) {
    return drawnTop + 10LL * strings - 190 <= to;
}

// The highest row that the tablature part of a system can cover (the fret numbers of the
// highest string, the lines, the letters T A B), relative to the system's top, before any
// move down.
int tabPartTop(int strings, RenderingMode mode);

// Lays the whole tab out as one tall page (a header, then systems of a five-line staff
// above one tablature line per string) and draws the part that falls into the band. A
// system whose staff reaches below its room moves its tablature part down (SystemPlace).
// contentHeight grows to the largest tablature-line content y met, whether that line was
// drawn or not. It never depends on the scroll offset: a pass drawn while scrolled
// measures the same page.
void renderBetweenCoords(Canvas& canvas, const TablatureDocument& document, int from, int to, RenderingMode mode,
                         int clientWidth, int scrollOffset, int& contentHeight,
                         std::vector<SystemPlace>* systems = nullptr);

// The whole tab laid out once, in one mode at one width, as recorded drawing calls in
// content y (each system already moved down by its overflow). Pages and image strips are
// drawn from it band by band without laying the tab out again for each.
struct RecordedTab {
    struct System {
        int layoutTop;  // content y where the system was laid out, before any move down
        long long reachSoFar;  // the lowest row that a call of this or an earlier system reaches
        std::vector<RecordingCanvas::Call> calls;
    };
    RenderingMode mode = RENDER_SCREEN;
    int strings = 0;
    int contentHeight = 0;
    std::vector<RecordingCanvas::Call> header;
    std::vector<System> systems;
    std::vector<SystemPlace> places;  // one per system
};

RecordedTab recordWholeTab(const TablatureDocument& document, RenderingMode mode, int clientWidth);

// Draws what renderBetweenCoords draws of the band from `from` to `to` (scroll offset 0)
// through a BandClipCanvas, from the recording: systems wholly above the band are
// skipped, so drawing every band of a tab costs time in proportion to the tab. A drop draws
// the band that many rows lower, without what lies wholly above `from`.
void drawRecordedBand(Canvas& canvas, const RecordedTab& tab, int from, int to, int drop = 0);

// Running totals of the layout's work in this process: systems the column walk laid out
// (in any pass, whether it measured, drew or recorded) and recorded systems drawn into a
// band (a PDF or printed page, an image strip). Tests compare them with the size of the
// tab: an export lays the tab out a fixed number of times, and its pages together draw
// each system about once, however many pages there are.
struct LayoutWork {
    long long systemsLaidOut = 0;
    long long systemsReplayed = 0;

    LayoutWork since(const LayoutWork& before) const {
        return {systemsLaidOut - before.systemsLaidOut, systemsReplayed - before.systemsReplayed};
    }
};
LayoutWork layoutWork();

// The header's tempo text: "Tempo: 120 BPM", "Tempo: 92.500000 BPM", or "Tempo:" without a map.
wxString tempoText(const TablatureDocument& document);

} // namespace quarvel
