// The page and the Power Tab export write one rhythm. Small tabs of what performed files hold
// (a shuffle whose values only nearly match, strums, runs of sixty-fourths, a meter change
// inside a bar, a restated meter, a note of no length), read as a reader reads them: every
// bar's drawn values add up to its meter, every moment stands between the bar lines the music
// gives it, the bar lines are the same at every width and on paper, and the page's bars are
// the export's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabExportBuilder.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tests/powertab/ExportReading.h"
#include "tests/tabview/FontCacheRelease.h"
#include "tests/tabview/PageReading.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

void rhythmMeters(TablatureDocument& doc, int ticksPerQuarter, std::vector<TimeSignature> meters) {
    doc.setTimeDivision(ticksPerQuarter);
    doc.setTimeSigMap(static_cast<int>(meters.size()), meters.data());
}

void noteAt(TablatureDocument& doc, int string, int fret, long start, long end) {
    doc.addNote(string, fret, float(end - start) / float(4 * doc.getTimeDivision()), false, 100, start, end, false);
}

void quarters(TablatureDocument& doc, int count, long from = 0) {
    for (int k = 0; k < count; ++k) noteAt(doc, 3, k % 5, from + 480L * k, from + 480L * (k + 1));
}

// 3/4 at 256 ticks a quarter, played swung: 170 and 86 ticks, a triplet quarter and eighth.
void shuffle(TablatureDocument& doc) {
    rhythmMeters(doc, 256, {{3, 4, 0}});
    for (long beat = 0; beat < 12; ++beat) {
        noteAt(doc, 4, 1, 256 * beat, 256 * beat + 170);
        noteAt(doc, 3, 2, 256 * beat + 170, 256 * beat + 256);
    }
}

// Three strums a bar at 192 ticks a quarter, each of six notes 3 ticks apart, held together.
void strums(TablatureDocument& doc) {
    rhythmMeters(doc, 192, {{4, 4, 0}});
    const long starts[] = {0, 192, 384, 768, 960, 1152, 1536};
    for (int s = 0; s + 1 < 7; ++s)
        for (int string = 0; string < 6; ++string) noteAt(doc, string, 2, starts[s] + 3 * string, starts[s + 1]);
}

// 2/4: a quarter, a dotted eighth and four sixty-fourths, bar after bar.
void turnsOf64ths(TablatureDocument& doc) {
    rhythmMeters(doc, 480, {{2, 4, 0}});
    for (long bar = 0; bar < 4; ++bar) {
        const long at = 960 * bar;
        noteAt(doc, 3, 0, at, at + 480);
        noteAt(doc, 3, 1, at + 480, at + 840);
        for (int k = 0; k < 4; ++k) noteAt(doc, 4, k, at + 840 + 30 * k, at + 870 + 30 * k);
    }
}

// 4/4: a dotted half and sixteen sixty-fourths that end the bar.
void dottedHalfAnd64ths(TablatureDocument& doc) {
    rhythmMeters(doc, 480, {{4, 4, 0}});
    for (long bar = 0; bar < 3; ++bar) {
        const long at = 1920 * bar;
        noteAt(doc, 3, 0, at, at + 1440);
        for (int k = 0; k < 16; ++k) noteAt(doc, 4, k % 4, at + 1440 + 30 * k, at + 1470 + 30 * k);
    }
}

// 4/4, with a change to `numerator`/4 on the third beat of the second bar.
void meterInsideABar(TablatureDocument& doc, int numerator, int notes) {
    rhythmMeters(doc, 480, {{4, 4, 0}, {numerator, 4, 2880}});
    quarters(doc, notes);
}

// 6/4, restated where the second bar begins.
void restatedMeter(TablatureDocument& doc) {
    rhythmMeters(doc, 480, {{6, 4, 0}, {6, 4, 2880}});
    quarters(doc, 12);
}

// Quarters, and a note whose note-on and note-off share a tick inside the second.
void noteOfNoLength(TablatureDocument& doc) {
    rhythmMeters(doc, 480, {{4, 4, 0}});
    noteAt(doc, 3, 0, 0, 480);
    noteAt(doc, 3, 1, 480, 960);
    noteAt(doc, 2, 5, 700, 700);
    quarters(doc, 6, 960);
}

struct RhythmCase {
    const char* name;
    std::function<void(TablatureDocument&)> fill;
    int meterChanges;  // meters drawn after the first system's
};

std::vector<RhythmCase> rhythmCases() {
    return {
        {"shuffle of 170 and 86 ticks", shuffle, 0},
        {"strums of notes 3 ticks apart", strums, 0},
        {"turns of sixty-fourths", turnsOf64ths, 0},
        {"a dotted half and sixteen sixty-fourths", dottedHalfAnd64ths, 0},
        {"3/4 from the third beat of bar 2", [](TablatureDocument& d) { meterInsideABar(d, 3, 15); }, 1},
        {"2/4 from the third beat of bar 2", [](TablatureDocument& d) { meterInsideABar(d, 2, 14); }, 1},
        {"a restated meter", restatedMeter, 0},
        {"a note of no length", noteOfNoLength, 0},
    };
}

// The endless page, paper, and window widths from the narrowest the page takes up.
std::vector<Layout> someWidths() {
    std::vector<Layout> layouts{{RENDER_SCREEN, kEndless}, {RENDER_PRINT, kPrintWidth}};
    for (int width = kMinimumLayoutWidth; width <= 1400; width += 37) layouts.push_back({RENDER_SCREEN, width});
    return layouts;
}

int meterDigitsAfterTheFirst(const std::vector<SystemCalls>& systems) {
    int texts = 0;
    for (size_t s = 0; s < systems.size(); ++s)
        for (const RecordingCanvas::Call& c : systems[s].staff)
            texts += c.kind == RecordingCanvas::Kind::Text && c.font == FontRole::TimeSig && !(s == 0 && c.x < 106);
    return texts / 2;
}

int notesOf(const TablatureDocument& doc) {
    int notes = 0;
    for (int c = 0; c < doc.getNumEntities(); ++c) notes += doc.getTabEntities()[c].getNumNotes();
    return notes;
}

// Moments that the music starts a sixty-fourth or more before their bar's end and that the
// page begins in another bar; the first of them in `first`.
int misplacedMoments(const TablatureDocument& doc, const std::vector<SystemCalls>& systems, long* first) {
    const double sixtyFourth = doc.getTimeDivision() / 16.0;
    int misplaced = 0;
    for (const MomentOnPage& moment : momentsOnPage(doc, systems)) {
        if (moment.toBarEnd < sixtyFourth || moment.pageBar == moment.musicBar) continue;
        if (misplaced++ == 0) *first = moment.tick;
    }
    return misplaced;
}

// Each check stops the case at its first failure, not the table.
void expectOneRhythm(const RhythmCase& c) {
    {
        TablatureDocument doc;
        c.fill(doc);
        const std::vector<SystemCalls> endless = bySystem(layOut(doc, {RENDER_SCREEN, kEndless}));
        const std::vector<DrawnBar> bars = drawnBars(endless);
        for (const Layout& layout : someWidths()) {
            SCOPED_TRACE(layout.name());
            const std::vector<SystemCalls> systems = bySystem(layOut(doc, layout));
            ASSERT_EQ(barLines(systems).size(), barLines(endless).size());
            const std::vector<DrawnBar> drawn = drawnBars(systems);
            for (size_t b = 0; b < drawn.size(); ++b)
                ASSERT_EQ(barsNotTheirMeter({drawn[b]}), 0)
                    << "bar " << b << " holds " << drawn[b].units << "/96 in " << drawn[b].numerator << "/"
                    << drawn[b].denominator;
            long tick = 0;
            ASSERT_EQ(misplacedMoments(doc, systems, &tick), 0) << "first at tick " << tick;
        }
        EXPECT_EQ(meterDigitsAfterTheFirst(endless), c.meterChanges);
        // Every note shows its fret number, a note of no length too.
        int frets = 0;
        for (const SystemCalls& system : endless)
            for (const RecordingCanvas::Call& call : system.tab)
                frets += call.kind == RecordingCanvas::Kind::Text && call.font == FontRole::Fret;
        EXPECT_EQ(frets, notesOf(doc));

        const auto document = PowerTabExportBuilder::Build(PowerTabExportBuilder::FromTablature(doc));
        ASSERT_TRUE(document);
        const WrittenScore written = readWrittenScore(*document->GetGuitar2Score());
        ASSERT_EQ(bars.size(), written.bars.size());
        for (size_t b = 0; b < bars.size(); ++b) {
            EXPECT_EQ(written.bars[b].meter * bars[b].denominator, kUnitsPerWhole * bars[b].numerator) << "bar " << b;
            if (b + 1 < bars.size()) {
                EXPECT_EQ(bars[b].units * kUnitsPerWhole / 96, written.bars[b].filled) << "bar " << b;
            }
        }
    }
}

} // namespace

TEST(OneRhythm, EveryBarAddsUpAndThePageWritesTheExportsBars) {
    for (const RhythmCase& c : rhythmCases()) {
        SCOPED_TRACE(c.name);
        expectOneRhythm(c);
    }
}

// Where bars hold more moments than they can at the page's smallest value (two units) each,
// the moments still stand in their bars, each with that value, and the bars after add up.
TEST(OneRhythm, CrowdedBarsKeepTheirMomentsAndTheBarsAfterThem) {
    const struct {
        const char* name;
        std::function<void(TablatureDocument&)> fill;
        int bars;      // bar lines of the music
        int crowded;   // bars that cannot add up
    } cases[] = {
        {"two 4/4 bars of sixty-fourths, then quarters",
         [](TablatureDocument& d) {
             rhythmMeters(d, 480, {{4, 4, 0}});
             for (long k = 0; k < 128; ++k) noteAt(d, 3 + k % 2, k % 12, 30 * k, 30 * k + 30);
             quarters(d, 8, 3840);
         },
         4, 2},
        {"1/64 bars of a sixty-fourth each",
         [](TablatureDocument& d) {
             rhythmMeters(d, 480, {{1, 64, 0}});
             for (long k = 0; k < 64; ++k) noteAt(d, 3 + k % 2, k % 12, 30 * k, 30 * k + 30);
         },
         64, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TablatureDocument doc;
        c.fill(doc);
        for (const Layout& layout : {Layout{RENDER_SCREEN, kEndless}, Layout{RENDER_PRINT, kPrintWidth},
                                     Layout{RENDER_SCREEN, 980}}) {
            SCOPED_TRACE(layout.name());
            const std::vector<SystemCalls> systems = bySystem(layOut(doc, layout));
            EXPECT_EQ(barLines(systems).size(), static_cast<size_t>(c.bars));
            EXPECT_EQ(barsNotTheirMeter(drawnBars(systems)), c.crowded);
            long tick = 0;
            EXPECT_EQ(misplacedMoments(doc, systems, &tick), 0) << "first at tick " << tick;
        }
    }
}
