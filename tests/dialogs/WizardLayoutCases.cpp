// The open-file wizard's dialogs in the layout test.
#include <wx/dialog.h>

#include "app/AppSettings.h"
#include "dialogs/InstrumentSelectorFrm.h"
#include "dialogs/LyricsScreenFrm.h"
#include "dialogs/OpenMIDIDialog.h"
#include "dialogs/OpenMIDIDialog2.h"
#include "dialogs/PartSelectionFrm.h"
#include "dialogs/SelectPartFrm.h"
#include "dialogs/SplitTablatureFrm.h"
#include "music/Instrument.h"
#include "music/MIDIFile.h"
#include "tests/dialogs/LayoutCases.h"

namespace {
// Holds the objects whose addresses the dialogs receive, so those pointers stay valid after each
// case's lambda has returned.
struct LayoutTargets {
    AppSettings settings;
    MIDIFile file;
    int track = 0;
    Instrument* instrument = nullptr;
    wxString name, tuning;
    bool asDefault = false;
};
// A function-local static, built on the first call and then shared by every case in this file.
// OpenMIDI and OpenMIDI2 therefore point at the same track, file and settings.
LayoutTargets& targets() {
    static LayoutTargets t;
    return t;
}
} // namespace

QUARVEL_LAYOUT_CASE(OpenMIDI, "OpenMIDIDialog", [] {
    return new OpenMIDIDialog(&targets().track, &targets().file, &targets().settings, false, nullptr);
});
// The two selector cases differ only in the fifth argument, true here and false in the change
// case. Both pass a null instrument.
QUARVEL_LAYOUT_CASE(InstrumentSelectorWizard, "InstrumentSelectorFrm (wizard)", [] {
    auto& t = targets();
    return new InstrumentSelectorFrm(nullptr, t.instrument, &t.name, &t.tuning, true, &t.asDefault);
});
QUARVEL_LAYOUT_CASE(InstrumentSelectorChange, "InstrumentSelectorFrm (change)", [] {
    auto& t = targets();
    return new InstrumentSelectorFrm(nullptr, t.instrument, &t.name, &t.tuning, false, &t.asDefault);
});

// Static locals give the reference and pointer parameters storage that outlasts the lambda. Being
// static, they start at zero and are shared by every run of the case.
QUARVEL_LAYOUT_CASE(SelectPart, "SelectPartFrm", [] {
    static int mode, start, end, parts;
    static bool byPercentage, toNewTab;
    return new SelectPartFrm(nullptr, mode, byPercentage, start, end, toNewTab, 100, parts);
});
QUARVEL_LAYOUT_CASE(PartSelection, "PartSelectionFrm", [] {
    static int start, end;
    static bool byPercentage, toNewTab, ok;
    return new PartSelectionFrm(nullptr, &byPercentage, &start, &end, &toNewTab, 250, &ok);
});
QUARVEL_LAYOUT_CASE(Split, "SplitTablatureFrm", [] {
    static int parts;
    static bool ok;
    return new SplitTablatureFrm(nullptr, &parts, &ok);
});
// Gives the dialog literal texts to lay out: a long title, a part name, and two lyric lines split
// by CRLF.
QUARVEL_LAYOUT_CASE(Lyrics, "LyricsScreenFrm", [] {
    return new LyricsScreenFrm(nullptr, "A rather long score title", "Voice", "First line\r\nSecond line");
});
QUARVEL_LAYOUT_CASE(OpenMIDI2, "OpenMIDIDialog2", [] {
    return new OpenMIDIDialog2(&targets().track, &targets().file, &targets().settings, nullptr);
});
