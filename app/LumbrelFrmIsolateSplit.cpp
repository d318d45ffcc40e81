// Isolating a part of a tab and splitting a tab into parts of equal note counts: new
// tablatures from placed notes, without converting again.
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include "app/ConversionSteps.h"
#include "app/LumbrelFrm.h"
#include "app/TabParts.h"
#include "dialogs/SelectPartFrm.h"
#include "music/MessageBoxes.h"
#include "platform/OneLine.h"
#include "tabview/gui/TablatureControl.h"

namespace {

// True only for the two states in which the tab holds placed notes, a freshly converted MIDI file
// or a loaded tablature; both commands below refuse any other state with the same message.
bool holdsTablature(const TablatureControl* tab) {
    const ProgramState state = tab->getContext()->getState();
    return state == STATE_MIDI || state == STATE_TABLATURE;
}

} // namespace

// The chooser fills the range, its mode and the target choice only when it returns true; a
// cancelled choice leaves the tab untouched. The note count is passed so the chooser can bound
// what is typed.
void LumbrelFrm::Mnuisolatepartofthetablature1201Click(wxCommandEvent&) {
    if (!currentTab || !holdsTablature(currentTab)) {
        errorMessage("No MIDI or QVL file open");
        return;
    }
    bool byPercentage = false, toNewTab = false;
    int start = 0, end = 0;
    if (steps().chooseIsolateRange(byPercentage, start, end, toNewTab, currentTab->getNumNotes()))
        performIsolate(byPercentage, start, end, toNewTab);
}

void LumbrelFrm::Mnusplittablature1205Click(wxCommandEvent&) {
    if (!currentTab || !holdsTablature(currentTab)) {
        errorMessage("No MIDI or QVL file open");
        return;
    }
    int numParts = 0;
    if (steps().chooseSplitParts(numParts)) performSplit(numParts);
}

// The range is resolved before anything changes, so a range of no notes shows its message and
// leaves both the tab and the tree as they were.
void LumbrelFrm::performIsolate(bool byPercentage, int start, int end, bool toNewTab) {
    TablatureControl* source = currentTab;
    if (!source) return;
    const quarvel::NoteRange range = quarvel::isolateRange(byPercentage, start, end, source->getNumNotes());
    if (range.size() <= 0) {
        errorMessage("Incorrect number of notes in selected section", range.size());
        return;
    }
    // The part is collected before the target is picked, because when the result stays in place
    // the target is the source itself and clearCanvas would wipe the notes still to be copied.
    const quarvel::TabPart part = quarvel::collectPart(source->document(), range.first, range.last);
    const wxString trackName =
        quarvel::partTrackName(source->getTrackName(), quarvel::isolateSuffix(byPercentage, start, end, range));

    TablatureControl* target = source;
    if (toNewTab) target = addTab();
    else target->clearCanvas();
    target->setInstrument(source->getInstrument());
    quarvel::rebuildPart(part, target->document());
    // Only a new tab needs the source's identity copied; a tab rebuilt in place keeps its own.
    if (toNewTab) quarvel::copyPartIdentity(source->document(), target->document());
    target->normalise();
    target->setTrackName(trackName);
    target->getContext()->setState(STATE_TABLATURE);
    // The rebuilt notes are in no file yet, so the tab counts as unsaved and closing it asks
    // first.
    target->setSaved(false);
    // The tree item shows the track name flattened to one line, and the tab label shows the same
    // name.
    treeCtrl->SetItemText(target->getTreeID(), quarvel::oneLine(trackName));
    setTabLabel(target, trackName);
    target->Refresh();
    target->finalise();
}

void LumbrelFrm::performSplit(int numParts) {
    TablatureControl* source = currentTab;
    if (!source) return;
    // Both counts are rejected before any tab is added, so a bad choice creates no empty tabs.
    if (numParts <= 0) {
        // A count of 0 or less typed into the split dialog: as the wizard's part step does.
        errorMessage(SelectPartFrm::kInvalidChoice);
        return;
    }
    const int total = source->getNumNotes();
    // For example, 3 notes split into 5 parts would leave at least two parts with no note.
    if (numParts > total) {
        // Parts without a single note help nobody.
        errorMessage("The tablature has fewer notes than the number of parts", total);
        return;
    }
    // The source is only read here: each part goes to a tab added on this pass, and the source
    // keeps all of its notes.
    for (int i = 0; i < numParts; ++i) {
        const quarvel::NoteRange range = quarvel::splitRange(total, numParts, i);
        const quarvel::TabPart part = quarvel::collectPart(source->document(), range.first, range.last);
        TablatureControl* target = addTab();
        target->setInstrument(source->getInstrument());
        quarvel::rebuildPart(part, target->document());
        // Parts are numbered from 1 for the user, so i = 0 gives the suffix " (Part 1)".
        const wxString trackName = quarvel::partTrackName(source->getTrackName(), wxString::Format(" (Part %i)", i + 1));
        quarvel::copyPartIdentity(source->document(), target->document());
        target->setTrackName(trackName);
        target->normalise();
        target->getContext()->setState(STATE_TABLATURE);
        target->setSaved(false);
        treeCtrl->SetItemText(target->getTreeID(), quarvel::oneLine(trackName));
        setTabLabel(target, trackName);
        target->Refresh();
        target->finalise();
    }
}
