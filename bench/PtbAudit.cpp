// Exports saved tabs (.qvl, e.g. from convert_tracks -t) to Power Tab, reads each file back
// with the program's own loader and reports per tab:
//   bars     systems written, and the bars of the music (tick 0 to the last note's end)
//   inexact  bars whose content differs from their meter (the last bar excepted)
//   pitch    written notes whose pitch is none of the tab's placed notes (over the whole tab)
//   last     where the last note starts in the file against its tick, in triplet
//            sixty-fourths (1/96 of a whole note); + is late
//   worst    the largest such difference over all moments (when the file has one onset
//            per moment of the tab)
//   small    values of a triplet thirty-second or less, of all positions written
// With an output folder it also writes each .ptb there, with NAME.last holding the last
// note's onset in whole notes (for comparing with what another program reads).
// Usage: ptb_audit [-o OUTDIR] FILE.qvl...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/init.h>

#include "music/Instrument.h"
#include "music/MeterRuns.h"
#include "music/MomentPlace.h"
#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabExportBuilder.h"
#include "powertab/Score.h"
#include "tabview/TablatureDocument.h"
#include "tests/powertab/ExportReading.h"

namespace {

using quarvel::test::kUnitsPerWhole;
using quarvel::test::Onset;

long long musicBars(const TablatureDocument& tab, long end) {
    long start = 0;
    for (int c = 0; c < tab.getNumEntities(); ++c)
        if (tab.getTabEntities()[c].getNumNotes() > 0) start = std::max(start, tab.getTabEntities()[c].notes[0].startTick);
    const TimeSignature* map = tab.getTimeSigMap();
    const int quarter = std::max(tab.getTimeDivision(), 1);
    const quarvel::MeterRuns bars(map, map ? static_cast<size_t>(std::max(tab.getNumTimeSigChanges(), 1)) : 0, quarter);
    return bars.barsOfMusic(quarvel::unitsAtTick(start, quarter), quarvel::unitsAtTick(end, quarter));
}

} // namespace

int main(int argc, char** argv) {
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 2;
    std::string outDir;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc)
            outDir = argv[++i];
        else
            files.push_back(arg);
    }
    const std::string scratch = wxFileName::CreateTempFileName("ptb_audit").ToStdString();
    std::printf("%-44s %5s %5s %7s %5s %6s %6s %11s\n", "tab", "bars", "music", "inexact", "pitch", "last", "worst",
                "small");
    long long totalBars = 0, totalInexact = 0, totalPitch = 0, totalSmall = 0, totalPositions = 0, lastOff = 0;
    int tabs = 0, extraBars = 0;
    for (const std::string& path : files) {
        TablatureDocument tab;
        if (!tab.loadFromFile(wxString::FromUTF8(path)) || tab.getNumEntities() == 0 || tab.getTimeDivision() <= 0) {
            std::printf("%-44s cannot be read\n", path.c_str());
            continue;
        }
        const std::string name = wxFileName(wxString::FromUTF8(path)).GetName().ToStdString();
        const std::string ptb = outDir.empty() ? scratch : outDir + "/" + name + ".ptb";
        if (!quarvel::PowerTabExportBuilder::Export(quarvel::PowerTabExportBuilder::FromTablature(tab), wxString::FromUTF8(ptb))) {
            std::printf("%-44s export failed\n", name.c_str());
            continue;
        }
        PowerTabDocument document;
        if (!document.Load(wxString::FromUTF8(ptb).wc_str())) {
            std::printf("%-44s cannot be read back\n", name.c_str());
            continue;
        }
        const Score& score = *document.GetGuitar2Score();
        const quarvel::test::WrittenScore file = quarvel::test::readWrittenScore(score);
        const std::vector<Onset>& written = file.onsets;
        int inexact = 0, small = 0, positions = 0;
        for (size_t b = 0; b < file.bars.size(); ++b) {
            for (const long long length : file.bars[b].lengths) {
                small += length <= kUnitsPerWhole / 48 ? 1 : 0;
                ++positions;
            }
            if (b + 1 < file.bars.size() && file.bars[b].meter > 0 && file.bars[b].filled != file.bars[b].meter)
                ++inexact;
        }

        const quarvel::test::TabMoments tabbed = quarvel::test::tabMoments(tab);
        const std::vector<Onset>& moments = tabbed.moments;
        const long lastEnd = tabbed.lastEnd;
        std::map<int, int> placed;
        for (const Onset& m : moments)
            for (int pitch : m.pitches)
                ++placed[pitch];
        int otherPitch = 0;
        for (const Onset& m : written)
            for (int pitch : m.pitches)
                if (placed[pitch]-- <= 0)
                    ++otherPitch;
        const double unit = kUnitsPerWhole / 96.0;
        std::string last = "-", worst = "-";
        if (!written.empty() && !moments.empty()) {
            const long long off = written.back().at - moments.back().at;
            last = std::to_string(off / unit).substr(0, 6);
            lastOff = std::max(lastOff, std::llabs(off));
            if (!outDir.empty()) {
                std::ofstream onset(outDir + "/" + name + ".last");
                onset.precision(17);
                onset << double(moments.back().at) / kUnitsPerWhole << "\n";
            }
        }
        if (written.size() == moments.size()) {
            long long most = 0;
            for (size_t i = 0; i < moments.size(); ++i)
                most = std::max(most, std::llabs(written[i].at - moments[i].at));
            worst = std::to_string(most / unit).substr(0, 6);
        }
        const long long bars = musicBars(tab, lastEnd);
        extraBars += static_cast<long long>(score.GetSystemCount()) > bars ? 1 : 0;
        std::printf("%-44s %5zu %5lld %7d %5d %6s %6s %5d/%5d\n", name.c_str(), score.GetSystemCount(), bars, inexact,
                    otherPitch, last.c_str(), worst.c_str(), small, positions);
        ++tabs;
        totalBars += static_cast<long long>(score.GetSystemCount());
        totalInexact += inexact;
        totalPitch += otherPitch;
        totalSmall += small;
        totalPositions += positions;
    }
    std::printf("%d tabs: %lld bars, %lld inexact, %lld notes of another pitch, %d with more bars than the music, "
                "last note at most %.2f units off, %lld of %lld positions of a triplet 32nd or less\n",
                tabs, totalBars, totalInexact, totalPitch, extraBars, lastOff / (kUnitsPerWhole / 96.0), totalSmall,
                totalPositions);
    wxRemoveFile(wxString::FromUTF8(scratch));
    return 0;
}
