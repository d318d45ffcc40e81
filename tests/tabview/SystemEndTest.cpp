// A system's end as a reader sees it: nothing of the staff or the tab stands right of where
// their lines stop, whatever chord reaches it (sharps in columns, heads on both sides of the
// stem, dots, ledger lines) and whatever new meter, bar lines included; a chord cut there
// goes on tied at the start of the next system with its fret numbers written again.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "tabview/PagePlan.h"
#include "tabview/RecordingCanvas.h"
#include "tests/tabview/PageReading.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel;
using namespace quarvel::test;
using Call = RecordingCanvas::Call;
using Kind = RecordingCanvas::Kind;

namespace {

// A chord of sounding pitches that starts `onset` ticks into a bar and lasts `length` ticks.
struct EndChord {
    const char* name;
    std::vector<int> pitches;
    long onset;
    long length;
};

const EndChord kEndChords[] = {
    {"C#4 D#4 G#4, a dotted quarter from beat 4", {61, 63, 68}, 3 * kQuarter, 3 * kQuarter / 2},
    {"D#4 F#4, a quarter and a half from beat 4.5", {63, 66}, 7 * kQuarter / 2, 3 * kQuarter / 2},
    {"C#4 D#4 F#4 (three columns of sharps), a half from beat 4", {61, 63, 66}, 3 * kQuarter, 2 * kQuarter},
    {"B4 D#5 F#5 A5 (ledger lines) from beat 4.5 into a triplet", {71, 75, 78, 81}, 7 * kQuarter / 2,
     kQuarter / 2 + 2 * kQuarter / 3},
    {"C4 D4, a whole", {60, 62}, 0, kWhole},
    {"C#4 D#4, a dotted half from beat 2", {61, 63}, kQuarter, 3 * kQuarter},
};

// `lead` sixteenths of A3, a rest up to the chord's onset in the bar where they end (or the
// next one), the chord, then four quarters. With 15 and 18 sixteenths the first two chords
// are the ones that a real accompaniment track showed past the staff's end on paper.
void leadInThenChord(TablatureDocument& doc, int lead, const EndChord& chord) {
    prepare(doc);
    const long end = addRun(doc, lead, kQuarter / 4);
    long onset = end / kWhole * kWhole + chord.onset;
    if (onset < end) onset += kWhole;
    addPitches(doc, chord.pitches, onset, onset + chord.length);
    addRun(doc, 4, kQuarter, onset + chord.length);
}

// Notes that the system's end cut: the ties of its last column, right of every head.
int tiesIntoTheNextSystem(const SystemCalls& system) {
    int lastHead = INT_MIN;
    for (const Call& c : system.staff) {
        if (c.kind == Kind::Glyph && c.font == FontRole::Note) lastHead = std::max(lastHead, c.x);
    }
    return static_cast<int>(std::count_if(system.staff.begin(), system.staff.end(), [&](const Call& c) {
        return c.kind == Kind::Glyph && c.letter == 'U' && c.x > lastHead;
    }));
}

// Fret numbers of the system's first column.
int fretsOfTheFirstColumn(const SystemCalls& system) {
    int x = INT_MAX;
    int count = 0;
    for (const Call& c : system.tab) {
        if (c.kind != Kind::Text || c.font != FontRole::Fret) continue;
        if (c.x < x) count = 0;
        x = std::min(x, c.x);
        count += c.x == x ? 1 : 0;
    }
    return count;
}

// Fails with the number of faults found and the first few of them.
void expectNoFaults(const std::vector<std::string>& faults) {
    std::string shown;
    for (size_t i = 0; i < std::min<size_t>(faults.size(), 6); ++i) shown += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, among them:" << shown;
}

} // namespace

TEST(SystemEnd, NothingStandsPastTheStaffsEndAndACutChordGoesOnWithItsFrets) {
    // Each chord after every lead-in of up to three bars, so that it meets the end of a system
    // at every distance, on paper and in windows of several widths.
    const std::vector<Layout> layouts = {{RENDER_PRINT, kPrintWidth}, {RENDER_SCREEN, 447}, {RENDER_SCREEN, 521},
                                         {RENDER_SCREEN, 573},        {RENDER_SCREEN, 600}, {RENDER_SCREEN, 800},
                                         {RENDER_SCREEN, 1100}};
    for (const EndChord& chord : kEndChords) {
        SCOPED_TRACE(chord.name);
        std::vector<std::string> faults;
        int cut = 0;  // layouts in which a system's end cut the chord, held across a bar line
        for (int lead = 0; lead < 48; ++lead) {
            TablatureDocument doc;
            leadInThenChord(doc, lead, chord);
            const size_t bars = barLines(layOut(doc, {RENDER_SCREEN, kEndless})).size();
            for (const Layout& layout : layouts) {
                const std::string where = layout.name() + " after " + std::to_string(lead) + " sixteenths: ";
                const std::vector<SystemCalls> systems = bySystem(layOut(doc, layout));
                if (barLines(systems).size() != bars) faults.push_back(where + "bar lines differ from the music's");
                std::string past;  // per family, the calls that put ink right of the staff's end
                for (const wxString& family : inkFamilies()) {
                    int count = 0, calls = 0;
                    for (const SystemCalls& system : systems) count += inkPastStaffEnd(system, family, layout.width, &calls);
                    if (count == 0) continue;
                    past += " " + std::to_string(count) + " of " + std::to_string(calls) + " in " +
                            (family.empty() ? std::string("shapes") : std::string(family.utf8_str())) + ";";
                }
                if (!past.empty()) faults.push_back(where + "calls with ink right of the staff's end:" + past);
                for (size_t s = 1; s < systems.size(); ++s) {
                    const int carried = tiesIntoTheNextSystem(systems[s - 1]);
                    if (carried == 0) continue;
                    const int frets = fretsOfTheFirstColumn(systems[s]);
                    if (frets != carried) {
                        faults.push_back(where + std::to_string(carried) + " notes tied into system " + std::to_string(s) +
                                         ", which starts with " + std::to_string(frets) + " fret numbers");
                    }
                    cut += carried == static_cast<int>(chord.pitches.size()) ? 1 : 0;
                }
            }
        }
        expectNoFaults(faults);
        if (chord.onset + chord.length > kWhole) {
            EXPECT_GT(cut, 0);
        }
    }
}

TEST(SystemEnd, ANewMeterThatWouldPassTheStaffsEndOpensTheNextSystem) {
    // Two bars of 4/4, then two of eighths in 12/8: in windows of every width the new meter's
    // digits come at every distance from a system's end, after a column or inside a note
    // tied into the new meter.
    for (const bool tied : {false, true}) {
        SCOPED_TRACE(tied ? "inside a tied note" : "after a column");
        TablatureDocument doc;
        doc.setTimeDivision(kTicksPerQuarter);
        TimeSignature meters[2];
        meters[1].numerator = 12;
        meters[1].denominator = 8;
        meters[1].tick = 2 * kWhole;
        doc.setTimeSigMap(2, meters);
        long tick = addRun(doc, tied ? 28 : 32, kQuarter / 4);
        if (tied) tick = addRun(doc, 1, 2 * kQuarter, tick);
        addRun(doc, tied ? 22 : 24, kQuarter / 2, tick);
        std::vector<Layout> layouts{{RENDER_PRINT, kPrintWidth}};
        for (int width = 400; width <= 1100; width += 3) layouts.push_back({RENDER_SCREEN, width});
        std::vector<std::string> faults;
        for (const Layout& layout : layouts) {
            const std::vector<SystemCalls> systems = bySystem(layOut(doc, layout));
            if (barLines(systems).size() != 4) faults.push_back(layout.name() + ": bar lines differ from the music's");
            int digits = 0, past = 0;
            for (const SystemCalls& system : systems) {
                for (const Call& c : system.staff) {
                    digits += c.kind == Kind::Text && c.font == FontRole::TimeSig && (c.text == "12" || c.text == "8");
                }
                past += inkPastStaffEnd(system, wxString(), layout.width);
            }
            if (digits != 2) faults.push_back(layout.name() + ": " + std::to_string(digits) + " digits of the new meter");
            if (past > 0) {
                faults.push_back(layout.name() + ": " + std::to_string(past) + " calls with ink right of the staff's end");
            }
        }
        expectNoFaults(faults);
    }
}

TEST(SystemEnd, ADottedRestAndItsDotStayInsideTheStaffAndClearOfTheBarLine) {
    // In 6/8 a bar of rest is one dotted half rest, the widest glyph of the staff with its
    // dot. After every lead-in of up to two bars of sixteenths it meets the end of a system
    // at every distance; its bar line follows it inside the staff.
    std::vector<Layout> layouts{{RENDER_PRINT, kPrintWidth}};
    for (int width = 400; width <= 700; width += 7) layouts.push_back({RENDER_SCREEN, width});
    std::vector<std::string> faults;
    int dottedRests = 0;
    for (int lead = 0; lead <= 24; ++lead) {
        TablatureDocument doc;
        doc.setTimeDivision(kTicksPerQuarter);
        TimeSignature sixEight;
        sixEight.numerator = 6;
        sixEight.denominator = 8;
        doc.setTimeSigMap(1, &sixEight);
        const long bar = 3 * kQuarter;
        const long end = addRun(doc, lead, kQuarter / 4);
        addRun(doc, 3, kQuarter / 2, (end + bar - 1) / bar * bar + bar);  // a whole bar of rest first
        const size_t bars = barLines(layOut(doc, {RENDER_SCREEN, kEndless})).size();
        for (const Layout& layout : layouts) {
            const std::string where = layout.name() + " after " + std::to_string(lead) + " sixteenths: ";
            const std::vector<SystemCalls> systems = bySystem(layOut(doc, layout));
            if (barLines(systems).size() != bars) faults.push_back(where + "bar lines differ from the music's");
            for (const wxString& family : inkFamilies()) {
                const std::string name = family.empty() ? std::string("shapes") : std::string(family.utf8_str());
                for (const SystemCalls& system : systems) {
                    if (inkPastStaffEnd(system, family, layout.width) > 0) {
                        faults.push_back(where + "ink right of the staff's end in " + name);
                    }
                    for (const Call& rest : system.staff) {
                        if (rest.kind != Kind::Glyph || rest.letter != 'D') continue;
                        dottedRests += family.empty();
                        const RealInk ink = realInkOnPage(rest, family);
                        for (const Call& line : system.staff) {
                            if (isBarLine(line, system) && line.x >= ink.left && line.x < ink.right) {
                                faults.push_back(where + "a bar line through a dotted half rest in " + name);
                            }
                        }
                    }
                }
            }
        }
    }
    expectNoFaults(faults);
    EXPECT_GT(dottedRests, 100);
}
