#pragma once
// Small tabs for the layout, PDF and image tests. Ticks use 480 per quarter note.
#include <algorithm>
#include <vector>

#include "tabview/TablatureDocument.h"

namespace quarvel::test {

constexpr int kTicksPerQuarter = 480;
constexpr long kQuarter = kTicksPerQuarter;
constexpr long kWhole = 4 * kQuarter;

// One note to place: string (0 lowest), fret, start and end tick.
struct PlacedNote {
    int string;
    int fret;
    long start;
    long end;
    bool converted = false;
    bool impossible = false;
};

inline float lengthOf(long start, long end) { return float(end - start) / float(4 * kTicksPerQuarter); }

// A six-string tab with time division 480 and a 4/4 map, no tempo map.
inline void prepare(TablatureDocument& doc) {
    doc.setTimeDivision(kTicksPerQuarter);
    TimeSignature four;
    doc.setTimeSigMap(1, &four);
}

inline void addSingle(TablatureDocument& doc, const PlacedNote& n) {
    doc.addNote(n.string, n.fret, lengthOf(n.start, n.end), n.converted, 100, n.start, n.end, n.impossible);
}

inline void addChord(TablatureDocument& doc, const std::vector<PlacedNote>& notes) {
    doc.beginChord();
    for (const PlacedNote& n : notes) {
        doc.addNote(n.string, n.fret, lengthOf(n.start, n.end), n.converted, 100, n.start, n.end, n.impossible);
    }
    doc.endChord();
}

// Sounding pitches together from start to end on the standard guitar (open 40 45 50 55 59 64),
// each on the highest string that is free and reaches it.
inline void addPitches(TablatureDocument& doc, std::vector<int> pitches, long start, long end) {
    static const int kOpen[] = {40, 45, 50, 55, 59, 64};
    std::sort(pitches.rbegin(), pitches.rend());
    std::vector<PlacedNote> notes;
    bool used[6] = {};
    for (int pitch : pitches) {
        int string = 5;
        while (string > 0 && (used[string] || pitch < kOpen[string] || pitch - kOpen[string] > 22)) --string;
        used[string] = true;
        notes.push_back({string, pitch - kOpen[string], start, end});
    }
    addChord(doc, notes);
}

// count notes of the same length one after another from tick start, on string 3 fret 2.
inline long addRun(TablatureDocument& doc, int count, long ticksEach, long start = 0) {
    for (int i = 0; i < count; ++i) {
        addSingle(doc, {3, 2, start, start + ticksEach});
        start += ticksEach;
    }
    return start;
}

// Bars that alternate ordinary notes with runs of very high triplet eighths and
// thirty-seconds on the top string's last frets (written up to D7, far above the staff):
// their stems, ledger lines and triplet marks move systems down.
inline void fillHighTune(TablatureDocument& doc, int bars) {
    prepare(doc);
    const int top = doc.getNumStrings() - 1;
    long tick = 0;
    for (int bar = 0; bar < bars; ++bar) {
        if (bar % 2 == 0) {
            for (int i = 0; i < 6; ++i, tick += 160) addSingle(doc, {top, 17 + i, tick, tick + 160});
            for (int i = 0; i < 8; ++i, tick += 60) addSingle(doc, {top, 22 - i % 3, tick, tick + 60});
            addSingle(doc, {top, 22, tick, tick + kQuarter});
            tick += kQuarter;
            continue;
        }
        tick = addRun(doc, 4, kQuarter, tick);
    }
}

// What a damaged file can hold: a time division of 1 and notes of `ticksEach` ticks, each
// drawn as a long chain of tied whole notes (100 notes of 4000 ticks take over 2000 pages).
inline void addLongNotes(TablatureDocument& doc, int count, long ticksEach) {
    doc.setTimeDivision(1);
    TimeSignature four;
    doc.setTimeSigMap(1, &four);
    long start = 0;
    for (int i = 0; i < count; ++i, start += ticksEach)
        doc.addNote(i % 6, i % 12, float(ticksEach) / 4.0f, false, 100, start, start + ticksEach, false);
}

// A full tab for the page layout: a prepared tab of the most columns a tab holds (or of
// `columns`), quarter notes, every fourth a three-note chord.
inline void addFullTabOfQuarters(TablatureDocument& doc, int columns = TablatureDocument::kMaxColumns) {
    prepare(doc);
    long tick = 0;
    for (int i = 0; i < columns; ++i) {
        if (i % 4 == 0) {
            addChord(doc, {{0, 3, tick, tick + kTicksPerQuarter}, {2, 2, tick, tick + kTicksPerQuarter},
                           {4, (i / 4) % 12, tick, tick + kTicksPerQuarter}});
        } else {
            addSingle(doc, {i % 6, (i * 5) % 15, tick, tick + kTicksPerQuarter});
        }
        tick += kTicksPerQuarter;
    }
}

// The largest .qvl a tab gives: the most columns, each with the most notes.
inline void addFullTabOfChords(TablatureDocument& doc) {
    doc.setTimeDivision(480);
    for (int c = 0; c < TablatureDocument::kMaxColumns; ++c) {
        doc.beginChord();
        for (int k = 0; k < TablatureDocument::kMaxNotesPerColumn; ++k)
            doc.addNote(k % 6, (c + k) % 23, 0.25f, k == 3, 90, c * 480L, c * 480L + 480, k == 9);
        doc.endChord();
    }
}

} // namespace quarvel::test
