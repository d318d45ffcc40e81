// Converts every track of the MIDI files named on the command line with the normal engine,
// onto a standard guitar with the default options, as the program's open command does, and
// reports per track: notes, outcome, impossible and octave-moved notes, notes outside the
// guitar's range, time, and the bars of the music against the bars of the Power Tab export.
// With an output folder it also writes each converted track as PDF and .ptb there; with a
// tab folder, each converted tab as .qvl (for bench/PtbAudit and the like).
// Usage: convert_tracks [-o OUTDIR] [-t TABDIR] FILE.mid...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/init.h>

#include "music/Instrument.h"
#include "music/MIDIFile.h"
#include "music/MeterRuns.h"
#include "music/MomentPlace.h"
#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabExportBuilder.h"
#include "powertab/Score.h"
#include "tabview/PageLayout.h"
#include "tabview/PdfExport.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TablatureDocument.h"
#include "tests/support/TrackConversion.h"

namespace {

// Bars of the music from tick 0 to the end of the track's last note.
long long musicBars(const MIDIFile& midi, const MIDITrack& track) {
    long start = 0, end = 0;
    for (int i = 0; i < track.getNumNotes(); ++i) {
        start = std::max(start, track.getNotes()[i].startTick);
        end = std::max(end, track.getNotes()[i].endTick);
    }
    const int quarter = std::max(midi.getTimeDivision(), 1);
    const quarvel::MeterRuns bars(midi.getTimeSigMap(), static_cast<size_t>(std::max(midi.getNumTimeSigChanges(), 1)),
                                  quarter);
    return bars.barsOfMusic(quarvel::unitsAtTick(start, quarter), quarvel::unitsAtTick(end, quarter));
}

// Bar lines the tab draws, laid out as one endless system.
int drawnBars(const TablatureDocument& tab) {
    quarvel::RecordingCanvas canvas;
    int height = 0;
    quarvel::renderBetweenCoords(canvas, tab, 0, 1 << 30, RENDER_SCREEN, 1 << 30, 0, height);
    int bars = 0;
    int lastX = -1;
    const auto lines = canvas.lines();
    const int tabHeight = 10 * tab.getNumStrings() - 10;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        // The staff part of a bar line, then its tablature part at the same x; the notes of a
        // chord draw theirs again at one x.
        const auto& staff = lines[i];
        const auto& tabPart = lines[i + 1];
        const bool vertical = staff.pen == quarvel::PenRole::Black && staff.x == staff.x2 && tabPart.x == staff.x &&
                              tabPart.x2 == staff.x && staff.y2 - staff.y == 32 && tabPart.y2 - tabPart.y == tabHeight;
        if (vertical && staff.x > lastX) {
            ++bars;
            lastX = staff.x;
        }
    }
    return bars;
}

} // namespace

int main(int argc, char** argv) {
    wxInitializer initializer;
    if (!initializer.IsOk()) return 2;
    std::string outDir;
    std::string tabDir;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc)
            outDir = argv[++i];
        else if (arg == "-t" && i + 1 < argc)
            tabDir = argv[++i];
        else
            files.push_back(arg);
    }
    std::printf("%-40s %5s %6s %-12s %5s %5s %6s %8s %5s %5s %5s\n", "file", "track", "notes", "outcome", "impos", "moved",
                "outrng", "seconds", "bars", "ptb", "drawn");
    for (const std::string& path : files) {
        MIDIFile midi;
        if (!midi.open(wxString::FromUTF8(path)) || !midi.parse()) {
            std::printf("%-40s cannot be read\n", path.c_str());
            continue;
        }
        const std::string base = wxFileName(wxString::FromUTF8(path)).GetName().ToStdString();
        for (int t = 0; t < midi.getNumTracksRead(); ++t) {
            MIDITrack track = midi.getTrack(static_cast<unsigned>(t));
            if (track.getNumNotes() == 0) continue;
            TablatureDocument tab;  // the default instrument: six strings, 22 frets, E A D G B E
            tab.setTitle(wxString::FromUTF8(base));
            tab.setTrackName(track.getTrackName());
            int outside = 0;
            for (int i = 0; i < track.getNumNotes(); ++i) {
                const int pitch = track.getNotes()[i].pitch;
                if (pitch < 40 || pitch > 64 + 22) ++outside;
            }
            const auto start = std::chrono::steady_clock::now();
            const GAErrorCode code = quarvel::test::convertTrack(midi, track, tab, 1).code;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

            int impossible = 0, moved = 0;
            for (int c = 0; c < tab.getNumEntities(); ++c) {
                const TabEntity& column = tab.getTabEntities()[c];
                for (int k = 0; k < column.getNumNotes(); ++k) {
                    impossible += column.notes[k].impossible ? 1 : 0;
                    moved += column.notes[k].converted ? 1 : 0;
                }
            }
            const char* word = code == GA_SUCCESS ? "converted" : code == GA_ERROR_OUT_OF_RANGE ? "out-of-range" : "error";
            size_t exportedBars = 0;
            if (code == GA_SUCCESS && tab.getNumEntities() > 0) {
                const auto input = quarvel::PowerTabExportBuilder::FromTablature(tab);
                if (const auto document = quarvel::PowerTabExportBuilder::Build(input))
                    exportedBars = document->GetGuitar2Score()->GetSystemCount();
                if (!tabDir.empty())
                    tab.saveToFile(wxString::FromUTF8(tabDir + "/" + base + "-t" + std::to_string(t) + ".qvl"));
                if (!outDir.empty()) {
                    const std::string stem = outDir + "/" + base + "-t" + std::to_string(t);
                    quarvel::PowerTabExportBuilder::Export(input, wxString::FromUTF8(stem + ".ptb"));
                    quarvel::exportTabToPdf(tab, wxString::FromUTF8(stem + ".pdf"));
                }
            }
            const int drawn = code == GA_SUCCESS ? drawnBars(tab) : 0;
            std::printf("%-40s %5d %6d %-12s %5d %5d %6d %8.2f %5lld %5zu %5d\n", base.c_str(), t, track.getNumNotes(), word,
                        impossible, moved, outside, seconds, musicBars(midi, track), exportedBars, drawn);
            std::fflush(stdout);
        }
    }
    return 0;
}
