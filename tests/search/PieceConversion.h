#pragma once
// A realistic piece goes the way the program takes a MIDI file: written to disk, read,
// and its note track converted by the normal engine onto the piece's instrument.
#include <gtest/gtest.h>

#include <fstream>

#include <wx/filename.h>

#include "SearchFixtures.h"
#include "music/MIDIFile.h"
#include "tabview/TablatureDocument.h"
#include "tests/music/RealisticMidi.h"
#include "tests/support/TrackConversion.h"

namespace quarvel::test {

inline void convertPiece(const realistic::Piece& piece, TablatureDocument& tab) {
    const wxString path = wxFileName::CreateTempFileName("quarvel-realistic");
    {
        const Bytes bytes = piece.file();
        std::ofstream(path.ToStdString(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                    static_cast<std::streamsize>(bytes.size()));
    }
    MIDIFile midi;
    ASSERT_TRUE(midi.open(path));
    ASSERT_TRUE(midi.parse());
    wxRemoveFile(path);
    ASSERT_EQ(midi.getNumTracksRead(), 2);
    MIDITrack track = midi.getTrack(1);
    ASSERT_EQ(track.getNumNotes(), static_cast<int>(piece.notes.size()));

    tab.setInstrument(makeGuitar(piece.strings, 22).get());
    ASSERT_TRUE(convertTrack(midi, track, tab, 11, 40, 40).finished);
}

} // namespace quarvel::test
