// libFuzzer harness: a .qvl file decoded into a new tab; a tab that loads is laid out
// (screen and print) and built into a Power Tab document, as opening and exporting it
// would, and saved and loaded again. Build: see tests/fuzz/CMakeLists.txt; run
//   build-fuzz/tests/fuzz/fuzz_qvl CORPUS_DIR SEED_DIR -max_total_time=240 -timeout=10 -rss_limit_mb=2048
#include <cstdlib>

#include "FuzzSupport.h"
#include "tabview/QvlFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quarvel::fuzz::startOnce();
    TablatureDocument loaded;
    if (quarvel::QvlFile::decode(data, size, loaded) != quarvel::QvlFile::ReadResult::Ok) return 0;
    // What loadFromFile does with a good file, then what the tab page does with it.
    TablatureDocument tab;
    tab.copyFrom(loaded);
    (void)tab.getNumNotes();
    quarvel::fuzz::layoutAndExport(tab, 800);
    quarvel::fuzz::layoutAndExport(tab, quarvel::kMinimumLayoutWidth);
    // A tab that loads saves, and what it saves loads.
    std::vector<std::uint8_t> again;
    if (!quarvel::QvlFile::encode(tab, again)) std::abort();
    TablatureDocument reloaded;
    if (quarvel::QvlFile::decode(again.data(), again.size(), reloaded) != quarvel::QvlFile::ReadResult::Ok) std::abort();
    return 0;
}
