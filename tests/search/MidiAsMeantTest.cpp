// Small MIDI files whose events a naive reading gets wrong, read, converted and laid out as
// the program does: repeated notes that overlap (a note-off ends the oldest sounding note of
// its pitch), meters given by several tracks (the map is in tick order, at one tick the event
// read last), and more meter changes than a map holds (the loss is found and told). For
// each: the notes' ticks, the maps, and the bars of the page and of the Power Tab export.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/filename.h>

#include "SearchFixtures.h"
#include "music/MIDIFile.h"
#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabExportBuilder.h"
#include "powertab/Score.h"
#include "tabview/PageLayout.h"
#include "tests/music/SmfBuilder.h"
#include "tests/powertab/ExportReading.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TrackConversion.h"
#include "tests/tabview/FontCacheRelease.h"
#include "tests/tabview/PageReading.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

constexpr int kQuarter = 480;
constexpr int kC4 = 60;

using Spans = std::vector<std::pair<long, long>>;

struct Meter {
    int numerator, denominator;
    long tick;
    bool operator==(const Meter& o) const {
        return numerator == o.numerator && denominator == o.denominator && tick == o.tick;
    }
};

std::ostream& operator<<(std::ostream& out, const Meter& m) {
    return out << m.numerator << "/" << m.denominator << "@" << m.tick;
}

int exponentOf(int denominator) {
    int exponent = 0;
    while ((1 << exponent) < denominator) ++exponent;
    return exponent;
}

struct Case {
    const char* name;
    std::function<Bytes()> file;
    int track;       // the track converted
    Spans notes;     // its notes' start and end ticks, in note-on order
    bool valid;      // isValid()
    std::vector<Meter> meters;                    // the meter map
    std::vector<std::pair<float, long>> tempos;  // the tempo map
    int pageBarLines;                            // on one endless system
    std::string pageMeters;                      // the meters the page writes, in order
    std::string exportBars;                      // each bar's length in sixteenths, runs as "16x2"
    long meterLossFromBar;                       // 0: no meter change lost
};

// Notes of C4 `step` ticks long one after the other from `from` to `to`; `at` is where the
// track stands.
void quarters(TrackBuilder& t, long from, long to, long& at, long step = kQuarter) {
    for (long tick = from; tick < to; tick += step) {
        t.noteOn(static_cast<std::uint32_t>(tick - at), kC4).noteOff(static_cast<std::uint32_t>(step), kC4);
        at = tick + step;
    }
}

Spans quarterSpans(long from, long to, long step = kQuarter) {
    Spans spans;
    for (long tick = from; tick < to; tick += step) spans.emplace_back(tick, tick + step);
    return spans;
}

// Twelve C4 quarters in 3/4 of which each ends `overlap` ticks after the next begins.
Bytes overlapping(int overlap) {
    TrackBuilder t;
    t.timeSignature(0, 3, 2);
    long at = 0;
    t.noteOn(0, kC4);
    for (int i = 1; i < 12; ++i) {
        const long start = i * kQuarter;
        t.noteOn(static_cast<std::uint32_t>(start - at), kC4);
        t.noteOff(static_cast<std::uint32_t>(overlap), kC4);  // ends the note before
        at = start + overlap;
    }
    t.noteOff(static_cast<std::uint32_t>(12 * kQuarter - at), kC4).end();
    return smf(0, kQuarter, {t});
}

Spans overlappingSpans(int overlap) {
    Spans spans;
    for (int i = 0; i < 11; ++i) spans.emplace_back(i * kQuarter, (i + 1) * kQuarter + overlap);
    spans.emplace_back(11 * kQuarter, 12 * kQuarter);
    return spans;
}

// Each of the meters in turn, one bar each, for `bars` bars, with a note filling each bar.
const Meter kCycle[] = {{4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {9, 16, 0}};

long barTicks(const Meter& m) { return 4L * kQuarter * m.numerator / m.denominator; }

Bytes meterEveryBar(int bars) {
    TrackBuilder t;
    for (int b = 0; b < bars; ++b) {
        const Meter& m = kCycle[b % 4];
        t.timeSignature(0, m.numerator, exponentOf(m.denominator));
        t.noteOn(0, kC4 + b % 4).noteOff(static_cast<std::uint32_t>(barTicks(m)), kC4 + b % 4);
    }
    t.end();
    return smf(0, kQuarter, {t});
}

std::vector<Meter> cycleMeters(int bars) {
    std::vector<Meter> meters;
    long tick = 0;
    for (int b = 0; b < bars; ++b) {
        meters.push_back({kCycle[b % 4].numerator, kCycle[b % 4].denominator, tick});
        tick += barTicks(kCycle[b % 4]);
    }
    return meters;
}

Spans cycleSpans(int bars) {
    Spans spans;
    long tick = 0;
    for (int b = 0; b < bars; ++b) {
        spans.emplace_back(tick, tick + barTicks(kCycle[b % 4]));
        tick += barTicks(kCycle[b % 4]);
    }
    return spans;
}

// The cycle's meters `times` over, as the page writes them.
std::string cycleText(int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += std::string(i ? " " : "") + "4/4 3/4 2/4 9/16";
    return text;
}

// The export's bars of 128 bars of the cycle and `more` bars of 9/16 after them.
std::string cycleBars(int more) {
    std::string text;
    for (int i = 0; i < 31; ++i) text += "16 12 8 9 ";
    return text + "16 12 8 9x" + std::to_string(1 + more);
}

std::vector<Case> cases() {
    std::vector<Case> all;
    all.push_back({"a repeated note overlapping the next by one tick", [] { return overlapping(1); }, 0,
                   overlappingSpans(1), true, {{3, 4, 0}}, {}, 4, "3/4", "12x4", 0});
    all.push_back({"a repeated note overlapping the next by 300 ticks", [] { return overlapping(300); }, 0,
                   overlappingSpans(300), true, {{3, 4, 0}}, {}, 4, "3/4", "12x4", 0});
    all.push_back({"a repeated note inside a longer one", [] {
                       TrackBuilder t;
                       t.noteOn(0, kC4).noteOn(480, kC4).noteOff(480, kC4).noteOff(960, kC4).end();
                       return smf(0, kQuarter, {t});
                   },
                   0, {{0, 960}, {480, 1920}}, true, {}, {}, 1, "4/4", "16", 0});
    all.push_back({"note-offs with no sounding note", [] {
                       TrackBuilder t;
                       t.noteOn(0, kC4).noteOff(480, kC4);
                       t.noteOff(480, kC4);      // its notes have ended: nothing
                       t.noteOff(0, kC4 + 2);    // a pitch never played: the file is not valid
                       t.noteOn(0, kC4 + 4).noteOff(960, kC4 + 4).end();
                       return smf(0, kQuarter, {t});
                   },
                   0, {{0, 480}, {960, 1920}}, false, {}, {}, 1, "4/4", "16", 0});
    all.push_back({"a meter repeated at tick 0 by a second track", [] {
                       TrackBuilder conductor, notes;
                       conductor.timeSignature(0, 4, 2).timeSignature(2 * 1920, 3, 2).end();
                       long at = 0;
                       notes.timeSignature(0, 4, 2);
                       quarters(notes, 0, 2 * 1920 + 4 * 1440, at);
                       notes.end();
                       return smf(1, kQuarter, {conductor, notes});
                   },
                   1, quarterSpans(0, 2 * 1920 + 4 * 1440), true, {{4, 4, 0}, {3, 4, 3840}}, {}, 6, "4/4 3/4",
                   "16x2 12x4", 0});
    all.push_back({"a meter change of a later track before one of the first", [] {
                       TrackBuilder conductor, notes;
                       conductor.timeSignature(0, 4, 2).timeSignature(1920 + 2 * 1440, 2, 2).end();
                       notes.timeSignature(1920, 3, 2);
                       long at = 1920;
                       quarters(notes, 1920, 1920 + 2 * 1440 + 2 * 960, at);
                       notes.end();
                       return smf(1, kQuarter, {conductor, notes});
                   },
                   1, quarterSpans(1920, 1920 + 2 * 1440 + 2 * 960), true,
                   {{4, 4, 0}, {3, 4, 1920}, {2, 4, 4800}}, {}, 5, "4/4 3/4 2/4", "16 12x2 8x2", 0});
    all.push_back({"two meters and two tempos at one tick", [] {
                       TrackBuilder conductor, notes;
                       conductor.tempo(0, 500000).timeSignature(0, 4, 2).timeSignature(1920, 3, 2).end();
                       notes.tempo(0, 600000);  // read last: 100 beats a minute from the start
                       notes.noteOn(0, kC4).noteOff(1920, kC4);
                       notes.timeSignature(0, 5, 3);  // read last: 5/8 from the second bar
                       long at = 1920;
                       quarters(notes, 1920, 1920 + 3 * 1200, at, 240);
                       notes.end();
                       return smf(1, kQuarter, {conductor, notes});
                   },
                   1, [] {
                       Spans s{{0, 1920}};
                       for (auto span : quarterSpans(1920, 1920 + 3 * 1200, 240)) s.push_back(span);
                       return s;
                   }(),
                   true, {{4, 4, 0}, {5, 8, 1920}}, {{100.0f, 0}}, 4, "4/4 5/8", "16 10x3", 0});
    // 128 bars in their own meters; the 9/16 of bar 128 then goes on.
    all.push_back({"129 meter changes", [] { return meterEveryBar(129); }, 0, cycleSpans(129), true,
                   [] {
                       auto m = cycleMeters(129);
                       m.pop_back();
                       return m;
                   }(),
                   {}, 129, cycleText(32), cycleBars(2), 129});
    all.push_back({"140 meter changes", [] { return meterEveryBar(140); }, 0, cycleSpans(140), true,
                   [] {
                       auto m = cycleMeters(140);
                       m.resize(128);
                       return m;
                   }(),
                   {}, 143, cycleText(32), cycleBars(15), 129});
    return all;
}

Spans spansOf(const MIDITrack& track) {
    Spans spans;
    for (int i = 0; i < track.getNumNotes(); ++i)
        spans.emplace_back(track.getNotes()[i].startTick, track.getNotes()[i].endTick);
    return spans;
}

std::vector<Meter> metersOf(const TimeSignature* map, int count) {
    std::vector<Meter> meters;
    for (int i = 0; i < count; ++i) meters.push_back({map[i].numerator, map[i].denominator, map[i].tick});
    return meters;
}

std::vector<std::pair<float, long>> temposOf(const Tempo* map, int count) {
    std::vector<std::pair<float, long>> tempos;
    for (int i = 0; i < count; ++i) tempos.emplace_back(map[i].bpm, map[i].tick);
    return tempos;
}

// The meters the page writes, "n/d" in drawing order.
std::string pageMeters(const std::vector<SystemCalls>& systems) {
    std::string text;
    std::vector<wxString> digits;
    for (const SystemCalls& system : systems)
        for (const RecordingCanvas::Call& c : system.staff)
            if (c.kind == RecordingCanvas::Kind::Text && c.font == FontRole::TimeSig) digits.push_back(c.text);
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        text += (text.empty() ? "" : " ") + std::string(digits[i].utf8_str()) + "/" + std::string(digits[i + 1].utf8_str());
    return text;
}

// Each exported bar's meter in sixteenths, runs of equal bars written "12x4".
std::string exportBars(const WrittenScore& score) {
    std::string text;
    for (size_t b = 0; b < score.bars.size();) {
        size_t run = b;
        while (run < score.bars.size() && score.bars[run].meter == score.bars[b].meter) ++run;
        text += (text.empty() ? "" : " ") + std::to_string(score.bars[b].meter * 16 / kUnitsPerWhole);
        if (run - b > 1) text += "x" + std::to_string(run - b);
        b = run;
    }
    return text;
}

} // namespace

TEST(MidiAsMeant, NotesMapsPageAndExportBars) {
    const std::string dir = makeTempDir();
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const std::string midiPath = dir + "/case.mid";
        {
            const Bytes bytes = c.file();
            std::ofstream(midiPath, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        MIDIFile midi;
        ASSERT_TRUE(midi.open(wxString::FromUTF8(midiPath)));
        ASSERT_TRUE(midi.parse());
        const MIDITrack track = midi.getTrack(static_cast<unsigned>(c.track));
        EXPECT_EQ(spansOf(track), c.notes);
        EXPECT_EQ(midi.isValid(), c.valid);
        EXPECT_EQ(metersOf(midi.getTimeSigMap(), midi.getNumTimeSigChanges()), c.meters);
        EXPECT_EQ(temposOf(midi.getTempoMap(), midi.getNumTempoChanges()), c.tempos);
        EXPECT_EQ(midi.getMeterLoss().fromBar, c.meterLossFromBar);

        TablatureDocument tab;
        tab.setInstrument(standardGuitar().get());
        ASSERT_TRUE(convertTrack(midi, track, tab, 7, 20, 20).finished);

        const std::vector<SystemCalls> systems = bySystem(layOut(tab, {RENDER_SCREEN, kEndless}));
        EXPECT_EQ(barLines(systems).size(), static_cast<size_t>(c.pageBarLines));
        EXPECT_EQ(pageMeters(systems), c.pageMeters);
        if (!c.tempos.empty()) {
            EXPECT_EQ(tempoText(tab), wxString::Format("Tempo: %i BPM", static_cast<int>(c.tempos[0].first)));
        }

        const std::string ptbPath = dir + "/case.ptb";
        capturedMessages().clear();
        ASSERT_TRUE(PowerTabExportBuilder::Export(PowerTabExportBuilder::FromTablature(tab), wxString::FromUTF8(ptbPath)));
        PowerTabDocument document;
        ASSERT_TRUE(document.Load(wxString::FromUTF8(ptbPath).wc_str()));
        EXPECT_EQ(exportBars(readWrittenScore(*document.GetGuitar2Score())), c.exportBars);
    }
}
