#include "app/ConversionNotes.h"

#include <algorithm>

#include "music/Instrument.h"
#include "music/TabEntity.h"

namespace quarvel {

namespace {
// Worked out wide enough for any fret and transposition an int holds, then kept inside
// the MIDI range.
std::uint8_t midiPitch(long long pitch) { return static_cast<std::uint8_t>(std::clamp(pitch, 0LL, 127LL)); }
} // namespace

std::vector<MIDINote> notesFromColumns(const TabEntity* columns, int numColumns, const Instrument& instrument) {
    std::vector<MIDINote> notes;
    std::uint8_t group = 0;
    for (int c = 0; c < numColumns; ++c) {
        const TabEntity& column = columns[c];
        const std::size_t before = notes.size();
        for (int n = 0; n < column.getNumNotes(); ++n) {
            const TabNote& placed = column.notes[n];
            if (!placed.impossible && (placed.stringNum < 0 || placed.stringNum >= instrument.getNumStrings()))
                continue;
            MIDINote note;
            note.converted = placed.converted;
            note.velocity = static_cast<std::int32_t>(placed.velocity);
            note.startTick = placed.startTick;
            note.endTick = placed.endTick;
            if (placed.impossible) {
                // Its string and fret are a placeholder, not a pitch.
                note.pitchUnknown = true;
                note.pitch = placed.stringNum > 0 ? 127 : 0;
            } else {
                note.pitch = midiPitch(static_cast<long long>(instrument.getIndividualTuning(placed.stringNum)) +
                                       placed.fretNum);
            }
            note.chordGroup = group;
            notes.push_back(note);
        }
        // An empty column separates nothing: the columns around it must not form one chord.
        if (notes.size() != before) group ^= 1;
    }
    return notes;
}

void shiftPitches(MIDINote* notes, int count, long semitones) {
    if (semitones == 0) return;
    // Beyond a full MIDI range every pitch ends at the same edge; the bound keeps the sum
    // from overflowing.
    const long amount = std::clamp(semitones, -256L, 256L);
    for (int i = 0; i < count; ++i)
        if (!notes[i].pitchUnknown) notes[i].pitch = midiPitch(notes[i].pitch + amount);
}

} // namespace quarvel
