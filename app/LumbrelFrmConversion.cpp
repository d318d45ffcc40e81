// The conversion driver: opening a MIDI file (or taking a tab's own columns), the open-file
// wizard, placing the tab in the tree, preparing the note list and running the worker
// behind its progress dialog; and the two open commands.
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/treectrl.h>

#include "app/AppSettings.h"
#include "app/ConversionNotes.h"
#include "app/ConversionSteps.h"
#include "app/LumbrelFrm.h"
#include "dialogs/TrackList.h"
#include "music/MIDIFile.h"
#include "music/MessageBoxes.h"
#include "platform/OneLine.h"
#include "search/gui/GAOptionsDialogDlg.h"
#include "tabview/QvlFile.h"
#include "tabview/gui/TablatureControl.h"

namespace {

const char* const kEmptyTabName = "Empty tablature";
constexpr int kConfirmed = 5100;
constexpr int kBack = 666;

// Counts a conversion under way for as long as the driver runs.
class BusyScope {
public:
    explicit BusyScope(int& depth) : depth_(depth) { ++depth_; }
    ~BusyScope() { --depth_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& depth_;
};

quarvel::GAOptions optionsFrom(const GAOptionsDialogDlg& dialog) {
    quarvel::GAOptions options;
    options.threeFingerRule = dialog.threeFingerRuleBox()->GetValue();
    options.aboveTwelveRule = dialog.aboveTwelveRuleBox()->GetValue();
    options.adaptiveMutation = dialog.adaptiveMutationBox()->GetValue();
    options.noElitism = dialog.noElitismButton()->GetValue();
    options.absoluteElitism = dialog.absoluteElitismButton()->GetValue();
    options.completeElitism = dialog.completeElitismButton()->GetValue();
    options.elitismFactor = dialog.elitismFactor();
    return options;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The open commands

void LumbrelFrm::Mnuopenmidifile1207Click(wxCommandEvent&) {
    wxFileDialog dialog(this, wxGetTranslation("Open MIDI file"), "", "", wxGetTranslation("MIDI files (*.mid)|*.mid"),
                        wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK) return;
    openMIDIFile(dialog.GetPath(), false);
}

void LumbrelFrm::MenuOpenMIDI(wxCommandEvent&) {
    wxFileDialog dialog(this, wxGetTranslation("Quick Open MIDI file"), "", "",
                        wxGetTranslation("MIDI files (*.mid)|*.mid"), wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK) return;
    openMIDIFile(dialog.GetPath(), true);
}

void LumbrelFrm::openMIDIFile(const wxString& path, bool quick) {
    // The tab's state and transposition change only once the conversion starts on it: a
    // cancelled wizard leaves the tab as it was.
    runDriver(path, false, false, quick, true, nullptr);
}

void LumbrelFrm::Quarvel(wxString path, bool reuseTrack, bool deep, bool quick) {
    runDriver(path, reuseTrack, deep, quick, false, nullptr);
}

// ---------------------------------------------------------------------------------------
// The driver

void LumbrelFrm::runDriver(const wxString& path, bool reuseTrack, bool deep, bool quick, bool freshOpen,
                           const TablatureDocument* restorePoint) {
    if (!currentTab || busyDepth > 0) return; // one conversion at a time
    BusyScope busy(busyDepth);
    // The tab this conversion fills, taken once: tree and notebook events while the
    // conversion's dialogs run do not change it. Only the driver's own new tabs do.
    TablatureControl* target = currentTab;

    const ProgramState entryState = freshOpen ? STATE_MIDI : target->getContext()->getState();
    // A tab derived from other columns converts those columns again; the track is chosen
    // anew only from a MIDI file.
    const bool fromColumns = reuseTrack && entryState == STATE_TABLATURE;

    // A command that changed the tab before calling (instrument, transposition) gets it
    // back when no conversion runs; an empty tab keeps what the command set.
    auto giveTabBack = [&] {
        if (!restorePoint || target->getContext()->getState() == STATE_EMPTY) return;
        target->document().copyFrom(*restorePoint);
        target->Refresh();
        target->finalise();
    };

    std::unique_ptr<MIDIFile> file;
    struct FileMember {
        MIDIFile*& member;
        ~FileMember() { member = nullptr; }
    } fileMember{midiFile};
    if (!fromColumns) {
        file = std::make_unique<MIDIFile>();
        if (!file->open(path) || !file->isValid()) {
            errorMessage("File could not be opened.");
            giveTabBack();
            return;
        }
        const bool parsed = file->parse();
        if (!file->isMIDI() || (!parsed && file->getFormat() != 1) || file->getNumTracksRead() == 0) {
            errorMessage("File is either not MIDI or header is corrupt");
            giveTabBack();
            return;
        }
        midiFile = file.get();
    }

    // The wizard. "Back" in the instrument step shows the track dialog again for the same
    // file, as a loop of this one call.
    quarvel::PartChoice part;
    std::unique_ptr<Instrument> wizardInstrument;
    wxString instrumentName, tuningName;
    bool setAsDefault = false;
    int track = target->getContext()->getTrackNum();
    if (!reuseTrack) {
        // "Back" shows the track list again with the track just chosen still selected.
        track = -1;
        for (;;) {
            if (steps().chooseTrack(track, *file, *settings, quick) != kConfirmed) return;
            if (quick) break;
            Instrument* chosen = nullptr;
            part = quarvel::PartChoice();
            const int result = openFileStepOne(chosen, &instrumentName, &tuningName, &setAsDefault, part,
                                               file->getTrack(track).getNumNotes());
            wizardInstrument.reset(chosen);
            if (result == kBack) continue;
            if (result != 0) return;
            break;
        }
        // The conversion takes the tab's place unless the track dialog sends it to a new
        // tab: unsaved work goes only when the user says so, and nothing has changed yet.
        if (settings->getOpenMIDIInNewTab() == 0 && !confirmReplacing(target)) return;
        const bool needsFileNode = placeTabInTree(target, path);
        target = currentTab;
        // Another piece: the Deep Search scores of the one the tab showed are not its own.
        target->setGlobalScore(-1);
        target->setTablatureScore(-1);
        setResultLabels(-1, -1);
        if (freshOpen) {
            // The tab that receives the conversion (this one, or a new one) starts over.
            target->getContext()->setTranspositionValue(0);
            target->getContext()->setState(STATE_MIDI);
        }
        target->getContext()->setFilename(path);
        target->getContext()->setTrackNum(track);

        const MIDITrack chosenTrack = file->getTrack(track);
        SetTitle(quarvel::oneLine(path));
        target->setTrackName(quarvel::QvlFile::fittedText(chosenTrack.getTrackName()));
        target->setTitle(quarvel::QvlFile::fittedText(file->getScoreTitle()));
        target->setTimeDivision(file->getTimeDivision());
        if (needsFileNode) {
            // The tab's node becomes the file node, with the track below it.
            const wxTreeItemId fileNode = target->getTreeID();
            treeCtrl->SetItemText(fileNode, quarvel::oneLine(target->getTitle()));
            target->setTreeID(treeCtrl->AppendItem(fileNode, quarvel::oneLine(target->getTrackName())));
        }
        treeCtrl->ExpandAll();
    } else if (!fromColumns) {
        if (track < 0 || track >= file->getNumTracksRead()) {
            // The file changed since the track was chosen; another track is not this tab's.
            errorMessage("The MIDI file no longer holds the track of this tablature.");
            giveTabBack();
            return;
        }
        // The tab's own track again: it keeps the title and track name it has (the user
        // may have renamed them).
        SetTitle(quarvel::oneLine(path));
        target->setTimeDivision(file->getTimeDivision());
    }

    // The instrument: the wizard's, the default one for a quick conversion of a new track,
    // else the tab's own.
    TablatureContext* context = target->getContext();
    if (!quick && !deep && wizardInstrument) {
        context->setInstrument(wizardInstrument.get());
        context->setInstrumentName(instrumentName);
        context->setTuningName(tuningName);
    } else if (!reuseTrack) {
        context->setInstrument(settings->getDefaultInstrument());
        context->setInstrumentName(settings->getDefaultInstrumentName());
        context->setTuningName(settings->getDefaultInstrumentTuning());
    }
    wizardInstrument.reset();
    // The label and node as they were, for a re-conversion that does not get through.
    const wxString labelBefore = tabLabel(target);
    const wxString nodeBefore = target->getTreeID().IsOk() ? treeCtrl->GetItemText(target->getTreeID()) : wxString();
    auto giveNamesBack = [&](TablatureControl* tab) {
        setTabLabel(tab, labelBefore);
        if (tab->getTreeID().IsOk()) treeCtrl->SetItemText(tab->getTreeID(), nodeBefore);
    };
    if (target->getTreeID().IsOk()) treeCtrl->SetItemText(target->getTreeID(), quarvel::oneLine(target->getTrackName()));
    setTabLabel(target, target->getTrackName());

    // The notes: the columns' pitches without the transposition they already contain, or
    // the chosen track; then the tab's transposition (one shift, so that nothing is clamped
    // to the MIDI range halfway).
    std::vector<MIDINote> notes;
    long shift = context->getTranspositionValue();
    if (fromColumns) {
        // The columns sound on the instrument they were made for: a command that already
        // changed the instrument left the tab as it was in its restore point.
        const TablatureDocument& made = restorePoint ? *restorePoint : target->document();
        notes = quarvel::notesFromColumns(made.getTabEntities(), made.getNumEntities(), *made.getInstrument());
        shift -= made.getContext()->getContainedTransposition();
    } else {
        const MIDITrack chosenTrack = file->getTrack(context->getTrackNum());
        notes.assign(chosenTrack.getNotes(), chosenTrack.getNotes() + chosenTrack.getNumNotes());
        // The track dialog told of notes and meter changes left out when the track was
        // chosen; a conversion that reads the track again tells it once more.
        if (reuseTrack) {
            quarvel::tellNotesLeftOut(chosenTrack);
            quarvel::tellMetersLost(*file);
        }
    }
    quarvel::shiftPitches(notes.data(), static_cast<int>(notes.size()), shift);

    // A Deep Search may write into a new tab that starts as a copy of this one.
    const bool deepIntoNewTab = deep && settings->getOpenMIDIInNewTab() != 0;
    TablatureControl* const source = target;
    if (deepIntoNewTab) {
        target = addTab();
        target->copyFrom(source);
        context = target->getContext();
    }

    // A re-conversion that is cancelled or fails gives the tab back as it was.
    std::unique_ptr<TablatureDocument> ownRestorePoint;
    bool savedBefore = target->getSaved();
    if (reuseTrack && !restorePoint) {
        ownRestorePoint = std::make_unique<TablatureDocument>();
        ownRestorePoint->copyFrom(target->document());
        restorePoint = ownRestorePoint.get();
    }

    quarvel::ConversionJob job;
    job.notes = notes.data();
    job.numNotes = static_cast<int>(notes.size());
    job.instrument = context->getInstrument();
    job.initialFret = settings->getInitialPosition();
    job.convertOutOfRange = settings->getConvertImpossibleNotes() != 0;
    job.outOfRangeThreshold = settings->getImpossibleThreshold();
    job.context = context;
    job.options = optionsFrom(*gaOptionsDialog);
    job.timeDivision = fromColumns || !file ? target->getTimeDivision() : file->getTimeDivision();
    job.tablature = target;
    job.deepSearchSettings = deep ? deepSearchSettings : nullptr;
    const quarvel::ConversionEnd end = steps().convert(*this, job);

    if (deepIntoNewTab && !end.succeeded()) {
        // The new tab held a copy of the source only for the search: it goes, and the
        // source tab, which the search never touched, is shown again.
        removeTab(target);
        giveNamesBack(source);
        selectTab(source);
        return;
    }
    if (reuseTrack && !end.succeeded() && restorePoint) {
        target->document().copyFrom(*restorePoint);
        giveNamesBack(target);
        target->setSaved(savedBefore);
        target->Refresh();
        target->finalise();
        if (target == currentTab) setResultLabels(target->getGlobalScore(), target->getTablatureScore());
        return;
    }

    const ProgramState state = context->getState();
    if (state != STATE_TABLATURE && !fromColumns && !deepIntoNewTab && file) {
        target->setTempoMap(file->getNumTempoChanges(), file->getTempoMap());
        target->setTimeSigMap(file->getNumTimeSigChanges(), file->getTimeSigMap());
        target->setLyrics(quarvel::QvlFile::fittedLyrics(file->getLyrics()));
        target->setTimeDivision(file->getTimeDivision());
        context->setState(STATE_MIDI);
    }
    // The columns now sound at the tab's transposition.
    context->setContainedTransposition(context->getTranspositionValue());
    midiFile = nullptr;
    file.reset();

    target->setSaved(!reuseTrack && !deep);
    target->Refresh();
    target->finalise();

    // The part that the wizard asked for, from a conversion that ran to its end.
    if (!reuseTrack && !quick && !deep && end.succeeded()) {
        currentTab = target;
        if (part.choice == 1) performIsolate(part.byPercentage, part.start, part.end, part.toNewTab);
        else if (part.choice == 2) performSplit(part.numParts);
    }
}

int LumbrelFrm::openFileStepOne(Instrument*& instrument, wxString* instrumentName, wxString* tuningName,
                                bool* setAsDefault, quarvel::PartChoice& part, int numNotes) {
    for (;;) {
        delete instrument;
        instrument = nullptr;
        *setAsDefault = false;
        const int result = steps().chooseInstrument(*this, instrument, *instrumentName, *tuningName, true, *setAsDefault);
        if (result == kBack) return kBack;
        if (result != kConfirmed || !instrument) return 1;
        // The default changes with the confirmed instrument step, whatever the part step
        // does after it.
        if (*setAsDefault) {
            settings->setDefaultInstrument(instrument);
            settings->setDefaultInstrumentName(*instrumentName);
            settings->setDefaultInstrumentTuning(*tuningName);
        }
        const int next = openFileStepTwo(part, numNotes);
        if (next != kBack) return next; // "Back" in the part step: the instrument step again
    }
}

int LumbrelFrm::openFileStepTwo(quarvel::PartChoice& part, int numNotes) {
    const int result = steps().choosePart(*this, part, numNotes);
    if (result == kBack) return kBack;
    return result == kConfirmed ? 0 : 1;
}

// ---------------------------------------------------------------------------------------
// Tree placement

bool LumbrelFrm::placeTabInTree(TablatureControl* target, const wxString& path) {
    const wxTreeItemId root = treeCtrl->GetRootItem();
    bool needsFileNode = true;
    if (settings->getOpenMIDIInNewTab() != 0) {
        target = addTab();
    } else {
        // The tab leaves its place: a file node goes with its only track.
        const wxTreeItemId node = target->getTreeID();
        if (node.IsOk()) {
            const wxTreeItemId parent = treeCtrl->GetItemParent(node);
            if (parent.IsOk() && parent != root && treeCtrl->GetChildrenCount(parent, true) == 1)
                treeCtrl->Delete(parent);
            else
                treeCtrl->Delete(node);
        }
        target->setTreeID(treeCtrl->AppendItem(root, kEmptyTabName));
    }
    const wxTreeItemId parent = parentTreeNodeFor(path, target);
    if (parent != root) {
        treeCtrl->Delete(target->getTreeID());
        target->setTreeID(treeCtrl->AppendItem(parent, kEmptyTabName));
        needsFileNode = false;
    }
    currentTab = target;
    return needsFileNode;
}

wxTreeItemId LumbrelFrm::getParentTreeNode(wxString path) {
    return parentTreeNodeFor(path, currentTab);
}

wxTreeItemId LumbrelFrm::parentTreeNodeFor(const wxString& path, const TablatureControl* skip) const {
    const wxTreeItemId root = treeCtrl->GetRootItem();
    for (size_t page = 0; page < tabNotebook->GetPageCount(); ++page) {
        auto* tab = dynamic_cast<TablatureControl*>(tabNotebook->GetPage(page));
        if (!tab || tab == skip || tab->getContext()->getFilename() != path) continue;
        const wxTreeItemId node = tab->getTreeID();
        if (!node.IsOk()) continue;
        // Only a converted track sits under a file node. A node right below the root
        // (an isolated or split part, a loaded or empty tab) is that tab's own node and
        // never groups others: closing it would take their nodes along.
        const wxTreeItemId parent = treeCtrl->GetItemParent(node);
        if (parent.IsOk() && parent != root) return parent;
    }
    return root;
}

TablatureControl* LumbrelFrm::addTab() {
    wxCommandEvent none(wxEVT_NULL, 0);
    Mnunew1167Click(none);
    return currentTab;
}

// ---------------------------------------------------------------------------------------
// Notes

std::vector<MIDINote> LumbrelFrm::TabEntityToMIDINote(const TabEntity* entities, int numEntities) const {
    if (!currentTab) return {};
    return quarvel::notesFromColumns(entities, numEntities, *currentTab->getInstrument());
}

void LumbrelFrm::transposeNotes(MIDINote* notes, int count) {
    if (currentTab) quarvel::shiftPitches(notes, count, currentTab->getContext()->getTranspositionValue());
}

void LumbrelFrm::untransposeNotes(MIDINote* notes, int count) {
    if (currentTab) quarvel::shiftPitches(notes, count, -static_cast<long>(currentTab->getContext()->getTranspositionValue()));
}

void LumbrelFrm::setConversionSteps(quarvel::ConversionSteps* replacement) { conversionSteps.reset(replacement); }

quarvel::ConversionSteps& LumbrelFrm::steps() {
    if (!conversionSteps) conversionSteps.reset(quarvel::makeDialogConversionSteps());
    return *conversionSteps;
}
