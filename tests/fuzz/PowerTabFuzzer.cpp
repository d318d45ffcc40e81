// libFuzzer harness: a Power Tab file of any format read by PowerTabDocument, then the
// loaded scores walked through their getters. Build: see tests/fuzz/CMakeLists.txt; run
//   build-fuzz/tests/fuzz/fuzz_powertab CORPUS_DIR SEED_DIR -max_total_time=240 -timeout=10 -rss_limit_mb=2048
#include <wx/mstream.h>

#include "FuzzSupport.h"
#include "powertab/PowerTabInputStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quarvel::fuzz::startOnce();
    wxMemoryInputStream bytes(data, size);
    PowerTabInputStream stream(bytes);
    PowerTabDocument document;
    if (!document.Load(stream)) return 0;
    for (size_t s = 0; s < document.GetScoreCount(); ++s) {
        const Score* score = s == 0 ? document.GetGuitar2Score() : document.GetBassScore();
        if (!score) continue;
        for (size_t si = 0; si < score->GetSystemCount(); ++si) {
            const System* system = score->GetSystem(static_cast<wxUint32>(si));
            for (size_t st = 0; st < system->GetStaffCount(); ++st) {
                const Staff* staff = system->GetStaff(static_cast<wxUint32>(st));
                for (wxUint32 voice = 0; voice < 2; ++voice)
                    for (size_t p = 0; p < staff->GetPositionCount(voice); ++p)
                        (void)staff->GetPosition(voice, static_cast<wxUint32>(p))->GetNoteCount();
            }
        }
    }
    return 0;
}
