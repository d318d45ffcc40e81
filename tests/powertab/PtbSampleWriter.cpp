// Writes Power Tab files for the TuxGuitar cross-check: for each sample NAME.ptb, made by
// our export, and NAME.expected, what an importer must read from it, in the form that
// TuxGuitarCheck.java prints. Usage: ptb_sample_writer OUTDIR [FILE.mid ...]
//
// A MIDI file is converted the way the program does it: its first track with notes goes
// through the normal conversion onto a standard guitar (a test piece onto its own
// instrument), then the tab is exported; NAME.bars then holds the music's bars and
// NAME.onset where its last note starts (in whole notes).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>

#include <wx/filename.h>
#include <wx/init.h>

#include "PtbTestSupport.h"
#include "music/Instrument.h"
#include "music/MIDIFile.h"
#include "music/MeterRuns.h"
#include "music/MomentPlace.h"
#include "powertab/PowerTabDocument.h"
#include "tests/music/ExportEdgePieces.h"
#include "tests/music/RealisticMidi.h"
#include "tests/search/SearchFixtures.h"
#include "tests/support/TrackConversion.h"

using Builder = quarvel::PowerTabExportBuilder;

namespace {

// Whole notes a position lasts.
double lengthOf(const Position& position) {
    double length = 1.0 / position.GetDurationType();
    if (position.IsDotted())
        length *= 1.5;
    if (position.IsIrregularGroupingStart())
        length *= 2.0 / 3.0;
    return length;
}

// What the file must say, in the checker's words: TuxGuitar numbers strings from 1 at the
// highest. Our bars are systems (one bar per system). TuxGuitar's importer reads each bar
// line's meter into its own Power Tab model (TuxGuitarCheck compares those bar by bar with the
// music's bars for converted MIDI files), but it lays the song's measures out as 4/4 with the
// beats end to end, whatever meter the file gives; so for a tab in another meter the measure
// count it must find is the number of 4/4 bars the music fills; for a 4/4 tab both are the
// system count.
std::string expectedFacts(const PowerTabDocument& document) {
    const Score& score = *document.GetGuitar2Score();
    double total = 0.0;
    bool allCommonTime = true;
    for (size_t si = 0; si < score.GetSystemCount(); ++si) {
        System& system = *score.GetSystem(static_cast<wxUint32>(si));
        allCommonTime = allCommonTime && system.GetStartBarRef().GetTimeSignature2Ref().GetText(2) == wxT("4/4");
        const Staff& staff = *system.GetStaff(0);
        for (size_t p = 0; p < staff.GetPositionCount(0); ++p)
            total += lengthOf(*staff.GetPosition(0, static_cast<wxUint32>(p)));
    }
    std::ostringstream out;
    out << "bars " << (allCommonTime ? score.GetSystemCount() : static_cast<size_t>(std::ceil(total - 1e-6))) << "\n";
    out << "tempo " << score.GetTempoMarker(0)->GetBeatsPerMinute() << "\n";
    const Tuning& tuning = score.GetGuitar2(0)->GetTuning();
    out << "tuning";
    for (wxUint32 s = 0; s < tuning.GetStringCount(); ++s)
        out << ' ' << static_cast<int>(tuning.GetNote(s));
    out << "\n";
    for (size_t si = 0; si < score.GetSystemCount(); ++si) {
        const Staff& staff = *score.GetSystem(static_cast<wxUint32>(si))->GetStaff(0);
        for (size_t p = 0; p < staff.GetPositionCount(0); ++p) {
            const Position& position = *staff.GetPosition(0, static_cast<wxUint32>(p));
            out << "beat " << static_cast<int>(position.GetDurationType());
            if (position.IsDotted())
                out << '.';
            if (position.IsIrregularGroupingStart())
                out << "/3:2";
            if (position.IsRest())
                out << " rest";
            for (size_t n = 0; n < position.GetNoteCount(); ++n) {
                const Note& note = *position.GetNote(static_cast<wxUint32>(n));
                out << " n" << note.GetString() + 1 << ':' << static_cast<int>(note.GetFretNumber());
                if (note.IsTied())
                    out << '~';
            }
            out << "\n";
        }
    }
    return out.str();
}

// The notes of the document, moment by moment (the first piece of each, so ties and rests
// left out), must be the tab's notes: string counted from the top, same fret. Columns of one
// tick (a chord's notes beyond the tenth) are one moment; notes no string could play are not
// written, and a moment left without notes is a rest.
bool sameNotesAsTab(const PowerTabDocument& document, const Builder::Input& input) {
    std::vector<std::string> fromDocument;
    const Score& score = *document.GetGuitar2Score();
    for (size_t si = 0; si < score.GetSystemCount(); ++si) {
        const Staff& staff = *score.GetSystem(static_cast<wxUint32>(si))->GetStaff(0);
        for (size_t p = 0; p < staff.GetPositionCount(0); ++p) {
            const Position& position = *staff.GetPosition(0, static_cast<wxUint32>(p));
            if (position.IsRest() || position.GetNoteCount() == 0 || position.GetNote(0)->IsTied())
                continue;
            std::ostringstream column;
            for (size_t n = 0; n < position.GetNoteCount(); ++n)
                column << position.GetNote(static_cast<wxUint32>(n))->GetString() << '/'
                       << static_cast<int>(position.GetNote(static_cast<wxUint32>(n))->GetFretNumber()) << ' ';
            fromDocument.push_back(column.str());
        }
    }
    std::vector<std::string> fromTab;
    const int strings = static_cast<int>(input.openNotes.size());
    long lastStart = -1;
    for (const auto& notes : input.columns) {
        std::ostringstream column;
        for (const auto& note : notes)
            if (!note.impossible)
                column << strings - note.stringNum - 1 << '/' << note.fretNum << ' ';
        if (!fromTab.empty() && notes[0].startTick == lastStart)
            fromTab.back() += column.str();
        else
            fromTab.push_back(column.str());
        lastStart = notes[0].startTick;
    }
    fromTab.erase(std::remove(fromTab.begin(), fromTab.end(), std::string()), fromTab.end());
    if (fromDocument != fromTab)
        std::fprintf(stderr, "the exported notes differ from the tab's (%zu moments against %zu)\n",
                     fromDocument.size(), fromTab.size());
    return fromDocument == fromTab;
}

bool writeSample(const std::string& dir, const std::string& name, const Builder::Input& input) {
    const auto document = Builder::Build(input);
    if (!document || !sameNotesAsTab(*document, input) ||
        !Builder::Export(input, wxString::FromUTF8(dir + "/" + name + ".ptb")))
        return false;
    std::ofstream(dir + "/" + name + ".expected") << expectedFacts(*document);
    std::printf("wrote %s: %zu columns\n", name.c_str(), input.columns.size());
    return true;
}

// A bar's length in whole notes as a fraction in lowest terms, "3/4" or "10/1": how the
// checker compares the music's bars with the file's, whose meter may be another of the
// same length (40/4 is written as 20/2).
std::string barLength(long numerator, long denominator) {
    const long divisor = std::gcd(numerator, denominator);
    return std::to_string(numerator / divisor) + "/" + std::to_string(denominator / divisor);
}

// The bars of the music: meters from the file's map, bars from tick 0 to the end of the
// converted track's last note, one "bar L" line each with its length L.
std::string musicBars(const MIDIFile& midi, const MIDITrack& track) {
    long start = 0, end = 0;
    for (int i = 0; i < track.getNumNotes(); ++i) {
        start = std::max(start, track.getNotes()[i].startTick);
        end = std::max(end, track.getNotes()[i].endTick);
    }
    const TimeSignature* map = midi.getTimeSigMap();
    const int quarter = std::max(midi.getTimeDivision(), 1);
    const quarvel::MeterRuns bars(map, static_cast<size_t>(std::max(midi.getNumTimeSigChanges(), 1)), quarter);
    std::ostringstream out;
    for (long long b = 0; b < bars.barsOfMusic(quarvel::unitsAtTick(start, quarter), quarvel::unitsAtTick(end, quarter)); ++b) {
        const TimeSignature& meter = map[bars.bar(b).meter];
        out << "bar " << barLength(meter.numerator, meter.denominator) << "\n";
    }
    return out.str();
}

// Where the last note that the export writes starts, in whole notes from the beginning: the
// last column with a note that a string could play.
double lastOnset(const TablatureDocument& tab) {
    for (int c = tab.getNumEntities() - 1; c >= 0; --c) {
        const TabEntity& column = tab.getTabEntities()[c];
        for (int k = 0; k < column.getNumNotes(); ++k)
            if (!column.notes[k].impossible)
                return column.notes[k].startTick / (4.0 * tab.getTimeDivision());
    }
    return 0.0;
}

bool convertMidi(const std::string& path, TablatureDocument& tab, std::string& bars) {
    MIDIFile midi;
    if (!midi.open(wxString::FromUTF8(path)) || !midi.parse())
        return false;
    for (int t = 0; t < midi.getNumTracksRead(); ++t) {
        MIDITrack track = midi.getTrack(static_cast<unsigned>(t));
        if (track.getNumNotes() == 0)
            continue;
        // A search big enough for a playable result, quick enough for a test.
        if (!quarvel::test::convertTrack(midi, track, tab, 7, 40, 60).finished)
            return false;
        tab.setTitle(wxFileName(wxString::FromUTF8(path)).GetName());
        bars = musicBars(midi, track);
        return tab.getNumEntities() > 0;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    wxInitializer initializer;
    if (argc < 2 || !initializer.IsOk())
        return 2;
    const std::string dir = argv[1];
    bool ok = true;

    {
        TablatureDocument tab;
        ptbtest::fillGoldenTab(tab);
        ok = writeSample(dir, "golden", Builder::FromTablature(tab)) && ok;
    }
    {
        // A four-string bass in 3/4 at 96 BPM, with rests, dotted notes and a chord.
        Builder::Input input = ptbtest::standardInput();
        input.instrumentName = wxT("Bass (4 strings)");
        input.tuningName = wxT("Standard bass tuning - EADG");
        input.openNotes = {28, 33, 38, 43};
        input.timeSignatures = {{3, 4, 0}};
        input.firstTempoBpm = 96.0f;
        input.columns.push_back({{0, 0, 0.375f, 0, 720}});
        input.columns.push_back({{1, 2, 0.125f, 720, 960}});
        input.columns.push_back({{3, 5, 0.25f, 1440, 1920}});
        input.columns.push_back({{2, 7, 0.5f, 1920, 2880}, {3, 9, 0.5f, 1920, 2880}});
        input.columns.push_back({{0, 12, 0.0625f, 2880, 3000}});
        input.columns.push_back({{0, 15, 0.1875f, 3000, 3360}});
        ok = writeSample(dir, "bass34", input) && ok;
    }
    // MIDI files written as engraving programs write them (legato lines, chords split by
    // note-offs, overlapping voices, meter changes) and the edge pieces of the export, each
    // with the open notes of the instrument it is converted onto (none: a standard guitar).
    std::vector<std::pair<std::string, std::vector<int>>> midis;
    for (int i = 2; i < argc; ++i)
        midis.push_back({argv[i], {}});
    std::vector<quarvel::test::realistic::Piece> pieces = quarvel::test::realistic::allPieces();
    for (const auto& piece : quarvel::test::realistic::exportEdgePieces())
        pieces.push_back(piece);
    for (const auto& piece : pieces) {
        std::string name = piece.name;
        std::replace(name.begin(), name.end(), ' ', '-');
        const std::string path = dir + "/" + name + ".mid";
        const auto bytes = piece.file();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        midis.push_back({path, piece.strings});
    }
    for (const auto& [path, strings] : midis) {
        TablatureDocument tab;
        if (!strings.empty())
            tab.setInstrument(quarvel::test::makeGuitar(strings, 22).get());
        std::string bars;
        if (!convertMidi(path, tab, bars)) {
            std::fprintf(stderr, "cannot convert %s\n", path.c_str());
            ok = false;
            continue;
        }
        const std::string name = "midi-" + wxFileName(wxString::FromUTF8(path)).GetName().ToStdString();
        ok = writeSample(dir, name, Builder::FromTablature(tab)) && ok;
        std::ofstream(dir + "/" + name + ".bars") << bars;
        std::ofstream onset(dir + "/" + name + ".onset");
        onset.precision(17);
        onset << lastOnset(tab) << "\n";
    }
    return ok ? 0 : 1;
}
