#pragma once
// Short tracks whose timing and chords are hard on a Power Tab export and on the page:
// lengths that leave a triplet sixty-fourth over, a chord of more than ten notes, notes no
// string can play, a chord where the printed page breaks into systems, a low bass line, bars
// longer than a Power Tab meter holds as it stands.
// Same form as the realistic pieces, so that the same checks and writers take them.
#include <vector>

#include "tests/music/RealisticMidi.h"

namespace quarvel::test::realistic {

// One triplet sixty-fourth (1/96 of a whole note) at 480 ticks per quarter.
constexpr long kTripletSixtyFourth = 20;

// A line whose lengths are whole numbers of triplet sixty-fourths that no larger value
// fits evenly: three triplet sixty-fourths, values a triplet sixty-fourth short of or past
// a plain one, dotted quarters that start a triplet sixty-fourth before a bar line, a gap
// of one triplet sixty-fourth, and a last note of 86 ticks that starts a triplet
// sixty-fourth before the last bar line. 4/4, then 3/4 from the third bar.
inline Piece sixtyFourthRemainders() {
    Piece p{"sixty-fourth remainders", {{0, 4, 4}, {3840, 3, 4}}, {}, OffStyle::VelocityZeroFirst};
    const long t = kTripletSixtyFourth;
    // (length, gap after it) in ticks
    const std::pair<long, long> steps[] = {
        {t, 0},       {t, 0},   {t, 0},       {23 * t, 0}, {35 * t, 0}, {5 * t, 0},  {29 * t, 0}, {720, 0},
        {18 * t, 0},  {7 * t, t}, {34 * t, 0}, {720, 0},    {25 * t, 0}, {11 * t, 0}, {86, 0},
    };
    const int pitches[] = {60, 62, 64, 65, 67, 69, 71, 72, 71, 69, 67, 65, 64, 62, 60, 59};
    long tick = 0;
    int i = 0;
    for (const auto& [length, gap] : steps) {
        p.notes.push_back({tick, tick + length, pitches[i++ % 16]});
        tick += length + gap;
    }
    return p;
}

// A chord of twelve notes (more than a tab column holds, so its last two notes start a
// column of their own at the same tick) on the first beat, then six quarters: a bar of 4/4
// and three beats of the next, which a beat too many would fill.
inline Piece twelveNoteChord() {
    Piece p{"twelve-note chord", {{0, 4, 4}}, {}, OffStyle::VelocityZeroFirst};
    for (int pitch : {40, 45, 50, 55, 59, 64, 67, 69, 71, 72, 74, 76}) p.notes.push_back({0, 480, pitch});
    const int melody[] = {64, 62, 60, 59, 57, 55};
    long tick = 480;
    for (int pitch : melody) {
        p.notes.push_back({tick, tick + 480, pitch});
        tick += 480;
    }
    return p;
}

// Chords of notes that only the lowest string can play (E2, F2, F#2): all but one of each
// chord cannot be placed. Quarters in 4/4, two bars.
inline Piece unplayableChordNotes() {
    Piece p{"unplayable chord notes", {{0, 4, 4}}, {}, OffStyle::VelocityZeroFirst};
    const std::vector<std::vector<int>> beats = {{55}, {40, 41}, {57}, {59}, {40, 41, 42}, {60}, {62}, {64}};
    long tick = 0;
    for (const auto& chord : beats) {
        for (int pitch : chord) p.notes.push_back({tick, tick + 480, pitch});
        tick += 480;
    }
    return p;
}

// Seven whole notes and a half, then a six-note chord held for a whole note from the middle
// of the eighth bar, then six quarters: converted and laid out on paper, the first system is
// full after the chord's first half, so the system break falls inside the chord.
inline Piece chordAtThePrintBreak() {
    Piece p{"chord at the print break", {{0, 4, 4}}, {}, OffStyle::VelocityZeroFirst};
    long tick = 0;
    for (int i = 0; i < 7; ++i, tick += 4 * kDivision) p.notes.push_back({tick, tick + 4 * kDivision, 57});
    p.notes.push_back({tick, tick + 2 * kDivision, 57});
    tick += 2 * kDivision;
    for (int pitch : {42, 47, 52, 57, 61, 66}) p.notes.push_back({tick, tick + 4 * kDivision, pitch});
    tick += 4 * kDivision;
    for (int i = 0; i < 6; ++i, tick += kDivision) p.notes.push_back({tick, tick + kDivision, 56 + i});
    return p;
}

// A four-string bass in standard tuning (E1 A1 D2 G2) walking its lowest notes, far below
// the staff with ledger lines and sharps: eighths, triplet quarters, and notes held over bar
// lines; twelve bars of 4/4.
inline Piece lowBassLine() {
    Piece p{"low bass line", {{0, 4, 4}}, {}, OffStyle::VelocityZeroFirst, {28, 33, 38, 43}};
    const long quarter = kDivision;
    long tick = 0;
    for (int bar = 0; bar < 12; ++bar) {
        const int low = 28 + bar % 5;  // E1 F1 F#1 G1 G#1
        switch (bar % 3) {
        case 0:  // eighths up and down
            for (int i = 0; i < 8; ++i, tick += quarter / 2)
                p.notes.push_back({tick, tick + quarter / 2, (i % 2 ? 33 : 28) + (bar % 5 + i) % 5});
            break;
        case 1:  // a triplet of quarters, then a half tied into the next bar's first quarter
            for (int i = 0; i < 3; ++i, tick += 2 * quarter / 3) p.notes.push_back({tick, tick + 2 * quarter / 3, low + i});
            p.notes.push_back({tick, tick + 3 * quarter, 30 + bar % 2});
            tick += 3 * quarter;
            break;
        default:  // the rest of the tied note's bar
            for (int i = 0; i < 3; ++i, tick += quarter) p.notes.push_back({tick, tick + quarter, (i % 2 ? 33 : 28) + 1 + i});
            break;
        }
    }
    return p;
}

// Bars longer than any meter a Power Tab file holds as it stands: two bars of 40/4 (eighths,
// then quarters), then 34/4 (halves, then a few quarters that leave the last bar partial).
inline Piece longBars() {
    constexpr long kLongBar = 40 * kDivision;
    Piece p{"long bars", {{0, 40, 4}, {2 * kLongBar, 34, 4}}, {}, OffStyle::VelocityZeroFirst};
    const int scale[] = {57, 59, 60, 62, 64, 65, 67, 69};
    long tick = 0;
    int i = 0;
    auto add = [&](int count, long length) {
        for (int k = 0; k < count; ++k, tick += length) p.notes.push_back({tick, tick + length, scale[i++ % 8]});
    };
    add(80, kDivision / 2);
    add(40, kDivision);
    add(17, 2 * kDivision);
    add(5, kDivision);
    return p;
}

inline std::vector<Piece> exportEdgePieces() {
    return {chordAtThePrintBreak(), sixtyFourthRemainders(), twelveNoteChord(), lowBassLine(), unplayableChordNotes(),
            longBars()};
}

} // namespace quarvel::test::realistic
