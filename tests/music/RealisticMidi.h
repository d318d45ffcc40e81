#pragma once
// MIDI files written the way engraving programs and sequencers write them, for tests that
// follow a file through reading, conversion, layout and export: a legato line whose
// note-offs are velocity-0 note-ons at the next note's tick, chords whose note-ons a
// note-off separates, and two voices whose notes overlap. Each comes with the facts of its
// music (notes, bars) worked out from the notes themselves, not by the program.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "music/MeterRuns.h"
#include "music/MomentPlace.h"
#include "tests/music/SmfBuilder.h"

namespace quarvel::test::realistic {

constexpr int kDivision = 480;

struct Note {
    long start;
    long end;
    int pitch;
};

struct Meter {
    long tick;
    int numerator;
    int denominator;
};

// How the events of one tick are ordered and how a note ends.
enum class OffStyle {
    VelocityZeroFirst,  // note-offs as note-ons of velocity 0, before the tick's note-ons
    Interleaved,        // each note-off right after one note-on of the tick (0x80)
};

struct Piece {
    std::string name;
    std::vector<Meter> meters;  // first at tick 0
    std::vector<Note> notes;    // in order of start
    OffStyle style;
    std::vector<int> strings = {40, 45, 50, 55, 59, 64};  // open notes of the instrument, lowest first

    // Bar starts of the music from tick 0 up to the end of its last note, as the program counts
    // them (music/MeterRuns.h).
    std::vector<std::pair<long, Meter>> bars() const {
        long start = 0, end = 0;
        for (const Note& n : notes) {
            start = std::max(start, n.start);
            end = std::max(end, n.end);
        }
        std::vector<TimeSignature> map;
        for (const Meter& m : meters) map.push_back({m.numerator, m.denominator, m.tick});
        const quarvel::MeterRuns runs(map.data(), map.size(), kDivision);
        std::vector<std::pair<long, Meter>> out;
        for (long long b = 0; b < runs.barsOfMusic(quarvel::unitsAtTick(start, kDivision), quarvel::unitsAtTick(end, kDivision)); ++b) {
            const quarvel::MeterRuns::Bar bar = runs.bar(b);
            out.push_back({std::lround(bar.start * kDivision / 24.0), meters[bar.meter]});
        }
        return out;
    }

    // The distinct start ticks, each with the pitches that start there.
    std::vector<std::pair<long, std::vector<int>>> chords() const {
        std::vector<std::pair<long, std::vector<int>>> out;
        for (const Note& n : notes) {
            if (out.empty() || out.back().first != n.start) out.push_back({n.start, {}});
            out.back().second.push_back(n.pitch);
        }
        for (auto& chord : out) std::sort(chord.second.begin(), chord.second.end());
        return out;
    }

    // A format-1 file: a conductor track with tempo and meters, then the notes' track.
    Bytes file() const {
        TrackBuilder conductor;
        conductor.tempo(0, 500000);
        long tick = 0;
        for (const Meter& m : meters) {
            int exponent = 0;
            while ((1 << exponent) < m.denominator) ++exponent;
            conductor.timeSignature(static_cast<std::uint32_t>(m.tick - tick), m.numerator, exponent);
            tick = m.tick;
        }
        conductor.end();

        // (tick, order within the tick, bytes)
        std::vector<std::tuple<long, int, std::vector<int>>> events;
        for (size_t i = 0; i < notes.size(); ++i) {
            const Note& n = notes[i];
            const int order = static_cast<int>(i) * 2;
            events.push_back({n.start, order + 1, {0x90, n.pitch, 80}});
            if (style == OffStyle::VelocityZeroFirst)
                events.push_back({n.end, -1, {0x90, n.pitch, 0}});
            else
                events.push_back({n.end, 0, {0x80, n.pitch, 64}});
        }
        if (style == OffStyle::Interleaved) {
            // Each note-off of a tick follows the note-on of the same rank at that tick.
            std::vector<std::pair<long, int>> onsAt;
            for (auto& e : events) {
                if (std::get<2>(e)[0] == 0x90) onsAt.push_back({std::get<0>(e), std::get<1>(e)});
            }
            int rank = 0;
            long last = -1;
            for (auto& e : events) {
                if (std::get<2>(e)[0] != 0x80) continue;
                if (std::get<0>(e) != last) rank = 0, last = std::get<0>(e);
                int seen = 0;
                for (auto& on : onsAt) {
                    if (on.first == std::get<0>(e) && seen++ == rank) std::get<1>(e) = on.second + 1;
                }
                ++rank;
            }
        }
        std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
            return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) < std::get<0>(b) : std::get<1>(a) < std::get<1>(b);
        });
        TrackBuilder track;
        track.text(0, 0x03, name);
        tick = 0;
        int status = 0;
        for (const auto& [at, order, bytes] : events) {
            (void)order;
            const auto delta = static_cast<std::uint32_t>(at - tick);
            tick = at;
            if (bytes[0] == status)
                track.raw(delta, {bytes[1], bytes[2]});  // running status
            else
                track.raw(delta, {bytes[0], bytes[1], bytes[2]});
            status = bytes[0];
        }
        track.end(0);
        return smf(1, kDivision, {conductor, track});
    }
};

// A melody in eighths and quarters, every note ending where the next begins; two bars of
// 4/4, two of 3/4, two of 4/4.
inline Piece legatoLine() {
    Piece p{"legato line", {{0, 4, 4}, {3840, 3, 4}, {6720, 4, 4}}, {}, OffStyle::VelocityZeroFirst};
    const int scale[] = {55, 57, 59, 60, 62, 64, 66, 67, 69, 71, 72, 71, 69, 67, 66, 64};
    long tick = 0;
    int i = 0;
    while (tick < 10560) {
        const long length = (i % 3 == 2) ? 480 : 240;
        const long end = std::min(tick + length, 10560L);
        p.notes.push_back({tick, end, scale[i % 16]});
        tick = end;
        ++i;
    }
    return p;
}

// Three-note chords on every beat, each chord's note-ons separated by the note-offs of the
// chord before (at the same tick); 4/4, a bar of 2/4, then 4/4.
inline Piece chordsSplitByNoteOffs() {
    Piece p{"split chords", {{0, 4, 4}, {3840, 2, 4}, {4800, 4, 4}}, {}, OffStyle::Interleaved};
    const int roots[] = {48, 50, 52, 53, 55, 57, 53, 52};
    for (long tick = 0, i = 0; tick < 8640; tick += 480, ++i) {
        const int root = roots[i % 8];
        for (int interval : {0, 7, 12}) p.notes.push_back({tick, tick + 480, root + interval});
    }
    return p;
}

// An upper voice in quarters over a lower voice whose notes start on each bar and sound on
// for an eighth into the next bar; 3/4, then 4/4 from the fourth bar.
inline Piece twoVoices() {
    Piece p{"two voices", {{0, 3, 4}, {4320, 4, 4}}, {}, OffStyle::VelocityZeroFirst};
    const int upper[] = {67, 69, 71, 72, 71, 69, 67, 66};
    const int lower[] = {43, 45, 47, 48, 50, 45};
    long bar = 0;
    int u = 0;
    for (int b = 0; b < 6; ++b) {
        const long length = b < 3 ? 1440 : 1920;
        const long overlap = b < 5 ? 240 : 0;  // the last bass note ends with the piece
        p.notes.push_back({bar, bar + length + overlap, lower[b]});
        for (long beat = bar; beat < bar + length; beat += 480) p.notes.push_back({beat, beat + 480, upper[u++ % 8]});
        bar += length;
    }
    std::stable_sort(p.notes.begin(), p.notes.end(), [](const Note& a, const Note& b) { return a.start < b.start; });
    return p;
}

// Two voices that start together on every beat and end apart: a staccato eighth, written
// first, over a held quarter; 4/4, a bar of 2/4, then 4/4.
inline Piece staccatoOverHeldNotes() {
    Piece p{"staccato over held notes", {{0, 4, 4}, {3840, 2, 4}, {4800, 4, 4}}, {}, OffStyle::VelocityZeroFirst};
    const int upper[] = {72, 71, 69, 67};
    const int lower[] = {48, 50, 52, 53, 55};
    for (long tick = 0, i = 0; tick < 8640; tick += 480, ++i) {
        p.notes.push_back({tick, tick + 240, upper[i % 4]});
        p.notes.push_back({tick, tick + 480, lower[i % 5]});
    }
    return p;
}

// Played rather than engraved: notes a little longer than a quarter with short gaps between,
// lengths no note value fits exactly; 4/4, then 3/4 from the eighth bar.
inline Piece playedLine() {
    Piece p{"played line", {{0, 4, 4}, {13440, 3, 4}}, {}, OffStyle::VelocityZeroFirst};
    const int pitches[] = {60, 62, 64, 65, 67, 65, 64, 62};
    for (long tick = 0, i = 0; tick < 20160; tick += 600, ++i) p.notes.push_back({tick, tick + 500 + (i % 3) * 7, pitches[i % 8]});
    p.notes.back().end = 20640;  // the last note fills the last bar
    return p;
}

// Chords rolled as engraving programs play an arpeggio sign: the notes of each chord start a
// few ticks apart, lowest first, and all sound to the chord's end, the next chord following
// at once; half notes in 4/4, then dotted halves in 3/4 from the fifth bar.
inline Piece rolledChords() {
    Piece p{"rolled chords", {{0, 4, 4}, {7680, 3, 4}}, {}, OffStyle::VelocityZeroFirst};
    const int roots[] = {48, 53, 55, 48, 45, 50, 55, 48, 53, 48};
    const long roll[] = {0, 18, 38, 57};
    const int intervals[] = {0, 7, 12, 16};
    long tick = 0;
    for (int i = 0; i < 10; ++i) {
        const long length = i < 8 ? 960 : 1440;
        for (int n = 0; n < 4; ++n) p.notes.push_back({tick + roll[n], tick + length, roots[i] + intervals[n]});
        tick += length;
    }
    return p;
}

inline std::vector<Piece> allPieces() {
    return {legatoLine(), chordsSplitByNoteOffs(), twoVoices(), staccatoOverHeldNotes(), playedLine(), rolledChords()};
}

} // namespace quarvel::test::realistic
