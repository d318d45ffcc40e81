#pragma once
#include "music/TabNote.h"

// One tablature column: up to kMaxNotes notes that sound together, in the order they
// were added. Only the first numNotes entries count.
class TabEntity {
public:
    static constexpr int kMaxNotes = 10;

    // Stores the note after the last one; a full column refuses it and returns false.
    bool addNote(TabNote note) {
        if (numNotes < 0 || numNotes >= kMaxNotes) return false;
        notes[numNotes++] = note;
        return true;
    }
    void clear() { numNotes = 0; }
    int getNumNotes() const { return numNotes; }
    bool isFull() const { return numNotes >= kMaxNotes; }
    // A copy of note index (below getNumNotes()); an index outside the column gives an
    // empty note.
    TabNote getNote(int index) const {
        if (index < 0 || index >= kMaxNotes) return TabNote();
        return notes[index];
    }
    // Shifts the start and end ticks of the column's notes back by offset.
    void normaliseTimes(long offset) {
        for (int i = 0; i < numNotes && i < kMaxNotes; ++i) {
            notes[i].startTick -= offset;
            notes[i].endTick -= offset;
        }
    }

    int numNotes = 0;
    TabNote notes[kMaxNotes];
};
