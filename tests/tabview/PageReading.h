#pragma once
// Reading a recorded tab page as a reader looks at it: its systems, each split into the
// staff and the tablature part, its bar lines, and where real ink of the staff runs into
// the tablature lines or a sharp into what stands before it. Used by the layout tests, the
// tests of converted pieces and the page benchmark on real music.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "music/ColumnMoments.h"
#include "music/MeterRuns.h"
#include "music/MomentPlace.h"
#include "tabview/MusicGlyphs.h"
#include "tabview/NoteValues.h"
#include "tabview/PageLayout.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TablatureDocument.h"
#include "tests/tabview/RealInk.h"

namespace quarvel::test {

constexpr int kEndless = 1 << 30;  // a width at which one system holds the whole tab

// A way the page is laid out: on screen at a window width, or on paper (kPrintWidth).
struct Layout {
    RenderingMode mode;
    int width;
    std::string name() const { return mode == RENDER_PRINT ? "print" : "screen " + std::to_string(width); }
};

// The whole tab laid out and drawn into a recording; places receives where each system stands.
inline RecordingCanvas layOut(const TablatureDocument& doc, const Layout& layout,
                              std::vector<SystemPlace>* places = nullptr) {
    RecordingCanvas canvas;
    int height = 0;
    renderBetweenCoords(canvas, doc, 0, INT_MAX, layout.mode, layout.width, 0, height, places);
    return canvas;
}

// A grey line across the page: a staff line or a tablature line.
inline bool isAcross(const RecordingCanvas::Call& c) {
    return c.kind == RecordingCanvas::Kind::Line && c.pen == PenRole::Grey && c.y == c.y2 && c.x == 25 &&
           c.x2 - c.x > 100;
}

// The calls of each system, split into its staff part and its tablature part (the lines
// below the staff, fret numbers, the letters T A B, the lower part of bar lines). A system
// begins with its top staff line; the bracket belongs to neither.
struct SystemCalls {
    int staffTop = 0;  // y of the top staff line
    std::vector<RecordingCanvas::Call> staff;
    std::vector<RecordingCanvas::Call> tab;
    std::set<int> tabVerticals;  // x of the black vertical lines of the tablature part
};

inline std::vector<SystemCalls> bySystem(const RecordingCanvas& canvas) {
    using Kind = RecordingCanvas::Kind;
    std::vector<SystemCalls> systems;
    int lines = 0;  // lines across the page met in the current system
    int firstTabLineY = INT_MIN;
    bool inFrame = false;
    for (const RecordingCanvas::Call& c : canvas.calls()) {
        const bool across = isAcross(c);
        if (across && !inFrame) {
            systems.emplace_back();
            systems.back().staffTop = c.y;
            lines = 0;
        }
        inFrame = across;
        if (systems.empty()) continue;  // the header
        SystemCalls& system = systems.back();
        if (across) {
            if (++lines == 6) firstTabLineY = c.y;
            (lines <= 5 ? system.staff : system.tab).push_back(c);
            continue;
        }
        const bool bracket = c.kind == Kind::Line && c.x == 25 && c.x2 == 25;
        if (bracket) continue;
        const bool tabText = c.kind == Kind::Text && (c.font == FontRole::Fret || c.font == FontRole::TabLetter ||
                                                      c.font == FontRole::TabLetterPrint);
        const bool tabBarLine = c.kind == Kind::Line && c.pen == PenRole::Black && c.x == c.x2 && c.y == firstTabLineY;
        (tabText || tabBarLine ? system.tab : system.staff).push_back(c);
        if (tabBarLine) system.tabVerticals.insert(c.x);
    }
    return systems;
}

// A bar line: a black line down the staff, from its top line to its bottom, and one at the
// same x down the tablature lines (a chord's stem can span the staff too).
inline bool isBarLine(const RecordingCanvas::Call& c, const SystemCalls& system) {
    using Kind = RecordingCanvas::Kind;
    if (!(c.kind == Kind::Line && c.pen == PenRole::Black && c.x == c.x2 && c.y == system.staffTop &&
          c.y2 == system.staffTop + 32))
        return false;
    return system.tabVerticals.count(c.x) > 0;
}

// Bar lines as the reader sees them, once per place (the notes of a chord draw theirs over
// each other), as (system, x).
inline std::set<std::pair<size_t, int>> barLines(const std::vector<SystemCalls>& systems) {
    std::set<std::pair<size_t, int>> out;
    for (size_t s = 0; s < systems.size(); ++s) {
        for (const RecordingCanvas::Call& c : systems[s].staff) {
            if (isBarLine(c, systems[s])) out.insert({s, c.x});
        }
    }
    return out;
}

inline std::set<std::pair<size_t, int>> barLines(const RecordingCanvas& canvas) { return barLines(bySystem(canvas)); }

inline RealInk inkOf(const std::vector<RecordingCanvas::Call>& calls, const wxString& family) {
    RealInk all;
    for (const RecordingCanvas::Call& c : calls) {
        const RealInk ink = realInkOnPage(c, family);
        if (ink.empty()) continue;
        all.left = std::min(all.left, ink.left);
        all.right = std::max(all.right, ink.right);
        all.top = std::min(all.top, ink.top);
        all.bottom = std::max(all.bottom, ink.bottom);
    }
    return all;
}

inline bool overlap(const RealInk& a, const RealInk& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether ink of the system's staff shares a row with ink of its tablature part.
inline bool staffRunsIntoTab(const SystemCalls& system, const wxString& family) {
    const RealInk staff = inkOf(system.staff, family);
    const RealInk tab = inkOf(system.tab, family);
    return !staff.empty() && !tab.empty() && staff.bottom > tab.top;
}

// Calls of the system, staff and tablature part, whose real ink stands right of the staff's
// end: its lines run from x 25 to width - 25. Counts the calls that put ink into *calls.
inline int inkPastStaffEnd(const SystemCalls& system, const wxString& family, int width, int* calls = nullptr) {
    int past = 0;
    for (const std::vector<RecordingCanvas::Call>* part : {&system.staff, &system.tab}) {
        for (const RecordingCanvas::Call& c : *part) {
            const RealInk ink = realInkOnPage(c, family);
            if (ink.empty()) continue;
            if (calls) ++*calls;
            if (ink.right - 1 > width - 25) ++past;  // right is one past the last column
        }
    }
    return past;
}

// Sharps of the system that stand on or left of the staff's start (x 25) or over what
// earlier columns drew (notes, rests, stems, flags, ledger lines, bar lines, meters; ties
// reach on to the next note by design). Counts the sharps into *sharps.
inline int crowdedSharps(const SystemCalls& system, const wxString& family, int* sharps = nullptr) {
    using Kind = RecordingCanvas::Kind;
    int crowded = 0;
    for (const RecordingCanvas::Call& sharp : system.staff) {
        if (sharp.kind != Kind::Glyph || sharp.letter != 'B') continue;
        if (sharps) ++*sharps;
        const RealInk ink = realInkOnPage(sharp, family);
        bool clear = ink.left > 25;
        for (const RecordingCanvas::Call& before : system.staff) {
            // The sharp's own note stands 10 right of it, its ledger lines from 3 left of that.
            const bool earlier = before.kind == Kind::Line ? std::max(before.x, before.x2) < sharp.x + 7 : before.x < sharp.x;
            if (!earlier || isAcross(before) || (before.kind == Kind::Glyph && before.letter == 'U')) continue;
            if (overlap(ink, realInkOnPage(before, family))) clear = false;
        }
        crowded += clear ? 0 : 1;
    }
    return crowded;
}

// Note heads, their dots and sharps of the system, each drawn alone where the page has it
// (a stemmed note by its head; the same mark twice at one place is one), whose real ink
// overlaps another of them or a bar line. Heads a third or more apart on one stem touch by
// design. Counts the marks into *marks.
inline int overlappingHeadsAndSharps(const SystemCalls& system, const wxString& family, int* marks = nullptr) {
    using Kind = RecordingCanvas::Kind;
    static const std::set<int> kNotes = {'w', 'h', 'q', 'e', 's', 'r', 'R', 'd', 'j', 'i', 'f',
                                         MusicGlyphs::kBlackHead, MusicGlyphs::kBlackHeadDotted,
                                         MusicGlyphs::kHollowHead, MusicGlyphs::kHollowHeadDotted};
    std::set<std::tuple<int, int, int>> found;  // letter, x, y
    std::set<int> heads;                        // letters of heads alone
    for (const RecordingCanvas::Call& c : system.staff) {
        if (c.kind != Kind::Glyph) continue;
        if (kNotes.count(c.letter)) {
            const int head = MusicGlyphs::withoutDot(MusicGlyphs::headOnly(c.letter));
            heads.insert(head);
            found.insert({head, c.x, c.y});
            if (MusicGlyphs::dotOf(c.letter)) found.insert({MusicGlyphs::dotOf(c.letter), c.x, c.y});
        } else if (c.letter == 'B' || c.letter == MusicGlyphs::kHeadDot || c.letter == MusicGlyphs::kWholeDot) {
            found.insert({c.letter, c.x, c.y});
        }
    }
    const std::vector<std::tuple<int, int, int>> all(found.begin(), found.end());
    std::vector<RealInk> inks;
    for (const auto& [letter, x, y] : all) {
        const RecordingCanvas::Call mark{Kind::Glyph,    wxString(),        letter,        x, y, x, y,
                                         FontRole::Note, TextColour::Black, PenRole::Black};
        inks.push_back(realInkOnPage(mark, family));
    }
    if (marks) *marks += static_cast<int>(inks.size());
    auto stacked = [&](size_t i, size_t j) {
        const auto& [a, ax, ay] = all[i];
        const auto& [b, bx, by] = all[j];
        return heads.count(a) && heads.count(b) && ax == bx && std::abs(ay - by) >= 8;
    };
    int overlapping = 0;
    for (size_t i = 0; i < inks.size(); ++i) {
        for (size_t j = i + 1; j < inks.size(); ++j) overlapping += overlap(inks[i], inks[j]) && !stacked(i, j) ? 1 : 0;
        for (const RecordingCanvas::Call& c : system.staff) {
            if (isBarLine(c, system) && overlap(inks[i], realInkOnPage(c, family))) ++overlapping;
        }
    }
    return overlapping;
}

// ---------------------------------------------------------------------------------------
// Where the music begins each moment, and where the page does.

// The bars of the music, as the program counts them (music/MeterRuns.h): from tick 0, a meter
// change taken at the bar line it falls just after or at the next one (4/4 without a map).
// barOf(tick) is the bar that holds tick, counted from 0.
class MusicBars {
public:
    explicit MusicBars(const TablatureDocument& doc)
        : ticksPerQuarter_(std::max(NoteValues::ticksPerQuarter(doc.getTimeDivision()), 1)),
          runs_(doc.getTimeSigMap(), doc.getTimeSigMap() ? std::max<size_t>(doc.getNumTimeSigChanges(), 1) : 0,
                ticksPerQuarter_) {}

    long long barOf(long tick) const { return runs_.barAt(units(tick)).index; }
    // Ticks from tick to the end of its bar.
    double toBarEnd(long tick) const { return (runs_.barAt(units(tick)).end - units(tick)) * ticksPerQuarter_ / 24.0; }
    // Bars that music ending at tick fills: those that end by it, and the bar it ends in when
    // less than the shortest value (two units of 1/96 of a whole note) is left of it.
    long long barsFilledBy(long tick) const {
        const MeterRuns::Bar bar = runs_.barAt(units(tick));
        return bar.index + (std::llround(bar.end - units(tick)) < 2 ? 1 : 0);
    }

private:
    double units(long tick) const { return unitsAtTick(tick, ticksPerQuarter_); }
    int ticksPerQuarter_;
    MeterRuns runs_;
};

// One moment of the tab (the notes that start on one tick) as the page shows it.
struct MomentOnPage {
    long tick;
    long long musicBar;  // the bar the music begins it in
    double toBarEnd;  // ticks from its start to the end of that bar
    long long pageBar;   // the bar the page writes its fret numbers in (-1: not found)
};

// Whether the system's last piece of a note or rest is tied on to the next system.
inline bool endsTied(const SystemCalls& system) {
    int lastPiece = INT_MIN, lastTie = INT_MIN;
    for (const RecordingCanvas::Call& c : system.staff) {
        if (c.kind != RecordingCanvas::Kind::Glyph) continue;
        if (c.font == FontRole::Note) lastPiece = std::max(lastPiece, c.x);
        if (c.letter == NoteValues::kTieGlyph) lastTie = std::max(lastTie, c.x);
    }
    return lastTie > lastPiece;
}

// Each moment of the tab with the bar its fret numbers first stand in: the bar lines
// before them, over all systems. A moment writes one fret number (or "!") per note; one
// cut by a system break writes them again at the start of the next, which is passed over.
inline std::vector<MomentOnPage> momentsOnPage(const TablatureDocument& doc, const std::vector<SystemCalls>& systems) {
    struct Fret {
        size_t system;
        int x;
        wxString text;
    };
    std::vector<Fret> frets;
    for (size_t s = 0; s < systems.size(); ++s) {
        for (const RecordingCanvas::Call& c : systems[s].tab) {
            if (c.kind == RecordingCanvas::Kind::Text && c.font == FontRole::Fret) frets.push_back({s, c.x, c.text});
        }
    }
    const std::set<std::pair<size_t, int>> lines = barLines(systems);
    const std::vector<std::pair<size_t, int>> bars(lines.begin(), lines.end());  // indexed in order
    const MusicBars music(doc);
    const TabEntity* columns = doc.getTabEntities();
    const ColumnMoments moments = ColumnMoments::of(columns, doc.getNumEntities());
    const std::vector<long> cuts = doc.getColumnCutTicks();
    std::vector<MomentOnPage> out;
    std::vector<wxString> previous;
    size_t at = 0;
    for (int c = 0; c < doc.getNumEntities(); c = moments.end(c)) {
        if (columns[c].getNumNotes() <= 0) continue;
        // Every moment writes its fret numbers, one of no length too.
        size_t notes = 0;
        for (int k = c; k < moments.end(c); ++k)
            notes += static_cast<size_t>(std::min(columns[k].getNumNotes(), TabEntity::kMaxNotes));
        // The frets of the moment before, written again where a system break cut it.
        while (!previous.empty() && at + previous.size() <= frets.size() && frets[at].system > frets[at - 1].system &&
               endsTied(systems[frets[at - 1].system])) {
            bool same = true;
            for (size_t i = 0; i < previous.size(); ++i) same = same && frets[at + i].text == previous[i];
            if (!same) break;
            at += previous.size();
        }
        const long tick = columns[c].notes[0].startTick;
        MomentOnPage moment{tick, music.barOf(tick), music.toBarEnd(tick), -1};
        previous.clear();
        if (at + notes <= frets.size()) {
            // A "!" can stand a little left of the fret number its string carries.
            std::pair<size_t, int> place{frets[at].system, frets[at].x};
            for (size_t i = 0; i < notes; ++i) {
                place = std::max(place, std::pair<size_t, int>{frets[at + i].system, frets[at + i].x});
                previous.push_back(frets[at + i].text);
            }
            moment.pageBar = std::lower_bound(bars.begin(), bars.end(), place) - bars.begin();
        }
        at += notes;
        out.push_back(moment);
    }
    return out;
}

} // namespace quarvel::test

namespace quarvel::test {

// ---------------------------------------------------------------------------------------
// What each bar of the page holds, as a reader adds up its values.

// One bar between two bar lines (over system breaks): the meter the page shows for it (the
// last digits before it) and the sum of the values drawn in it, in units of 1/96 of a whole
// note. The last bar has no bar line after it.
struct DrawnBar {
    int numerator = 4;
    int denominator = 4;
    long long units = 0;
    bool closed = false;
    // Whether its values are its meter exactly.
    bool addsUp() const { return units * denominator == 96LL * numerator; }
};

// A value glyph's units (dotted letters with their dot); 0 for letters that are no value
// (heads alone, ties, sharps, the clef).
inline long long glyphUnits(int letter) {
    switch (letter) {
    case 'w': case 'W': return 96;
    case 'h': case 'H': return 48;
    case 'q': case 'Q': return 24;
    case 'e': case 'E': return 12;
    case 's': case 'S': return 6;
    case 'r': case 'P': return 3;
    case 'R': return 144;
    case 'd': case 'D': return 72;
    case 'j': case 'J': return 36;
    case 'i': case 'I': return 18;
    case 'f': return 9;
    default: return 0;
    }
}

inline std::vector<DrawnBar> drawnBars(const std::vector<SystemCalls>& systems) {
    using Kind = RecordingCanvas::Kind;
    // The value glyphs of one chord's piece stand within a head's width of each other (a
    // whole note's head across the stem 14 right); the next piece at least 25 columns further.
    // Its triplet mark stands where it starts, its dot, when apart, right of its heads.
    constexpr int kPieceWidth = 16;
    std::vector<DrawnBar> bars(1);
    for (const SystemCalls& system : systems) {
        struct Event {
            int x;
            int order;  // at one x: digits, then bar line, then pieces
            int letter;
            int y;
            wxString text;
        };
        std::vector<Event> events;
        for (const RecordingCanvas::Call& c : system.staff) {
            if (c.kind == Kind::Text && c.font == FontRole::TimeSig) events.push_back({c.x, 0, 0, c.y, c.text});
            else if (isBarLine(c, system)) events.push_back({c.x, 1, 0, 0, {}});
            else if (c.kind == Kind::Glyph && c.font == FontRole::Note) events.push_back({c.x, 2, c.letter, c.y, {}});
            else if (c.kind == Kind::Text && c.font == FontRole::Triplet) events.push_back({c.x, 2, '3', c.y, {}});
        }
        std::stable_sort(events.begin(), events.end(),
                         [](const Event& a, const Event& b) { return std::tie(a.x, a.order) < std::tie(b.x, b.order); });
        // A piece: its value glyph, its triplet mark and its dot, if apart from the glyph.
        int pieceX = INT_MIN;
        long long value = 0;
        bool triplet = false, dot = false, dottedLetter = false;
        auto flush = [&] {
            if (pieceX != INT_MIN && value > 0) {
                long long units = value;
                if (dot && !dottedLetter) units = units * 3 / 2;
                if (triplet) units = units * 2 / 3;
                bars.back().units += units;
            }
            pieceX = INT_MIN;
            value = 0;
            triplet = dot = dottedLetter = false;
        };
        std::vector<Event> digits;
        int lastBarX = INT_MIN;  // a chord's notes draw its bar lines over each other
        for (const Event& e : events) {
            if (e.order == 0) {
                digits.push_back(e);
                if (digits.size() == 2) {
                    const bool firstOnTop = digits[0].y < digits[1].y;
                    long numerator = 0, denominator = 0;
                    digits[firstOnTop ? 0 : 1].text.ToLong(&numerator);
                    digits[firstOnTop ? 1 : 0].text.ToLong(&denominator);
                    bars.back().numerator = static_cast<int>(numerator);
                    bars.back().denominator = static_cast<int>(denominator);
                    digits.clear();
                }
                continue;
            }
            if (e.order == 1) {
                if (e.x == lastBarX) continue;
                lastBarX = e.x;
                flush();
                bars.back().closed = true;
                bars.push_back(DrawnBar{bars.back().numerator, bars.back().denominator, 0, false});
                continue;
            }
            if (e.letter == MusicGlyphs::kHeadDot || e.letter == MusicGlyphs::kWholeDot) {
                dot = true;
                continue;
            }
            const bool mark = e.letter == '3';
            if (!mark && glyphUnits(e.letter) == 0) continue;  // heads alone, sharps
            if (pieceX != INT_MIN && e.x - pieceX > kPieceWidth) flush();
            if (pieceX == INT_MIN) pieceX = e.x;
            if (mark) {
                triplet = true;
            } else if (value == 0) {
                value = glyphUnits(e.letter);
                dottedLetter = MusicGlyphs::dotOf(e.letter) != 0 || e.letter == 'D' || e.letter == 'J' || e.letter == 'I';
            }
        }
        flush();
    }
    if (!bars.back().closed && bars.back().units == 0) bars.pop_back();
    return bars;
}

// Bars whose values are not their meter; the last bar may end short.
inline int barsNotTheirMeter(const std::vector<DrawnBar>& bars) {
    int count = 0;
    for (const DrawnBar& bar : bars)
        count += bar.closed ? !bar.addsUp() : bar.units * bar.denominator > 96LL * bar.numerator;
    return count;
}

} // namespace quarvel::test
