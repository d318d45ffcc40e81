// How long the program's files and exports take on the largest tabs: a full tab saved and
// loaded as .qvl, written as a PDF document and as a Power Tab file, and old Power Tab files
// (format 1.0) with many time signatures and rehearsal signs loaded from memory and from
// disk. Each figure is the best of a few runs.
//
//   file_bench [runs]     (3 runs by default)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/init.h>
#include <wx/mstream.h>

#include "BenchTiming.h"
#include "platform/FileIO.h"
#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabInputStream.h"
#include "tabview/PdfExport.h"
#include "tabview/TablatureDocument.h"
#include "tests/powertab/OldFormatFiles.h"
#include "tests/powertab/PtbTestSupport.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/TabFixtures.h"

using quarvel::bench::bestSeconds;
namespace fs = std::filesystem;

namespace {

// Times the program's heavy file work in a scratch folder: saving and loading a full .qvl tab,
// exporting a PDF and a Power Tab file, and loading old-format Power Tab files from memory and
// from disk. Each figure is the least time over the runs. Failures still print a time but carry a
// FAILED mark. sizeOf reports 0 bytes when the file cannot be measured.
std::uintmax_t sizeOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

void benchQvl(const std::string& dir, int runs) {
    TablatureDocument doc;
    quarvel::test::addFullTabOfChords(doc);
    const std::string path = dir + "/full.qvl";
    bool ok = true;
    // The call comes before `&& ok`, so every run does the work even after a failure, and any
    // single failed run marks the result FAILED.
    const double save = bestSeconds(runs, [&] { ok = doc.saveToFile(path) && ok; });
    // The load runs read the file that the save runs just wrote, so the save must be timed first.
    const double load = bestSeconds(runs, [&] {
        TablatureDocument loaded;
        ok = loaded.loadFromFile(path) && ok;
    });
    std::printf(".qvl, %d columns of %d notes (%ju bytes): save %.3f s, load %.3f s%s\n", doc.getNumEntities(),
                TablatureDocument::kMaxNotesPerColumn, sizeOf(path), save, load, ok ? "" : "  FAILED");
}

void benchPdf(const std::string& dir, int runs) {
    TablatureDocument doc;
    quarvel::test::addFullTabOfQuarters(doc);
    const std::string path = dir + "/full.pdf";
    int pages = 0;
    bool ok = true;
    // The page count printed is the one from the last run.
    const double seconds = bestSeconds(runs, [&] { ok = quarvel::exportTabToPdf(doc, path, &pages) && ok; });
    std::printf("PDF, %d columns of quarter notes and chords (%d pages, %ju bytes): %.3f s%s\n", doc.getNumEntities(),
                pages, sizeOf(path), seconds, ok ? "" : "  FAILED");
}

void benchPowerTabExport(const std::string& dir, int runs) {
    const quarvel::PowerTabExportBuilder::Input input = ptbtest::fullTabInput();
    const std::string path = dir + "/full.ptb";
    bool ok = true;
    const double seconds =
        bestSeconds(runs, [&] { ok = quarvel::PowerTabExportBuilder::Export(input, wxString::FromUTF8(path)) && ok; });
    std::printf("Power Tab export, %zu columns of two notes (%ju bytes): %.3f s%s\n", input.columns.size(),
                sizeOf(path), seconds, ok ? "" : "  FAILED");
}

void benchOldPowerTab(const std::string& dir, int runs) {
    // barlines is symbols / 5, that is 2500 and 20000. The report prints twice the symbol count:
    // 25000 and 200000.
    for (const std::uint32_t symbols : {12500u, 100000u}) {
        const int barlines = static_cast<int>(symbols / 5);
        const ptbtest::Bytes bytes = ptbtest::manyOldSymbols(symbols, barlines);
        bool ok = true;
        const double seconds = bestSeconds(runs, [&] {
            PowerTabDocument document;
            wxMemoryInputStream memory(bytes.data(), bytes.size());
            PowerTabInputStream stream(memory);
            // Each run reads from a fresh memory stream over the same bytes, so no run sees
            // another's read position.
            ok = document.Load(stream) && ok;
        });
        std::printf("Old Power Tab file in memory, %u old symbols and %d bar lines (%zu bytes): %.3f s%s\n",
                    2 * symbols, barlines, bytes.size(), seconds, ok ? "" : "  FAILED");
    }
    const ptbtest::Bytes bytes = ptbtest::manyOldSymbols(50000);
    const std::string path = dir + "/old.ptb";
    // ok starts from the write, so a file that could not be written also shows FAILED.
    bool ok = quarvel::writeFileAtomically(path, bytes);
    const double seconds = bestSeconds(runs, [&] {
        PowerTabDocument document;
        ok = document.Load(wxString::FromUTF8(path).wc_str()) && ok;
    });
    std::printf("Old Power Tab file from disk, 100000 old symbols (%zu bytes): %.3f s%s\n", bytes.size(), seconds,
                ok ? "" : "  FAILED");
}

} // namespace

int main(int argc, char** argv) {
    wxInitializer initializer;
    if (!initializer.IsOk()) return 2;
    // A non-numeric or non-positive argument still gives at least one run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string dir = quarvel::test::makeTempDir();  // removed at exit
    // An empty path means no scratch folder could be made, and nothing is timed.
    if (dir.empty()) {
        std::fprintf(stderr, "no scratch folder in %s\n", fs::temp_directory_path().c_str());
        return 1;
    }
    std::printf("Best of %d runs\n", runs);
    // Each bench writes its own file name in the shared folder, so the order of these calls does
    // not matter.
    benchQvl(dir, runs);
    benchPdf(dir, runs);
    benchPowerTabExport(dir, runs);
    benchOldPowerTab(dir, runs);
    return 0;
}
