// libFuzzer harness: the settings file's bytes read by AppSettings; what reads whole must
// write back to bytes that read again. Build: see tests/fuzz/CMakeLists.txt; run
//   build-fuzz/tests/fuzz/fuzz_settings CORPUS_DIR SEED_DIR -max_total_time=240 -timeout=10 -rss_limit_mb=2048
#include <cstdlib>

#include "FuzzSupport.h"
#include "app/AppSettings.h"
#include "music/Instrument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quarvel::fuzz::startOnce();
    AppSettings settings;
    if (!settings.fromBytes(std::vector<std::uint8_t>(data, data + size))) return 0;
    (void)settings.getInitialPosition();
    const Instrument* instrument = settings.getDefaultInstrument();
    if (!instrument) std::abort();
    for (int s = 0; s < instrument->getNumStrings(); ++s) (void)instrument->getString(s)->getTuning();
    AppSettings again;
    if (!again.fromBytes(settings.toBytes())) std::abort();  // a file we write must read back
    if (again.toBytes() != settings.toBytes()) std::abort();
    return 0;
}
