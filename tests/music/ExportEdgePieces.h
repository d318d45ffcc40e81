#pragma once
// Short tracks whose timing and chords are hard on a Power Tab export: lengths that leave
// a triplet sixty-fourth over, a chord of more than ten notes, notes no string can play.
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
// column of their own at the same tick) on the first beat, then quarters: two bars of 4/4.
inline Piece twelveNoteChord() {
    Piece p{"twelve-note chord", {{0, 4, 4}}, {}, OffStyle::VelocityZeroFirst};
    for (int pitch : {40, 45, 50, 55, 59, 64, 67, 69, 71, 72, 74, 76}) p.notes.push_back({0, 480, pitch});
    const int melody[] = {64, 62, 60, 59, 57, 55, 52};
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

inline std::vector<Piece> exportEdgePieces() { return {sixtyFourthRemainders(), twelveNoteChord(), unplayableChordNotes()}; }

} // namespace quarvel::test::realistic
