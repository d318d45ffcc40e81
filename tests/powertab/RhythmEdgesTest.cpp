// The page and the Power Tab export at the edges of their one rhythm, on small MIDI files read
// as the program reads them: music that ends on a bar line (its last bar full and closed),
// meters of a sixty-fourth (each bar drawn, long enough for the page's smallest value), a
// meter change just after a bar line or inside a bar (one rule for the page, the export and
// the notice of meters a map cannot hold), and more bars than a grid of 65,536 held. For
// each: the page's bar lines and each bar's values at three layouts, the export's bars read
// back, and the notice's bar.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "music/MIDIFile.h"
#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabExportBuilder.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tests/music/SmfBuilder.h"
#include "tests/powertab/ExportReading.h"
#include "tests/tabview/FontCacheRelease.h"
#include "tests/tabview/PageReading.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

struct Span {
    long start, end;
};

int exponentOf(int denominator) {
    int exponent = 0;
    while ((1 << exponent) < denominator) ++exponent;
    return exponent;
}

struct TimedMeter {
    long tick;
    int numerator, denominator;
};

// One track: the meters and the notes (in order of start, none overlapping the next), each
// note a step up from the one before.
Bytes fileOf(int ticksPerQuarter, const std::vector<TimedMeter>& meters, const std::vector<Span>& notes) {
    struct Event {
        long tick;
        int order;  // meters, note-offs, then note-ons at one tick
        std::function<void(TrackBuilder&, std::uint32_t)> write;
    };
    std::vector<Event> events;
    for (const TimedMeter& m : meters)
        events.push_back({m.tick, 0, [m](TrackBuilder& t, std::uint32_t d) {
                              t.timeSignature(d, m.numerator, exponentOf(m.denominator));
                          }});
    for (size_t i = 0; i < notes.size(); ++i) {
        const int key = 48 + static_cast<int>(i % 24);
        events.push_back({notes[i].start, 2, [key](TrackBuilder& t, std::uint32_t d) { t.noteOn(d, key); }});
        events.push_back({notes[i].end, 1, [key](TrackBuilder& t, std::uint32_t d) { t.noteOff(d, key); }});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return std::tie(a.tick, a.order) < std::tie(b.tick, b.order); });
    TrackBuilder track;
    long at = 0;
    for (const Event& e : events) {
        e.write(track, static_cast<std::uint32_t>(e.tick - at));
        at = e.tick;
    }
    track.end();
    return smf(0, ticksPerQuarter, {track});
}

std::vector<Span> scaled(std::vector<Span> notes, int from, int to) {
    for (Span& s : notes) s = {s.start * to / from, s.end * to / from};
    return notes;
}

std::vector<Span> everyStep(long from, long step, int count) {
    std::vector<Span> notes;
    for (int i = 0; i < count; ++i) notes.push_back({from + step * i, from + step * (i + 1)});
    return notes;
}

struct EdgeCase {
    std::string name;
    std::function<Bytes()> file;
    long long barLines;   // the music's, on the page
    bool shortBars;       // bars shorter than the page's smallest value: each drawn two units
    long noticeBar;       // from which bar the notice says the last meter is kept; 0: none
};

// 4/4 (3/4 for the grace note) at 480 ticks a quarter: music that ends on its first bar line.
const std::vector<Span> kEndsOnLine10 = {{0, 1720}, {1720, 1920}};  // 86/96, then 10/96
const std::vector<Span> kEndsOnLine95 = {{0, 20}, {20, 1920}};      // 1/96, then 95/96
const std::vector<Span> kGraceBeforeLast = {{0, 720}, {720, 730}, {730, 1440}};

std::vector<EdgeCase> edgeCases() {
    std::vector<EdgeCase> cases;
    for (const int quarter : {96, 480, 960}) {
        const std::string at = " at " + std::to_string(quarter);
        cases.push_back({"86/96 and 10/96 to the bar line" + at,
                         [=] { return fileOf(quarter, {{0, 4, 4}}, scaled(kEndsOnLine10, 480, quarter)); }, 1, false, 0});
        cases.push_back({"1/96 and 95/96 to the bar line" + at,
                         [=] { return fileOf(quarter, {{0, 4, 4}}, scaled(kEndsOnLine95, 480, quarter)); }, 1, false, 0});
        cases.push_back({"a grace note before the last note of a 3/4 bar" + at,
                         [=] { return fileOf(quarter, {{0, 3, 4}}, scaled(kGraceBeforeLast, 480, quarter)); }, 1, false,
                         0});
    }
    cases.push_back({"32 quarters in 1/64: 512 bars", [] { return fileOf(96, {{0, 1, 64}}, everyStep(0, 96, 32)); }, 512,
                     true, 0});
    cases.push_back({"3/4 one tick after the first bar line",
                     [] { return fileOf(96, {{0, 4, 4}, {385, 3, 4}}, everyStep(0, 96, 25)); }, 8, false, 0});
    cases.push_back({"3/4 half a bar in: from the next bar line",
                     [] { return fileOf(96, {{0, 4, 4}, {192, 3, 4}}, everyStep(0, 96, 25)); }, 8, false, 0});
    // 140 changes between 3/4 and 4/4, each a tick after its bar line: the map holds 128.
    cases.push_back({"140 meters, each a tick after its bar line",
                     [] {
                         std::vector<TimedMeter> meters;
                         std::vector<Span> notes;
                         long tick = 0;
                         for (int k = 0; k < 140; ++k) {
                             const int beats = k % 2 == 0 ? 3 : 4;
                             meters.push_back({tick + (k ? 1 : 0), beats, 4});
                             for (const Span& s : everyStep(tick, 96, beats)) notes.push_back(s);
                             tick += 96L * beats;
                         }
                         return fileOf(96, meters, notes);
                     },
                     // 128 bars in turn, then 12 of the music's in the last meter held (4/4)
                     // hold 6 * 3 + 6 * 4 = 42 quarters: 10 bars and a half.
                     138, false, 129});
    // 72,000 bars of 1/8 (nine a note), then ten 4/4 bars.
    cases.push_back({"72,010 bars: meters past 65,536 bars",
                     [] {
                         std::vector<Span> notes = everyStep(0, 108, 8000);
                         for (const Span& s : everyStep(864000, 96, 10)) notes.push_back(s);
                         return fileOf(24, {{0, 1, 8}, {864000, 4, 4}}, notes);
                     },
                     72010, false, 0});
    return cases;
}

void fillTab(TablatureDocument& tab, const MIDIFile& midi, const MIDITrack& track) {
    tab.setTimeDivision(midi.getTimeDivision());
    for (int i = 0; i < track.getNumNotes(); ++i) {
        const MIDINote& note = track.getNotes()[i];
        tab.addNote(2, i % 12, float(note.endTick - note.startTick) / float(4 * midi.getTimeDivision()), true, 100,
                    note.startTick, note.endTick, false);
    }
    tab.setTimeSigMap(midi.getNumTimeSigChanges(), midi.getTimeSigMap());
}

// Moments that the music starts a sixty-fourth or more before their bar's end and that the
// page begins in another bar.
long long misplaced(const TablatureDocument& tab, const std::vector<SystemCalls>& systems) {
    const double sixtyFourth = tab.getTimeDivision() / 16.0;
    long long count = 0;
    for (const MomentOnPage& moment : momentsOnPage(tab, systems))
        count += moment.toBarEnd >= sixtyFourth && moment.pageBar != moment.musicBar;
    return count;
}

void expectEdge(const EdgeCase& c) {
    MIDIFile midi;
    ASSERT_TRUE(midi.open(writeTempFile(c.file(), "edge.mid")));
    ASSERT_TRUE(midi.parse());
    EXPECT_EQ(midi.getMeterLoss().fromBar, c.noticeBar);
    TablatureDocument tab;
    fillTab(tab, midi, midi.getTrack(0));
    EXPECT_EQ(MusicBars(tab).barsFilledBy(tab.getTabEntities()[tab.getNumEntities() - 1].notes[0].endTick),
              c.barLines);

    std::vector<DrawnBar> endless;
    for (const Layout& layout : {Layout{RENDER_SCREEN, kEndless}, Layout{RENDER_SCREEN, 400}, Layout{RENDER_PRINT, kPrintWidth}}) {
        SCOPED_TRACE(layout.name());
        const std::vector<SystemCalls> systems = bySystem(layOut(tab, layout));
        EXPECT_EQ(static_cast<long long>(barLines(systems).size()), c.barLines);
        const std::vector<DrawnBar> bars = drawnBars(systems);
        for (size_t b = 0; b < bars.size(); ++b) {
            // Every bar is full and closed but a last one that the music leaves partial.
            const bool partial = b + 1 == bars.size() && static_cast<long long>(bars.size()) > c.barLines;
            const bool full = c.shortBars ? bars[b].units == 2 : bars[b].addsUp();
            ASSERT_TRUE(partial ? !bars[b].closed && barsNotTheirMeter({bars[b]}) == 0 : full && bars[b].closed)
                << "bar " << b + 1 << " of " << bars.size() << " holds " << bars[b].units << "/96 in "
                << bars[b].numerator << "/" << bars[b].denominator << (bars[b].closed ? ", closed" : ", open");
        }
        EXPECT_EQ(misplaced(tab, systems), 0);
        if (layout.width == kEndless) endless = bars;
    }

    const auto document = PowerTabExportBuilder::Build(PowerTabExportBuilder::FromTablature(tab));
    ASSERT_TRUE(document);
    const WrittenScore written = readWrittenScore(*document->GetGuitar2Score());
    if (c.shortBars) {
        // The file holds no meter of a sixty-fourth: it writes 4/4 bars of the same music.
        long long filled = 0;
        for (const WrittenBar& bar : written.bars) filled += bar.filled;
        EXPECT_EQ(filled, 32 * kUnitsPerWhole / 4);
        return;
    }
    ASSERT_EQ(written.bars.size(), endless.size());
    for (size_t b = 0; b < endless.size(); ++b) {
        ASSERT_EQ(written.bars[b].meter * endless[b].denominator, kUnitsPerWhole * endless[b].numerator) << "bar " << b + 1;
        ASSERT_EQ(written.bars[b].filled, endless[b].units * kUnitsPerWhole / 96) << "bar " << b + 1;
    }
}

} // namespace

TEST(RhythmEdges, LastBarsShortMetersFarBarsAndOneMeterRule) {
    for (const EdgeCase& c : edgeCases()) {
        SCOPED_TRACE(c.name);
        expectEdge(c);
    }
}
