// Tabs as real music fills them, checked the way a reader looks at the page: the bar lines
// are the music's at every window width and on paper (also where a system break falls
// inside a chord, and after a chord of more than ten notes), nothing of the staff runs
// into the tab lines (low bass notes), and sharps stand clear of what comes before them.
#include <gtest/gtest.h>

#include <initializer_list>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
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

// ---------------------------------------------------------------------------------------
// Fixtures

struct Fixture {
    const char* name;
    std::function<void(TablatureDocument&)> fill;
    int bars;  // bar lines the music has: its full 4/4 bars
};

// count notes sounding together from start to end: strings 0 to 5, then again a fret higher
// (string 0 fret 2 is F#2, string 4 fret 2 C#4).
void addChordOf(TablatureDocument& doc, int count, long start, long end) {
    std::vector<PlacedNote> notes;
    for (int k = 0; k < count; ++k) notes.push_back({k % 6, 2 + k / 6, start, end});
    addChord(doc, notes);
}

// Whole notes, one note up to the chord, then the chord held for a whole note: on paper (771
// wide) the first system is full after the chord's first piece, so the break falls inside
// the chord. Six quarters follow. A chord of two notes starts in the middle of the eighth
// bar; one of twelve, whose seconds and columns of sharps take more room, on the fourth
// beat of the seventh.
void chordAtThePrintBreak(TablatureDocument& doc, int chordNotes) {
    prepare(doc);
    const bool wide = chordNotes > 6;
    long tick = addRun(doc, wide ? 6 : 7, kWhole);
    tick = addRun(doc, 1, (wide ? 3 : 2) * kQuarter, tick);
    addChordOf(doc, chordNotes, tick, tick + kWhole);
    tick += kWhole;
    for (int i = 0; i < 6; ++i, tick += kQuarter) addSingle(doc, {3, 1 + i, tick, tick + kQuarter});
}

// A chord of twelve quarters (ten notes in its column, two in a column at the same tick),
// then seven quarters on frets 1 to 7: the chord and three quarters fill the first bar.
void twelveNoteChordThenQuarters(TablatureDocument& doc) {
    prepare(doc);
    addChordOf(doc, 12, 0, kQuarter);
    for (int i = 0; i < 7; ++i) addSingle(doc, {3, 1 + i, (i + 1) * kQuarter, (i + 2) * kQuarter});
}

// A four-string bass in standard tuning (E1 A1 D2 G2): a line that walks the lowest notes
// chromatically, with ledger lines far below the staff, sharps, triplets and ties over bar
// lines.
void lowBassLine(TablatureDocument& doc, int bars = 12) {
    Guitar bass(4, 20);
    bass.setTuning(28, 33, 38, 43);
    doc.setInstrument(&bass);
    doc.setInstrumentName("Bass (4 strings)");
    doc.setTuningName("Standard - EADG");
    prepare(doc);
    long tick = 0;
    for (int bar = 0; bar < bars; ++bar) {
        const int fret = bar % 5;  // E1 F1 F#1 G1 G#1 on the lowest string
        switch (bar % 3) {
        case 0:  // eighths up and down, sharps included
            for (int i = 0; i < 8; ++i, tick += kQuarter / 2) addSingle(doc, {i % 2, (fret + i) % 5, tick, tick + kQuarter / 2});
            break;
        case 1:  // a triplet of quarters, then a half tied into the next bar's first quarter
            for (int i = 0; i < 3; ++i, tick += 2 * kQuarter / 3) addSingle(doc, {0, fret + i, tick, tick + 2 * kQuarter / 3});
            addSingle(doc, {0, 2 + fret % 2, tick, tick + 3 * kQuarter});
            tick += 3 * kQuarter;
            break;
        default:  // the rest of the tied note's bar: three quarters on the low strings
            for (int i = 0; i < 3; ++i, tick += kQuarter) addSingle(doc, {i % 2, 1 + i, tick, tick + kQuarter});
            break;
        }
    }
}

// Piano-like writing placed on a guitar: chords of one to four notes and now and then twelve,
// eighths to dotted halves, triplets, rests, chords held over bar lines, sharps everywhere.
// Forty bars, from a fixed pseudo-random sequence.
void denseChords(TablatureDocument& doc) {
    prepare(doc);
    std::uint32_t state = 12345;
    auto next = [&state](std::uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 16) % n;
    };
    const long lengths[] = {kQuarter / 2, kQuarter, kQuarter, 3 * kQuarter / 2, 2 * kQuarter, 3 * kQuarter, kQuarter / 4};
    const long end = 40 * kWhole;
    long tick = 0;
    while (tick < end) {
        if (next(9) == 0 && tick + kQuarter / 2 < end) tick += kQuarter / 2;  // a rest
        if (next(7) == 0 && tick + kQuarter <= end) {  // a triplet of eighths
            for (int i = 0; i < 3; ++i, tick += kQuarter / 3) addSingle(doc, {5, 1 + i, tick, tick + kQuarter / 3});
            continue;
        }
        const long length = std::min(lengths[next(7)], end - tick);
        const int count = next(11) == 0 ? 12 : 1 + static_cast<int>(next(4));
        std::vector<PlacedNote> notes;
        for (int k = 0; k < count; ++k) notes.push_back({k % 6, static_cast<int>(next(5)), tick, tick + length});
        addChord(doc, notes);
        tick += length;
    }
}

// Sixteenths on sharps (F#2 and C#4), a bar of them after every bar of quarters: at narrow
// widths many systems start with a sharp, and sharps follow flags and bar lines.
void sharpRuns(TablatureDocument& doc) {
    prepare(doc);
    long tick = 0;
    for (int bar = 0; bar < 16; ++bar) {
        if (bar % 2 == 0) {
            for (int i = 0; i < 16; ++i, tick += kQuarter / 4)
                addSingle(doc, {i % 3 == 0 ? 4 : 0, 2, tick, tick + kQuarter / 4});
        } else {
            tick = addRun(doc, 4, kQuarter, tick);
        }
    }
}

// Chords with seconds as accompaniment tracks have them: a cluster C4 D4 E4 F4 G4, a sus2,
// C#4 D#4 as eighths and sixteenths, a cluster of sharps, low seconds on ledger lines, whole
// and dotted notes, sharps an octave apart; five bars, four times.
void chordsWithSeconds(TablatureDocument& doc) {
    prepare(doc);
    const long q = kQuarter, e = kQuarter / 2, s = kQuarter / 4;
    const struct {
        std::vector<int> pitches;
        long length;
    } chords[] = {
        {{60, 62, 64, 65, 67}, q}, {{60, 62, 67}, q}, {{61, 63}, e}, {{61, 63}, e}, {{52, 54, 56}, q},
        {{61, 63, 66, 68, 70}, 2 * q}, {{47, 48, 50}, 3 * e}, {{56, 58}, e},
        {{52, 54, 56}, 4 * q},
        {{54, 61, 66}, 3 * q}, {{57, 59, 61, 62}, q},
        {{61, 63}, s}, {{61, 63}, s}, {{61, 63}, s}, {{61, 63}, s}, {{64, 66}, e}, {{64, 66}, e},
        {{62, 64, 66, 67, 69}, 2 * q},
    };
    long tick = 0;
    for (int round = 0; round < 4; ++round) {
        for (const auto& chord : chords) {
            addPitches(doc, chord.pitches, tick, tick + chord.length);
            tick += chord.length;
        }
    }
}

std::vector<Fixture> fixtures() {
    return {
        {"two-note chord at the print break", [](TablatureDocument& d) { chordAtThePrintBreak(d, 2); }, 10},
        {"twelve-note chord at the print break", [](TablatureDocument& d) { chordAtThePrintBreak(d, 12); }, 9},
        {"twelve-note chord, then quarters", twelveNoteChordThenQuarters, 2},
        {"low bass line", [](TablatureDocument& d) { lowBassLine(d); }, 12},
        {"dense chords", denseChords, 40},
        {"sharp runs", sharpRuns, 16},
        {"chords with seconds", chordsWithSeconds, 20},
    };
}

// The layouts a tab is seen in: one endless system, windows of several widths, paper.
std::vector<Layout> layouts() {
    return {{RENDER_SCREEN, kEndless}, {RENDER_SCREEN, 300},  {RENDER_SCREEN, 640},  {RENDER_SCREEN, 980},
            {RENDER_SCREEN, 1024},    {RENDER_SCREEN, 1366}, {RENDER_SCREEN, 1920}, {RENDER_PRINT, kPrintWidth}};
}

} // namespace

TEST(ReadablePage, BarLinesAreTheMusicsAtEveryWidthAndOnPaper) {
    for (const Fixture& fixture : fixtures()) {
        SCOPED_TRACE(fixture.name);
        TablatureDocument doc;
        fixture.fill(doc);
        for (const Layout& layout : layouts()) {
            SCOPED_TRACE(layout.name());
            EXPECT_EQ(barLines(layOut(doc, layout)).size(), static_cast<size_t>(fixture.bars));
        }
    }
}

TEST(ReadablePage, ASystemBreakInsideAChordCarriesTheWholeChordOver) {
    // On paper the chord's first piece ends the first system: every note of it is drawn there
    // up to the bar line and tied, and every note continues at the start of the next system.
    // The two-note chord's bar line stands at the end of the columns; the twelve-note chord,
    // with seconds and columns of sharps, has room for its first quarter only.
    for (const auto& [notes, barX] : {std::pair{2, 736}, std::pair{12, 697}}) {
        SCOPED_TRACE(notes);
        TablatureDocument doc;
        chordAtThePrintBreak(doc, notes);
        const RecordingCanvas canvas = layOut(doc, {RENDER_PRINT, kPrintWidth});
        const std::vector<SystemCalls> systems = bySystem(canvas);
        ASSERT_GE(systems.size(), 2u);
        int ties = 0, lastBarX = INT_MIN;
        for (const Call& c : systems[0].staff) {
            ties += c.kind == Kind::Glyph && c.letter == 'U';
            if (isBarLine(c, systems[0])) lastBarX = std::max(lastBarX, c.x);
        }
        EXPECT_EQ(ties, notes);
        EXPECT_EQ(lastBarX, barX);
        std::vector<int> frets;
        for (const Call& c : systems[1].tab) {
            if (c.kind == Kind::Text && c.font == FontRole::Fret) frets.push_back(c.x);
        }
        ASSERT_FALSE(frets.empty());
        const int first = *std::min_element(frets.begin(), frets.end());
        EXPECT_EQ(std::count(frets.begin(), frets.end(), first), notes);
    }
}

TEST(ReadablePage, AChordOfMoreThanTenNotesIsOneMoment) {
    TablatureDocument doc;
    twelveNoteChordThenQuarters(doc);
    ASSERT_EQ(doc.getNumEntities(), 9);  // the chord took two columns
    for (const Layout& layout : {Layout{RENDER_SCREEN, kEndless}, Layout{RENDER_PRINT, kPrintWidth}}) {
        SCOPED_TRACE(layout.name());
        const RecordingCanvas canvas = layOut(doc, layout);
        // All twelve fret numbers under the chord's one x, the quarters after it.
        std::vector<int> frets;
        for (const Call& c : canvas.texts()) {
            if (c.font == FontRole::Fret) frets.push_back(c.x);
        }
        ASSERT_EQ(frets.size(), 19u);
        EXPECT_EQ(std::count(frets.begin(), frets.end(), frets[0]), 12);
        // The first bar line stands between the third and the fourth quarter.
        const auto bars = barLines(canvas);
        ASSERT_EQ(bars.size(), 2u);
        EXPECT_GT(bars.begin()->second, frets[14]);
        EXPECT_LT(bars.begin()->second, frets[15]);
    }
}

TEST(ReadablePage, NothingOfTheStaffRunsIntoTheTabLines) {
    for (const Fixture& fixture : fixtures()) {
        SCOPED_TRACE(fixture.name);
        TablatureDocument doc;
        fixture.fill(doc);
        for (const Layout& layout : {Layout{RENDER_SCREEN, 980}, Layout{RENDER_PRINT, kPrintWidth}}) {
            SCOPED_TRACE(layout.name());
            const std::vector<SystemCalls> systems = bySystem(layOut(doc, layout));
            ASSERT_FALSE(systems.empty());
            for (const wxString& family : inkFamilies()) {
                SCOPED_TRACE(family.empty() ? "shapes" : family.utf8_str().data());
                for (size_t s = 0; s < systems.size(); ++s) EXPECT_FALSE(staffRunsIntoTab(systems[s], family)) << s;
            }
        }
    }
}

TEST(ReadablePage, TheTabLinesOfALowBassLineMoveDownAndThePagesFollow) {
    TablatureDocument doc;
    lowBassLine(doc);
    for (const Layout& layout : {Layout{RENDER_SCREEN, 980}, Layout{RENDER_PRINT, kPrintWidth}}) {
        SCOPED_TRACE(layout.name());
        RecordingCanvas canvas;
        int height = 0;
        std::vector<SystemPlace> places;
        renderBetweenCoords(canvas, doc, 0, INT_MAX, layout.mode, layout.width, 0, height, &places);
        const std::vector<SystemCalls> systems = bySystem(canvas);
        ASSERT_EQ(systems.size(), places.size());
        // E1 stands a dozen rows below the staff: the lowest tab line moves down with the
        // rest, and the content ends with it.
        int lowestTabLine = 0;
        for (const Call& c : systems.back().tab) {
            if (isAcross(c)) lowestTabLine = std::max(lowestTabLine, c.y);
        }
        EXPECT_GT(lowestTabLine, places.back().top + 215 + 40);
        EXPECT_EQ(height, lowestTabLine);
    }
    // Every system of a longer line is printed whole on one page, above its footer.
    TablatureDocument longer;
    lowBassLine(longer, 90);
    std::vector<SystemPlace> places;
    NullCanvas measure;
    int height = 0;
    renderBetweenCoords(measure, longer, 0, INT_MAX, RENDER_PRINT, kPrintWidth, 0, height, &places);
    size_t printed = 0;
    forEachPage(longer.getNumStrings(), height, places, [&](int, const PageBand& band) {
        RecordingCanvas page;
        int ignored = 0;
        renderBetweenCoords(page, longer, band.from, band.to, RENDER_PRINT, kPrintWidth, 0, ignored);
        for (const SystemCalls& system : bySystem(page)) {
            const RealInk ink = inkOf(system.tab, wxString());
            if (ink.bottom <= 0) continue;  // a system of an earlier page, above this one
            EXPECT_GE(ink.top, 0);
            EXPECT_LE(ink.bottom + band.drop, std::min(kPrintedFooterY, kPdfFooterY));  // above the footer
            ++printed;
        }
    });
    EXPECT_EQ(printed, places.size());
}

// Lays every fixture out at each layout and reads each system in every ink family with
// `faults` (which counts what it looked at in its last argument): nothing may be wrong, and
// each reading must have found something to look at.
template <typename Faults>
void expectNoFaultsInAnyFamily(std::initializer_list<Layout> layouts, const char* looked, Faults faults) {
    for (const Fixture& fixture : fixtures()) {
        SCOPED_TRACE(fixture.name);
        TablatureDocument doc;
        fixture.fill(doc);
        for (const Layout& layout : layouts) {
            SCOPED_TRACE(layout.name());
            const std::vector<SystemCalls> systems = bySystem(layOut(doc, layout));
            for (const wxString& family : inkFamilies()) {
                SCOPED_TRACE(family.empty() ? "shapes" : family.utf8_str().data());
                int marks = 0, wrong = 0;
                for (const SystemCalls& system : systems) wrong += faults(system, family, &marks);
                EXPECT_EQ(wrong, 0) << "of " << marks << " " << looked;
                EXPECT_GT(marks, 0);
            }
        }
    }
}

TEST(ReadablePage, SharpsStandRightOfTheStaffStartAndClearOfWhatComesBefore) {
    expectNoFaultsInAnyFamily({Layout{RENDER_SCREEN, 640}, Layout{RENDER_SCREEN, 980}, Layout{RENDER_PRINT, kPrintWidth}},
                              "sharps", crowdedSharps);
}

TEST(ReadablePage, HeadsAndSharpsOfAChordStandApart) {
    // Heads a second apart stand on both sides of the stem, sharps in columns left of the
    // heads, and the column is as wide as they need: no head, dot or sharp on another, nor
    // on a bar line, in any font.
    expectNoFaultsInAnyFamily({Layout{RENDER_SCREEN, 640}, Layout{RENDER_SCREEN, 1366}, Layout{RENDER_PRINT, kPrintWidth}},
                              "heads, dots and sharps", overlappingHeadsAndSharps);
}
