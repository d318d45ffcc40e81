/*
 * Derives new tabs from an existing tab's placed notes. A caller gets a note range from
 * isolateRange or splitRange and calls collectPart, which flattens the columns into one note list
 * and tags each note with a group bit. rebuildPart then turns runs of equal bits back into chords
 * in the target. isolateSuffix and partTrackName build the new track name, and copyPartIdentity
 * copies the source's metadata and tempo and time-signature maps.
 */
#include "app/TabParts.h"

#include "platform/Utf8Cut.h"
#include "platform/Utf8Text.h"
#include "tabview/QvlFile.h"
#include "tabview/TablatureDocument.h"

namespace quarvel {

TabPart collectPart(const TablatureDocument& source, int first, int last) {
    TabPart part;
    // An inverted range gives an empty part.
    if (last < first) return part;
    const TabEntity* columns = source.getTabEntities();
    int index = 0;
    std::uint8_t group = 0;
    // The group bit flips at each column that starts at or after first, so neighbouring columns
    // always differ. For example, with columns of 2, 3 and 1 notes, first 1 and last 4: note 1
    // gets group 0, notes 2 to 4 get group 1, and the loop stops at index 5.
    for (int c = 0; c < source.getNumEntities() && index <= last; ++c) {
        // The first whole column of the range starts a new group; a column cut by the
        // range's start keeps the group that the next column then changes.
        if (index >= first) group ^= 1;
        const TabEntity& column = columns[c];
        for (int n = 0; n < column.getNumNotes() && index <= last; ++n, ++index) {
            if (index < first) continue;
            part.notes.push_back(column.getNote(n));
            part.groups.push_back(group);
        }
    }
    return part;
}

void rebuildPart(const TabPart& part, TablatureDocument& target) {
    const int count = static_cast<int>(part.notes.size());
    for (int p = 0; p < count; ++p) {
        // Groups 0,1,1,0 give the calls endChord+add, then endChord+beginChord+add, then
        // beginChord+add, then endChord+add, and finally endChord. A chord that follows another
        // note closes the previous column first, and a lone note is closed off as its own column.
        const bool withPrevious = p > 0 && part.groups[p] == part.groups[p - 1];
        const bool withNext = p < count - 1 && part.groups[p] == part.groups[p + 1];
        if (withPrevious || withNext) {
            if (p > 0 && !withPrevious) target.endChord();
            target.beginChord();
        } else {
            target.endChord();
        }
        const TabNote& note = part.notes[p];
        target.addNote(note.stringNum, note.fretNum, note.length, note.converted, note.velocity, note.startTick,
                       note.endTick, note.impossible);
    }
    // Closes whatever column the last note left open.
    target.endChord();
}

NoteRange isolateRange(bool byPercentage, int start, int end, int numNotes) {
    NoteRange range;
    if (byPercentage) {
        // With 101 notes, start 10 and end 20, lastIndex is 100, so the range is 10..20.
        const long double lastIndex = numNotes - 1;
        range.first = static_cast<int>(lastIndex * (static_cast<long double>(start) / 100.0L));
        range.last = static_cast<int>(lastIndex * (static_cast<long double>(end) / 100.0L));
    } else {
        range.first = start;
        range.last = end;
    }
    return range;
}

wxString isolateSuffix(bool byPercentage, int start, int end, const NoteRange& range) {
    if (byPercentage) return wxString::Format(" (%i%%-%i%%)", start, end);
    return wxString::Format(" (%i-%i)", range.first + 1, range.last + 1);
}

wxString partTrackName(const wxString& sourceName, const wxString& suffix) {
    const std::size_t suffixBytes = utf8Bytes(suffix).size();
    // The suffix keeps its full bytes; only the source name is cut, to whatever byte room is left,
    // possibly none.
    const std::size_t room = QvlFile::kMaxTextBytes > suffixBytes ? QvlFile::kMaxTextBytes - suffixBytes : 0;
    return QvlFile::fittedText(cutToUtf8Bytes(sourceName, room) + suffix);
}

NoteRange splitRange(int total, int numParts, int index) {
    NoteRange range;
    if (numParts <= 0) return range;
    // A total of 10 split into 3 parts gives a size of 3, so the parts are 0..2, 3..5 and 6..8,
    // and note 9 belongs to no part. With numParts of zero or less, the default empty range
    // (0..-1) is returned.
    const int size = total / numParts;
    range.first = index * size;
    range.last = (index + 1) * size - 1;
    return range;
}

void copyPartIdentity(const TablatureDocument& source, TablatureDocument& target) {
    target.setTitle(source.getTitle());
    target.setLyrics(source.getLyrics());
    target.setTimeDivision(source.getTimeDivision());
    // Both documents must have a context, because each one is dereferenced without a check.
    const TablatureContext& from = *source.getContext();
    TablatureContext& to = *target.getContext();
    to.setFilename(from.getFilename());
    to.setTrackNum(from.getTrackNum());
    to.setTranspositionValue(from.getTranspositionValue());
    to.setContainedTransposition(from.getContainedTransposition());
    to.setInstrumentName(from.getInstrumentName());
    to.setTuningName(from.getTuningName());
    target.setTempoMap(source.getNumTempoChanges(), source.getTempoMap());
    target.setTimeSigMap(source.getNumTimeSigChanges(), source.getTimeSigMap());
}

} // namespace quarvel
