#pragma once
// A realistic piece goes the way the program takes a MIDI file: written to disk, read,
// and its note track converted by the normal engine onto the piece's instrument.
#include <gtest/gtest.h>

#include <fstream>

#include <wx/filename.h>

#include "SearchFixtures.h"
#include "music/MIDIFile.h"
#include "platform/RandomSource.h"
#include "search/BatchSearch.h"
#include "search/TablatureDocumentReport.h"
#include "tabview/TablatureDocument.h"
#include "tests/music/RealisticMidi.h"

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
    tab.setTimeDivision(midi.getTimeDivision());
    ConversionInput input;
    input.numNotes = track.getNumNotes();
    input.notes = track.getNotes();
    input.instrument = tab.getInstrument();
    input.timeDivision = midi.getTimeDivision();
    RandomSource random(11);
    TablatureDocumentReport report(tab);
    ConversionEngine engine(input, report, random);
    engine.setSearchSize(40, 40);
    ASSERT_TRUE(engine.run());
    ASSERT_TRUE(report.hasFinished());
    tab.setTempoMap(midi.getNumTempoChanges(), midi.getTempoMap());
    tab.setTimeSigMap(midi.getNumTimeSigChanges(), midi.getTimeSigMap());
}

} // namespace quarvel::test
