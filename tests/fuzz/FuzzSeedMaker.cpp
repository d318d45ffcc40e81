// Writes small valid seeds for the fuzz harnesses: OUTDIR/qvl/*.qvl (saved tabs),
// OUTDIR/powertab/*.ptb (exported tabs) and OUTDIR/settings/*.qvs (settings files).
// Usage: fuzz_seed_maker OUTDIR (the folders must exist). MIDI seeds come from abc2midi.
#include <cstdio>
#include <string>
#include <vector>

#include <wx/mstream.h>

#include "FuzzSupport.h"
#include "app/AppSettings.h"
#include "music/Instrument.h"
#include "tabview/QvlFile.h"

namespace {

// Writes the buffer in binary mode. The result is false if the open, the write or the close fails,
// and the close runs even after a short write.
bool writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && ok;
}

// Passes the tick span divided by 1920, four quarters at the 480-tick division set below, as a
// float. For example, 0..480 gives 0.25.
void note(TablatureDocument& tab, int string, int fret, long start, long end) {
    tab.addNote(string, fret, float(end - start) / 1920.0f, false, 100, start, end, false);
}

// A few tabs: empty, single notes with rests, chords over a meter change, a tempo map.
std::vector<std::vector<std::uint8_t>> tabs() {
    std::vector<std::vector<std::uint8_t>> files;
    // Each variant adds to what the one before it holds. Variant 0 has only a title and a time
    // division, and no notes.
    for (int variant = 0; variant < 4; ++variant) {
        TablatureDocument tab;
        tab.setTitle(wxT("Seed"));
        tab.setTimeDivision(480);
        if (variant >= 1) {
            const TimeSignature meters[2] = {{4, 4, 0}, {3, 4, 1920}};
            // Variant 1 takes only the 4/4 entry. From variant 2 on, the 3/4 change at tick 1920
            // is included, at the tick where the chord starts.
            tab.setTimeSigMap(variant >= 2 ? 2 : 1, meters);
            note(tab, 0, 0, 0, 480);
            // Starts at 960 after the first note ends at 480, leaving a rest between them.
            note(tab, 3, 2, 960, 1680);
            note(tab, 5, 12, 1680, 1920);
        }
        if (variant >= 2) {
            tab.beginChord();
            note(tab, 0, 3, 1920, 2880);
            note(tab, 2, 0, 1920, 2880);
            note(tab, 4, 1, 1920, 2880);
            tab.endChord();
            note(tab, 1, 5, 2880, 2960);
        }
        if (variant >= 3) {
            const Tempo tempi[2] = {{96.0f, 0}, {140.5f, 1920}};
            tab.setTempoMap(2, tempi);
            tab.setLyrics(wxT("la la"));
            tab.setGlobalScore(1234);
        }
        std::vector<std::uint8_t> bytes;
        quarvel::QvlFile::encode(tab, bytes);
        files.push_back(bytes);
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    // Exits with 2 when OUTDIR is missing, 1 when any file could not be written, and 0 otherwise.
    if (argc < 2) return 2;
    quarvel::fuzz::startOnce();
    const std::string dir = argv[1];
    const auto qvl = tabs();
    bool ok = true;
    for (size_t i = 0; i < qvl.size(); ++i) {
        // ok is placed after &&, so every write is still attempted after an earlier one has
        // failed.
        ok = writeBytes(dir + "/qvl/seed" + std::to_string(i) + ".qvl", qvl[i]) && ok;
        TablatureDocument tab;
        // Each seed is decoded again before export. A seed that does not decode keeps its .qvl
        // file but gets no .ptb.
        if (quarvel::QvlFile::decode(qvl[i].data(), qvl[i].size(), tab) != quarvel::QvlFile::ReadResult::Ok) continue;
        const auto document = quarvel::PowerTabExportBuilder::Build(quarvel::PowerTabExportBuilder::FromTablature(tab));
        if (!document) continue;
        wxMemoryOutputStream out;
        if (!document->Save(out)) continue;
        // Sizes the buffer from the stream's length, then copies the saved bytes into it.
        std::vector<std::uint8_t> bytes(out.GetLength());
        out.CopyTo(bytes.data(), bytes.size());
        ok = writeBytes(dir + "/powertab/seed" + std::to_string(i) + ".ptb", bytes) && ok;
    }
    AppSettings settings;
    ok = writeBytes(dir + "/settings/default.qvs", settings.toBytes()) && ok;
    // The second settings file changes the defaults to a Guitar(4, 20) whose strings are tuned 28,
    // 33, 38, 43, with a name, a tuning text and position index 7.
    Guitar bass(4, 20);
    const char open[4] = {28, 33, 38, 43};
    for (int s = 0; s < 4; ++s) bass.setIndividualTuning(s, open[s]);
    settings.setDefaultInstrument(&bass);
    settings.setDefaultInstrumentName(wxT("Bass"));
    settings.setDefaultInstrumentTuning(wxT("EADG"));
    settings.setInitialPositionIndex(7);
    ok = writeBytes(dir + "/settings/bass.qvs", settings.toBytes()) && ok;
    std::printf("%s\n", ok ? "seeds written" : "some seeds could not be written");
    return ok ? 0 : 1;
}
