// The open-file wizard's dialogs in the layout test.
#include <wx/dialog.h>

#include "app/AppSettings.h"
#include "dialogs/InstrumentSelectorFrm.h"
#include "dialogs/OpenMIDIDialog.h"
#include "music/Instrument.h"
#include "music/MIDIFile.h"
#include "tests/dialogs/LayoutCases.h"

namespace {
struct LayoutTargets {
    AppSettings settings;
    MIDIFile file;
    int track = 0;
    Instrument* instrument = nullptr;
    wxString name, tuning;
    bool asDefault = false;
};
LayoutTargets& targets() {
    static LayoutTargets t;
    return t;
}
} // namespace

QUARVEL_LAYOUT_CASE(OpenMIDI, "OpenMIDIDialog", [] {
    return new OpenMIDIDialog(&targets().track, &targets().file, &targets().settings, false, nullptr);
});
QUARVEL_LAYOUT_CASE(InstrumentSelectorWizard, "InstrumentSelectorFrm (wizard)", [] {
    auto& t = targets();
    return new InstrumentSelectorFrm(nullptr, t.instrument, &t.name, &t.tuning, true, &t.asDefault);
});
QUARVEL_LAYOUT_CASE(InstrumentSelectorChange, "InstrumentSelectorFrm (change)", [] {
    auto& t = targets();
    return new InstrumentSelectorFrm(nullptr, t.instrument, &t.name, &t.tuning, false, &t.asDefault);
});
