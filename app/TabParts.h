#pragma once
// Deriving new tablatures from a tab's placed notes without converting again: isolating a
// range of notes and splitting a tab into parts of equal note counts. Placed notes are
// copied as they are (string, fret, length, flags).
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "music/TabNote.h"

class TablatureDocument;

namespace quarvel {

// Notes copied from a tab in column order, with one group value per note: the notes of
// one source column share a value, neighbouring columns carry different ones.
struct TabPart {
    std::vector<TabNote> notes;
    std::vector<std::uint8_t> groups;
};

// The notes with indexes first..last (counted over all columns, chord notes one by one).
// A range past the tab's end holds the notes the tab has.
TabPart collectPart(const TablatureDocument& source, int first, int last);

// Writes the part into target column by column: neighbouring notes of one group become one
// chord. Does not clear target first.
void rebuildPart(const TabPart& part, TablatureDocument& target);

// The note indexes an isolate works on. With byPercentage, start and end are percentages
// of the last note index (truncated toward zero); otherwise they are note indexes.
struct NoteRange {
    int first = 0;
    int last = -1;
    int size() const { return last - first + 1; }
};
NoteRange isolateRange(bool byPercentage, int start, int end, int numNotes);

// The track-name suffix of an isolated part: " (10%-20%)" as entered, or " (5-12)" with
// 1-based note numbers.
wxString isolateSuffix(bool byPercentage, int start, int end, const NoteRange& range);

// The track name of a part: the source's name and the suffix, the name shortened (between
// characters) where both together would be longer than a tablature file holds.
wxString partTrackName(const wxString& sourceName, const wxString& suffix);

// The range of part index (0-based) of a split of total notes into numParts parts of
// total / numParts notes each; the remainder belongs to no part.
NoteRange splitRange(int total, int numParts, int index);

// What a part in a new tab takes from its source, in this order: title, lyrics, time
// division, file name, track number, transposition (and what its columns contain),
// instrument name, tuning name, tempo and time-signature maps.
void copyPartIdentity(const TablatureDocument& source, TablatureDocument& target);

} // namespace quarvel
