// Converts tracks of real MIDI files with the normal engine, as the program's open command
// does, and lays each converted track out as the program shows it: one endless system,
// windows 980, 1024 and 1920 pixels wide, and paper. Reports per track the bar lines of each
// layout (they should all be the endless one's), the full bars of the music and the layouts
// whose notes and rests are not the endless page's; on the endless page the moments (notes
// starting on one tick, a sixty-fourth or more before the end of their bar) whose fret
// numbers stand in a bar before the music's (early) or after it (late), the ties drawn and
// those from a piece drawn as a thirty-second or shorter (where slivers show); the systems
// whose staff ink runs into the tablature lines, the sharps that stand on or left of the
// staff's start or over what comes before them, and the calls whose ink stands right of the
// staff's end (all measured with real ink in the installed music font); the bars of the
// endless page and of paper whose drawn values do not add up to their meter (a last bar may
// end short). At the end: the layouts' time, each the least of three runs (the first layout of
// a tab apart: it makes the page's rhythm, which the tab's layouts share), and the time of
// making the rhythms alone.
// Arguments are files, each optionally with ":TRACK"; "--bass" converts the files after it
// onto a four-string bass (E1 A1 D2 G2), "--guitar" onto a standard guitar again (the
// default). With "-o OUTDIR" each converted track is also written there as PDF.
// Usage: page_bars [-o OUTDIR] [--bass|--guitar] FILE.mid[:TRACK]...
#include <algorithm>
#include <climits>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/init.h>

#include "bench/BenchTiming.h"
#include "music/Instrument.h"
#include "music/MIDIFile.h"
#include "tabview/MusicFontProbe.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/PageRhythm.h"
#include "tabview/PdfExport.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TablatureDocument.h"
#include "tabview/TextWidth.h"
#include "tests/tabview/PageReading.h"
#include "tests/support/TrackConversion.h"

namespace {

struct Measure {
    int bars = 0;
    int systems = 0;
    int staffInTab = 0;  // systems
    int sharps = 0;
    int crowdedSharps = 0;
    int pastEnd = 0;  // calls with ink right of the staff's end
    int early = 0;    // moments begun in a bar before the music's
    int late = 0;     // moments begun in a bar after the music's
    int ties = 0;
    int shortTies = 0;  // ties from a piece drawn as a thirty-second or shorter
    std::string values;  // the glyphs of the notes and rests, left to right
    int notMeter = 0;    // bars whose drawn values are not their meter
};

double planSeconds = 0.0;         // the page's rhythm of each tab, made alone (least of three)
double firstLayoutSeconds = 0.0;  // the first layout of each tab
double layoutSeconds = 0.0;       // the others, each the least of three runs
int layouts = 0;

// Moments far enough from their bar's end that a reader places them in it.
void countMoments(const TablatureDocument& tab, const std::vector<quarvel::test::SystemCalls>& systems, Measure& m) {
    const double sixtyFourth = quarvel::NoteValues::ticksPerQuarter(tab.getTimeDivision()) / 16.0;
    for (const quarvel::test::MomentOnPage& moment : quarvel::test::momentsOnPage(tab, systems)) {
        if (moment.toBarEnd < sixtyFourth || moment.pageBar < 0) continue;
        m.early += moment.pageBar < moment.musicBar ? 1 : 0;
        m.late += moment.pageBar > moment.musicBar ? 1 : 0;
    }
    using Kind = quarvel::RecordingCanvas::Kind;
    for (const quarvel::test::SystemCalls& system : systems) {
        std::set<int> shortest;  // columns of pieces drawn with the thirty-second's glyph
        for (const quarvel::RecordingCanvas::Call& c : system.staff)
            if (c.kind == Kind::Glyph && c.letter == 'r') shortest.insert(c.x);
        for (const quarvel::RecordingCanvas::Call& c : system.staff) {
            if (c.kind != Kind::Glyph || c.letter != quarvel::NoteValues::kTieGlyph) continue;
            ++m.ties;
            // The tie stands 10 right of its piece, further by heads right of a chord's stem.
            const auto piece = shortest.lower_bound(c.x - 24);
            m.shortTies += piece != shortest.end() && *piece <= c.x - 10 ? 1 : 0;
        }
    }
}

// Bars of the music that its last note fills, each note cut where the next column starts.
long long fullMusicBars(const TablatureDocument& tab) {
    long end = 0;
    const std::vector<long> cuts = tab.getColumnCutTicks();
    for (int c = 0; c < tab.getNumEntities(); ++c) {
        const TabEntity column =
            quarvel::NoteValues::drawnColumn(tab.getTabEntities()[c], cuts[static_cast<size_t>(c)]);
        for (int k = 0; k < std::min(column.getNumNotes(), TabEntity::kMaxNotes); ++k)
            end = std::max(end, column.notes[k].endTick);
    }
    return quarvel::test::MusicBars(tab).barsFilledBy(end);
}

Measure measure(const TablatureDocument& tab, RenderingMode mode, int width, bool ink) {
    quarvel::RecordingCanvas canvas;
    int height = 0;
    const auto layOut = [&] {
        canvas.clear();
        quarvel::renderBetweenCoords(canvas, tab, 0, INT_MAX, mode, width, 0, height);
    };
    if (width == quarvel::test::kEndless) {
        firstLayoutSeconds += quarvel::bench::bestSeconds(1, layOut);
    } else {
        layoutSeconds += quarvel::bench::bestSeconds(3, layOut);
        ++layouts;
    }
    const std::vector<quarvel::test::SystemCalls> systems = quarvel::test::bySystem(canvas);
    Measure m;
    m.notMeter = quarvel::test::barsNotTheirMeter(quarvel::test::drawnBars(systems));
    m.bars = static_cast<int>(quarvel::test::barLines(systems).size());
    m.systems = static_cast<int>(systems.size());
    for (const quarvel::test::SystemCalls& system : systems) {
        std::vector<std::pair<int, char>> glyphs;  // left to right; a chord's notes are drawn one by one
        for (const quarvel::RecordingCanvas::Call& c : system.staff)
            if (c.kind == quarvel::RecordingCanvas::Kind::Glyph && c.font == quarvel::FontRole::Note)
                glyphs.push_back({c.x, static_cast<char>(c.letter)});
        std::stable_sort(glyphs.begin(), glyphs.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& glyph : glyphs) m.values.push_back(glyph.second);
    }
    if (width == quarvel::test::kEndless) countMoments(tab, systems, m);
    if (!ink) return m;
    const wxString family = quarvel::installedMusicFamily();
    for (const quarvel::test::SystemCalls& system : systems) {
        m.staffInTab += quarvel::test::staffRunsIntoTab(system, family) ? 1 : 0;
        m.crowdedSharps += quarvel::test::crowdedSharps(system, family, &m.sharps);
        m.pastEnd += quarvel::test::inkPastStaffEnd(system, family, width);
    }
    return m;
}

} // namespace

int main(int argc, char** argv) {
    wxInitializer initializer;
    if (!initializer.IsOk()) return 2;
    {
        // The fonts are loaded before any tab's first layout is timed, as the program's
        // window has loaded them before it shows a tab. (No text a tab shows is measured.)
        quarvel::PageTextWidth widthOf;
        widthOf(quarvel::FontRole::Title, "Fonts loaded");
        widthOf(quarvel::FontRole::Header, "Fonts loaded");
    }
    std::string outDir;
    bool bass = false;
    std::printf("%-36s %5s %6s %6s | %5s %5s %5s %5s %5s %5s %5s | %5s %5s | %5s %5s %5s %5s | %6s %6s | %6s %6s %6s | %6s %6s\n",
                "file", "track", "inst", "notes", "music", "endls", "w980", "w1024", "w1920", "print", "vals", "nmE",
                "nmP", "early",
                "late", "ties", "tie32",
                "inTabP", "inTab9", "sharps", "crowdP", "crowd9", "pastP", "past9");
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc) {
            outDir = argv[++i];
            continue;
        }
        if (arg == "--bass" || arg == "--guitar") {
            bass = arg == "--bass";
            continue;
        }
        std::string path = arg;
        int only = -1;
        const size_t colon = arg.rfind(':');
        if (colon != std::string::npos && colon + 1 < arg.size() && arg.find('/', colon) == std::string::npos) {
            path = arg.substr(0, colon);
            only = std::stoi(arg.substr(colon + 1));
        }
        MIDIFile midi;
        if (!midi.open(wxString::FromUTF8(path)) || !midi.parse()) {
            std::printf("%-36s cannot be read\n", path.c_str());
            continue;
        }
        const std::string base = wxFileName(wxString::FromUTF8(path)).GetName().ToStdString();
        for (int t = 0; t < midi.getNumTracksRead(); ++t) {
            if (only >= 0 && t != only) continue;
            MIDITrack track = midi.getTrack(static_cast<unsigned>(t));
            if (track.getNumNotes() == 0) continue;
            TablatureDocument tab;  // the default instrument: six strings, 22 frets, E A D G B E
            if (bass) {
                Guitar instrument(4, 20);
                instrument.setTuning(28, 33, 38, 43);
                tab.setInstrument(&instrument);
                tab.setInstrumentName("Bass (4 strings)");
                tab.setTuningName("Standard - EADG");
            }
            tab.setTitle(wxString::FromUTF8(base));
            tab.setTrackName(track.getTrackName());
            if (!quarvel::test::convertTrack(midi, track, tab, 1).succeeded() || tab.getNumEntities() == 0) {
                std::printf("%-36s %5d %6s %6d   not converted\n", base.c_str(), t, bass ? "bass" : "guitar",
                            track.getNumNotes());
                continue;
            }
            planSeconds += quarvel::bench::bestSeconds(3, [&tab] { const quarvel::PageRhythm rhythm(tab); });
            const Measure endless = measure(tab, RENDER_SCREEN, quarvel::test::kEndless, false);
            const Measure w980 = measure(tab, RENDER_SCREEN, 980, true);
            const Measure w1024 = measure(tab, RENDER_SCREEN, 1024, false);
            const Measure w1920 = measure(tab, RENDER_SCREEN, 1920, false);
            const Measure print = measure(tab, RENDER_PRINT, quarvel::kPrintWidth, true);
            int otherValues = 0;  // layouts whose notes and rests are not the endless page's
            for (const Measure* layout : {&w980, &w1024, &w1920, &print})
                otherValues += layout->values != endless.values;
            std::printf("%-36s %5d %6s %6d | %5lld %5d %5d %5d %5d %5d %5d | %5d %5d | %5d %5d %5d %5d | %6d %6d | "
                        "%6d %6d %6d | %6d %6d\n",
                        base.c_str(), t, bass ? "bass" : "guitar", track.getNumNotes(), fullMusicBars(tab),
                        endless.bars, w980.bars, w1024.bars, w1920.bars, print.bars, otherValues, endless.notMeter,
                        print.notMeter, endless.early,
                        endless.late, endless.ties, endless.shortTies, print.staffInTab, w980.staffInTab, print.sharps,
                        print.crowdedSharps, w980.crowdedSharps, print.pastEnd, w980.pastEnd);
            std::fflush(stdout);
            if (!outDir.empty()) {
                const std::string stem = outDir + "/" + base + "-t" + std::to_string(t) + (bass ? "-bass" : "");
                quarvel::exportTabToPdf(tab, wxString::FromUTF8(stem + ".pdf"));
            }
        }
    }
    std::printf("layout: first of each tab %.6f s; %d others %.6f s; the rhythms alone %.6f s\n", firstLayoutSeconds,
                layouts, layoutSeconds, planSeconds);
    return 0;
}
