// Tabs whose values only nearly match the music, as performed files have them, read the way
// a reader looks at the page: every note's fret numbers stand between the bar lines that the
// music gives it, a meter stands right after its bar line, the bar that the last note fills
// is closed, and the bar lines are the endless page's at every window width and on paper.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/RecordingCanvas.h"
#include "tests/tabview/PageReading.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;
using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;

namespace {

// A note at ticks of a tab with its own time division.
void addAt(TablatureDocument& doc, int string, int fret, long start, long end) {
    const float length = float(end - start) / float(4 * doc.getTimeDivision());
    doc.addNote(string, fret, length, false, 100, start, end, false);
}

void setMeters(TablatureDocument& doc, int ticksPerQuarter, std::vector<TimeSignature> meters) {
    doc.setTimeDivision(ticksPerQuarter);
    doc.setTimeSigMap(static_cast<int>(meters.size()), meters.data());
}

// At 480 ticks a quarter: a half, a triplet sixteenth and a thirty-second from `start`, which
// leave the walk on a value exactly, 55/96 of a whole note later. Returns where they end.
long leadIn(TablatureDocument& doc, long start) {
    addAt(doc, 3, 2, start, start + 960);
    addAt(doc, 3, 4, start + 960, start + 1040);
    addAt(doc, 3, 2, start + 1040, start + 1100);
    return start + 1100;
}

// A gap of 41/96 (820 ticks) before a note on the next bar line: three-eighths and a triplet
// sixteenth of rest leave 1/96, which no value draws.
void gapBeforeABarLine(TablatureDocument& doc) {
    setMeters(doc, 480, {{4, 4, 0}});
    leadIn(doc, 0);
    addAt(doc, 3, 5, 1920, 2400);
    addAt(doc, 3, 7, 2400, 3840);
}

// Triplet eighths played legato at 256 ticks a quarter: 85, 85 and 86 ticks. The 86-tick one is
// drawn as a dotted sixteenth, a little longer than it sounds; four bars of 3/4.
void legatoTriplets(TablatureDocument& doc) {
    setMeters(doc, 256, {{3, 4, 0}});
    const long starts[] = {0, 85, 170, 256};
    for (int beat = 0, note = 0; beat < 12; ++beat) {
        for (int i = 0; i < 3; ++i, ++note)
            addAt(doc, 4, note % 5, beat * 256L + starts[i], beat * 256L + starts[i + 1]);
    }
}

// 6/4, restated where the second bar begins, after a gap of 89/96 whose rest leaves 1/96.
void meterAfterAGap(TablatureDocument& doc) {
    setMeters(doc, 480, {{6, 4, 0}, {6, 4, 2880}});
    leadIn(doc, 0);
    addAt(doc, 3, 5, 2880, 3360);
    addAt(doc, 3, 7, 3360, 5760);
}

// A whole bar, then in the second a lead-in, a gap of 5/96 whose rest leaves 1/96, and a
// chord of three-eighths to the bar's end.
void lastChordAfterAGap(TablatureDocument& doc) {
    setMeters(doc, 480, {{4, 4, 0}});
    addAt(doc, 3, 9, 0, 1920);
    leadIn(doc, 1920);
    doc.beginChord();
    for (int string = 0; string < 3; ++string) {
        doc.addNote(string, 3 + string, float(720) / 1920.0f, false, 100, 3120, 3840, false);
    }
    doc.endChord();
}

// 3/4 at 256 ticks a quarter: F4 for a few ticks early in a bar, then C4 from the middle of
// the next bar until 5 ticks before the end of the third; after `bars` bars of quarter-note G4
// (on two strings, so that neighbouring fret numbers differ).
void twoNotesIn3_4(TablatureDocument& doc, int bars) {
    setMeters(doc, 256, {{3, 4, 0}});
    long tick = 0;
    for (int i = 0; i < 3 * bars; ++i, tick += 256) addAt(doc, i % 2 ? 4 : 5, i % 2 ? 8 : 3, tick, tick + 256);
    addAt(doc, 5, 1, tick + 230, tick + 239);
    addAt(doc, 3, 5, tick + 924, tick + 2299);
}

struct InStepCase {
    const char* name;
    std::function<void(TablatureDocument&)> fill;
    int bars;  // bar lines of the music: the bars its notes fill
};

std::vector<InStepCase> cases() {
    return {
        {"41/96 gap before a note on a bar line", gapBeforeABarLine, 2},
        {"legato triplet eighths of 85 and 86 ticks", legatoTriplets, 4},
        {"meter restated after a gap with a tail", meterAfterAGap, 2},
        {"last chord fills its bar after a gap with a tail", lastChordAfterAGap, 2},
        {"two notes in 3/4", [](TablatureDocument& d) { twoNotesIn3_4(d, 0); }, 3},
        {"two notes in 3/4 after four bars", [](TablatureDocument& d) { twoNotesIn3_4(d, 4); }, 7},
        {"two notes in 3/4 after six bars", [](TablatureDocument& d) { twoNotesIn3_4(d, 6); }, 9},
    };
}

// The layouts: the endless page first, every window width from the narrowest the page takes to
// 1400 pixels, and paper.
std::vector<Layout> everyWidth() {
    std::vector<Layout> layouts{{RENDER_SCREEN, kEndless}, {RENDER_PRINT, kPrintWidth}};
    for (int width = kMinimumLayoutWidth; width <= 1400; ++width) layouts.push_back({RENDER_SCREEN, width});
    return layouts;
}

// Meter digits after the first system's that do not stand right after a bar line of their
// system, with no note or rest between, or at the start of a system.
int metersAwayFromBarLines(const std::vector<SystemCalls>& systems) {
    int away = 0;
    for (size_t s = 0; s < systems.size(); ++s) {
        for (const Call& digits : systems[s].staff) {
            if (digits.kind != Kind::Text || digits.font != FontRole::TimeSig || (s == 0 && digits.x < 106)) continue;
            int barX = INT_MIN;
            for (const Call& c : systems[s].staff) {
                if (isBarLine(c, systems[s]) && c.x < digits.x) barX = std::max(barX, c.x);
            }
            for (const Call& c : systems[s].staff) {
                const bool noteOrRest = c.kind == Kind::Glyph && c.font == FontRole::Note;
                if (noteOrRest && c.x > barX && c.x < digits.x) {
                    ++away;
                    break;
                }
            }
        }
    }
    return away;
}

// What a layout shows of the music.
struct Reading {
    Layout layout;
    size_t bars;
    int metersAway;
    std::optional<MomentOnPage> misplaced;  // the first moment begun outside the music's bar
};

Reading readPage(const TablatureDocument& doc, const Layout& layout) {
    const std::vector<SystemCalls> systems = bySystem(layOut(doc, layout));
    Reading reading{layout, barLines(systems).size(), metersAwayFromBarLines(systems), std::nullopt};
    for (const MomentOnPage& moment : momentsOnPage(doc, systems)) {
        if (moment.pageBar != moment.musicBar) {
            reading.misplaced = moment;
            break;
        }
    }
    return reading;
}

// Checked in this order, each over all layouts: the bar lines are the endless page's, then
// the music's; the first layout that misreads stops the case, so that one message tells what
// went wrong.
void expectInStepEverywhere(const TablatureDocument& doc, int bars) {
    std::vector<Reading> readings;
    for (const Layout& layout : everyWidth()) readings.push_back(readPage(doc, layout));
    for (const Reading& reading : readings) {
        ASSERT_EQ(reading.bars, readings.front().bars) << reading.layout.name() << " against the endless page";
    }
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.layout.name());
        ASSERT_EQ(reading.bars, static_cast<size_t>(bars));
        ASSERT_EQ(reading.metersAway, 0);
        ASSERT_FALSE(reading.misplaced) << "the moment at tick " << reading.misplaced->tick << " begins in bar "
                                              << reading.misplaced->pageBar << ", not "
                                              << reading.misplaced->musicBar;
    }
}

} // namespace

TEST(InStepPage, NotesBeginInTheMusicsBarAtEveryWidthAndOnPaper) {
    for (const InStepCase& c : cases()) {
        SCOPED_TRACE(c.name);
        TablatureDocument doc;
        c.fill(doc);
        expectInStepEverywhere(doc, c.bars);
    }
}
