// Re-conversion commands: another track, quick re-calculation, another instrument, a
// transposition. Each runs the conversion driver again on the current tab.
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include "app/AppSettings.h"
#include "app/ConversionSteps.h"
#include "app/LumbrelFrm.h"
#include "music/MessageBoxes.h"
#include "tabview/gui/TablatureControl.h"

namespace {
// The result code the conversion steps' dialogs return when the user confirms; any other code ends
// a command here without changing the tab.
constexpr int kConfirmed = 5100;
}

// Runs Quarvel again on the current tab's file with all three flags off; in any state other than
// STATE_MIDI or STATE_IMPOSSIBLE it only reports that no MIDI file is loaded.
void LumbrelFrm::Mnureopenfile1057Click(wxCommandEvent&) {
    if (!currentTab) return;
    const ProgramState state = currentTab->getContext()->getState();
    if (state != STATE_MIDI && state != STATE_IMPOSSIBLE) {
        errorMessage("No MIDI file loaded");
        return;
    }
    Quarvel(currentTab->getContext()->getFilename(), false, false, false);
}

// Unlike the file reopen above, a tab already in STATE_TABLATURE qualifies here, while
// STATE_IMPOSSIBLE is refused with its own message.
void LumbrelFrm::Mnureopentrack1058Click(wxCommandEvent&) {
    if (!currentTab) return;
    switch (currentTab->getContext()->getState()) {
    case STATE_MIDI:
    case STATE_TABLATURE:
        Quarvel(currentTab->getContext()->getFilename(), true, false, true);
        break;
    case STATE_IMPOSSIBLE:
        errorMessage("Tab is impossible to play on the current instrument");
        break;
    default:
        errorMessage("No MIDI file loaded");
        break;
    }
}

void LumbrelFrm::Mnuchangeinstrument1209Click(wxCommandEvent&) {
    if (!currentTab) return;
    Instrument* chosen = nullptr;
    wxString instrumentName, tuningName;
    bool setAsDefault = false;
    const int result = steps().chooseInstrument(*this, chosen, instrumentName, tuningName, false, setAsDefault);
    // Owning the returned instrument from here on frees it on every early return, including a
    // confirmed result that came with no instrument.
    std::unique_ptr<Instrument> instrument(chosen);
    if (result != kConfirmed || !instrument) return;

    // The tab as it was, for a conversion that does not get through.
    TablatureDocument before;
    before.copyFrom(currentTab->document());
    TablatureContext* context = currentTab->getContext();
    // The context takes the new instrument and its names before the driver runs, so the driver
    // converts for them.
    context->setInstrument(instrument.get());
    context->setInstrumentName(instrumentName);
    context->setTuningName(tuningName);
    // Only when the dialog's default box was ticked do the settings take the same instrument and
    // names as well.
    if (setAsDefault) {
        settings->setDefaultInstrument(instrument.get());
        settings->setDefaultInstrumentName(instrumentName);
        settings->setDefaultInstrumentTuning(tuningName);
    }
    instrument.reset();
    // The driver converts the tab's own file again and is handed the earlier copy of the
    // tablature.
    runDriver(context->getFilename(), true, false, true, false, &before);
}

void LumbrelFrm::Mnutranspose1189Click(wxCommandEvent&) {
    if (!currentTab) return;
    int semitones = 0;
    // A cancelled dialog or a shift of zero semitones leaves everything as it is.
    if (steps().chooseTransposition(*settings, semitones) != kConfirmed || semitones == 0) return;

    if (settings->getTransposeToNewTab() == 1) {
        // The context is copied by value, so track, file and transposition are kept as they were
        // at this point for the new tab.
        const TablatureContext noted = *currentTab->getContext();
        TablatureControl* tab = addTab();
        const wxTreeItemId parent = getParentTreeNode(noted.getFilename());
        // When the file has its own node in the tree, the new tab's root-level node is removed and
        // a fresh one is appended under that file's node.
        if (parent != treeCtrl->GetRootItem()) {
            treeCtrl->Delete(tab->getTreeID());
            tab->setTreeID(treeCtrl->AppendItem(parent, "Empty tablature"));
        }
        tab->getContext()->setTrackNum(noted.getTrackNum());
        tab->getContext()->setFilename(noted.getFilename());
        tab->getContext()->setTranspositionValue(noted.getTranspositionValue());
    }
    // The copy is taken before the shift is added, so it holds the tab as it was before this
    // transposition.
    TablatureDocument before;
    before.copyFrom(currentTab->document());
    TablatureContext* context = currentTab->getContext();
    // Transpositions add up (to the widest one a tab can have).
    context->addTransposition(semitones);
    runDriver(context->getFilename(), true, false, true, false, &before);
}
