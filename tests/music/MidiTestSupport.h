#pragma once
// Opening built files and checking what every successful read must give.
#include <gtest/gtest.h>

#include "music/MIDIFile.h"
#include "tests/music/SmfBuilder.h"

namespace quarvel::test {

// Opens bytes written to a temporary file and parses them; returns parse()'s result.
inline bool parseBytes(MIDIFile& midi, const Bytes& bytes, const std::string& name = "test.mid") {
    if (!midi.open(writeTempFile(bytes, name))) {
        ADD_FAILURE() << "could not open the written file";
        return false;
    }
    return midi.parse();
}

// Every note of a read file ends, no earlier than it starts and no later than its track.
inline void expectNotesClosed(const MIDIFile& midi) {
    for (int t = 0; t < midi.getNumTracksRead(); ++t) {
        const MIDITrack track = midi.getTrack(static_cast<unsigned>(t));
        for (int i = 0; i < track.getNumNotes(); ++i) {
            const MIDINote& note = track.getNotes()[i];
            ASSERT_GE(note.endTick, note.startTick) << "track " << t << " note " << i;
            ASSERT_LE(note.endTick, track.getLength()) << "track " << t << " note " << i;
        }
    }
}

} // namespace quarvel::test
