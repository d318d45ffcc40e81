// The MIDI Analyzer and its viewers in the layout test, the analyzer on a three-track file.
#include <fstream>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "analyzer/HexAndTextViewFrm.h"
#include "analyzer/LyricsScreenEmbeddedFrm.h"
#include "analyzer/MIDI_AnalyzerFrm.h"
#include "analyzer/MIDI_Analyzer_NotesFrm.h"
#include "analyzer/TextViewFrm.h"
#include "music/MIDINote.h"
#include "tests/analyzer/AnalyzerFiles.h"
#include "tests/dialogs/LayoutCases.h"
#include "tests/support/TestPaths.h"

namespace {
// Writes the three-track bytes on each call, always to the same path, because the directory is
// made once and kept in a static. It returns that path for the analyzer to open.
wxString analyzedFile() {
    static const std::string path = quarvel::test::makeTempDir() + "/layout.mid";
    const quarvel::test::Bytes bytes = quarvel::test::threeTrackFile();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return wxString::FromUTF8(path.c_str());
}
// 300 default-constructed notes in a static, so the pointer handed to the notes viewer stays valid
// after the factory lambda returns.
const std::vector<MIDINote>& someNotes() {
    static const std::vector<MIDINote> notes(300);
    return notes;
}
} // namespace

// Each case pairs a name with a factory that builds the dialog with no parent. The layout test
// checks each dialog and then destroys it.
QUARVEL_LAYOUT_CASE(MidiAnalyzer, "MIDI_AnalyzerFrm", [] { return new MIDI_AnalyzerFrm(nullptr, analyzedFile()); });
// The count passed matches the 300 elements of someNotes.
QUARVEL_LAYOUT_CASE(AnalyzerNotes, "MIDI_Analyzer_NotesFrm", [] { return new MIDI_Analyzer_NotesFrm(nullptr, someNotes().data(), 300); });
QUARVEL_LAYOUT_CASE(AnalyzerLyrics, "LyricsScreenEmbeddedFrm", [] { return new LyricsScreenEmbeddedFrm(nullptr, "Row\r\nyour boat"); });
QUARVEL_LAYOUT_CASE(AnalyzerText, "TextViewFrm", [] { return new TextViewFrm(nullptr, "Made for tests"); });
QUARVEL_LAYOUT_CASE(AnalyzerProprietary, "HexAndTextViewFrm", [] { return new HexAndTextViewFrm(nullptr, "a.mid", "AB"); });
