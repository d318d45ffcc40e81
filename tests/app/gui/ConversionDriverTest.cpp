// The conversion driver and the commands around it, with the wizard's answers scripted
// and conversions run on the spot: tree placement, the tab's identity, transposition per
// tab, restoring a tab after a conversion that did not get through, isolate and split,
// and tab switching held still while a conversion runs.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include "app/AppSettings.h"
#include "app/LumbrelFrm.h"
#include "app/TabLabel.h"
#include "dialogs/userSavePromptFrm.h"
#include "platform/Ellipsis.h"
#include "search/DeepSearchSettings.h"
#include "search/gui/ControlPanel_DeepSearchFrm.h"
#include "tabview/QvlFile.h"
#include "tests/app/gui/ConversionTestSupport.h"
#include "tests/app/gui/MainWindowFixture.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ModalDialogAnswerer.h"
#include "tests/support/PendingEvents.h"
#include "tests/tabview/OddNames.h"

using namespace quarvel::test;
using Outcome = ScriptedSteps::Outcome;

namespace {

class ConversionDriverTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        steps = new ScriptedSteps();
        frame->setConversionSteps(steps);
        song = writeSongFile(dir);
        capturedMessages().clear();
    }
    void TearDown() override {
        frame->getSettings()->setOpenMIDIInNewTab(0);
        MainWindowFixture::TearDown();
    }
    wxTreeCtrl* tree() const { return frame->getTreeCtrl(); }
    wxString nodeText(const TablatureControl* t) const { return tree()->GetItemText(t->getTreeID()); }
    wxString parentText(const TablatureControl* t) const {
        const wxTreeItemId parent = tree()->GetItemParent(t->getTreeID());
        return parent == tree()->GetRootItem() ? wxString("<root>") : tree()->GetItemText(parent);
    }

    // Opens the song through the whole wizard and converts its lead track.
    void openLead() {
        steps->trackAnswers = {1};
        frame->openMIDIFile(song, false);
    }

    wxString song;
    ScriptedSteps* steps = nullptr;
};

} // namespace

TEST_F(ConversionDriverTest, OpeningATrackFillsTheTabAndTheTree) {
    openLead();
    EXPECT_TRUE(capturedMessages().texts().empty());
    EXPECT_EQ(steps->tracksShown, 1);
    EXPECT_EQ(steps->instrumentsShown, 1);
    EXPECT_EQ(steps->partsShown, 1);
    ASSERT_EQ(tabs()->GetPageCount(), 1u);
    TablatureControl* t = current();
    EXPECT_EQ(t->getContext()->getState(), STATE_MIDI);
    EXPECT_EQ(t->getContext()->getFilename(), song);
    EXPECT_EQ(t->getContext()->getTrackNum(), 1);
    EXPECT_EQ(t->getTitle(), "Song");
    EXPECT_EQ(t->getTrackName(), "Lead");
    EXPECT_EQ(t->getTimeDivision(), 480);
    EXPECT_TRUE(t->getSaved());
    EXPECT_EQ(frame->GetTitle(), song);
    EXPECT_EQ(pageLabel(t), "Lead");
    EXPECT_EQ(nodeText(t), "Lead");
    EXPECT_EQ(parentText(t), "Song");
    ASSERT_GE(t->getNumTimeSigChanges(), 1);
    EXPECT_EQ(t->getTimeSigMap()[0].numerator, 3);
    EXPECT_EQ(soundingNotes(*t), leadNotes());

    // The second track into a new tab goes under the same file node.
    frame->getSettings()->setOpenMIDIInNewTab(1);
    steps->trackAnswers = {2};
    frame->openMIDIFile(song, true);
    ASSERT_EQ(tabs()->GetPageCount(), 2u);
    EXPECT_EQ(current(), tab(1));
    EXPECT_EQ(nodeText(tab(1)), "Bass");
    EXPECT_EQ(parentText(tab(1)), "Song");
    EXPECT_EQ(tree()->GetItemParent(tab(1)->getTreeID()), tree()->GetItemParent(tab(0)->getTreeID()));
    EXPECT_EQ(steps->instrumentsShown, 1) << "a quick open has no instrument step";

    // Another track in the same tab: the tab takes its node anew under the file node.
    frame->getSettings()->setOpenMIDIInNewTab(0);
    steps->trackAnswers = {1};
    command(LumbrelFrm::ID_MNU_CHOOSE_TRACK);
    EXPECT_EQ(nodeText(tab(1)), "Lead");
    EXPECT_EQ(parentText(tab(1)), "Song");
    EXPECT_EQ(tree()->GetChildrenCount(tree()->GetRootItem(), false), 1u);
}

TEST_F(ConversionDriverTest, BackInTheWizardGoesOneStepBackWithTheSameFile) {
    // Track, instrument -> Back, track, instrument, part -> Back, instrument, part.
    steps->trackAnswers = {2, 1};
    steps->instrumentAnswers = {666, 5100, 5100};
    steps->partAnswers = {666, 5100};
    frame->openMIDIFile(song, false);
    EXPECT_EQ(steps->tracksShown, 2);
    EXPECT_EQ(steps->instrumentsShown, 3);
    EXPECT_EQ(steps->partsShown, 2);
    EXPECT_EQ(steps->conversions, 1);
    EXPECT_EQ(current()->getTrackName(), "Lead");
}

// The title names the MIDI file of the last conversion only while a tab still holds
// something made from it.
TEST_F(ConversionDriverTest, TheWindowTitleNamesOnlyAFileThatATabStillHolds) {
    const wxString programTitle = frame->GetTitle();
    openLead();
    ASSERT_EQ(frame->GetTitle(), song);
    // A second track of the file in a new tab: closing either keeps the title.
    frame->getSettings()->setOpenMIDIInNewTab(1);
    steps->trackAnswers = {2};
    frame->openMIDIFile(song, true);
    frame->getSettings()->setOpenMIDIInNewTab(0);
    ASSERT_EQ(tabs()->GetPageCount(), 2u);
    command(LumbrelFrm::ID_MNU_CLOSE);
    EXPECT_EQ(frame->GetTitle(), song);

    // The tablature of another file loaded over the last tab of this one.
    command(LumbrelFrm::ID_MNU_NEW);
    current()->getContext()->setFilename(wxFileName(dir, "other.mid").GetFullPath());
    const wxString other = wxFileName(dir, "other.qvl").GetFullPath();
    ASSERT_TRUE(current()->saveToFile(other));
    command(LumbrelFrm::ID_MNU_CLOSE);
    EXPECT_EQ(frame->GetTitle(), song);
    ModalDialogAnswerer answerer;
    answerer.expect([other](wxDialog& d) {
        EXPECT_TRUE(ModalDialogAnswerer::choosePath(dynamic_cast<wxFileDialog&>(d), other));
    });
    answerer.expect([](wxDialog&) {}); // the file dialog passes the hook twice
    command(LumbrelFrm::ID_MNU_LOAD_TABLATURE);
    EXPECT_TRUE(answerer.allAnswered());
    ASSERT_EQ(current()->getContext()->getState(), STATE_TABLATURE);
    EXPECT_EQ(frame->GetTitle(), programTitle);

    // Closing the last tab of the file, and Close all.
    for (int closing : {LumbrelFrm::ID_MNU_CLOSE, LumbrelFrm::ID_MNU_CLOSE_ALL}) {
        SCOPED_TRACE(closing);
        openLead();
        ASSERT_EQ(frame->GetTitle(), song);
        command(closing);
        EXPECT_EQ(frame->GetTitle(), programTitle);
    }
    EXPECT_TRUE(capturedMessages().texts().empty());
}

TEST_F(ConversionDriverTest, CancelledWizardLeavesTheTabAsItWas) {
    openLead();
    current()->getContext()->setTranspositionValue(4);
    const wxTreeItemId node = current()->getTreeID();
    for (int step = 0; step < 3; ++step) {
        steps->trackAnswers = {step == 0 ? -1 : 2};
        steps->instrumentAnswers = {step == 1 ? 5101 : 5100};
        steps->partAnswers = {5101};
        frame->openMIDIFile(song, false);
        EXPECT_EQ(current()->getContext()->getTranspositionValue(), 4) << step;
        EXPECT_EQ(current()->getTrackName(), "Lead") << step;
        EXPECT_EQ(current()->getTreeID(), node) << step;
    }
    EXPECT_EQ(steps->conversions, 1);
}

TEST_F(ConversionDriverTest, FilesThatCannotBeConvertedSayWhy) {
    frame->openMIDIFile(dir + "/missing.mid", false);
    const Bytes format2 = smf(2, 96, {TrackBuilder().noteOn(0, 60).noteOff(10, 60).end()});
    const wxString path = wxFileName(dir, "f2.mid").GetFullPath();
    std::ofstream(path.utf8_string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(format2.data()), static_cast<std::streamsize>(format2.size()));
    frame->openMIDIFile(path, false);
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    command(LumbrelFrm::ID_MNU_CHOOSE_TRACK);
    const std::vector<wxString> expected = {"File could not be opened.", "File is either not MIDI or header is corrupt",
                                            "No MIDI file loaded", "No MIDI file loaded"};
    EXPECT_EQ(capturedMessages().texts(), expected);
    EXPECT_EQ(current()->getContext()->getState(), STATE_EMPTY);
    EXPECT_EQ(nodeText(current()), "Empty tablature");
    EXPECT_EQ(steps->tracksShown, 0);
}

TEST_F(ConversionDriverTest, TranspositionsAddUpOnConvertedAndDerivedTabs) {
    openLead();
    steps->transposition = 2;
    command(LumbrelFrm::ID_MNU_TRANSPOSE);
    steps->transposition = 1;
    command(LumbrelFrm::ID_MNU_TRANSPOSE);
    EXPECT_EQ(current()->getContext()->getTranspositionValue(), 3);
    EXPECT_EQ(soundingNotes(*current()), shifted(leadNotes(), 3));
    EXPECT_FALSE(current()->getSaved());

    // A derived tab converts its own columns: what they contain is not added twice.
    frame->performIsolate(false, 0, 11, true);
    TablatureControl* part = current();
    ASSERT_EQ(part->getContext()->getState(), STATE_TABLATURE);
    EXPECT_EQ(soundingNotes(*part), shifted(leadNotes(), 3));
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(soundingNotes(*part), shifted(leadNotes(), 3));
    steps->transposition = 2;
    command(LumbrelFrm::ID_MNU_TRANSPOSE);
    steps->transposition = -1;
    command(LumbrelFrm::ID_MNU_TRANSPOSE);
    EXPECT_EQ(part->getContext()->getTranspositionValue(), 4);
    EXPECT_EQ(soundingNotes(*part), shifted(leadNotes(), 4));

    // Into a new tab: the new tab converts the MIDI track for the default guitar.
    frame->getSettings()->setTransposeToNewTab(1);
    command(LumbrelFrm::ID_MNU_TRANSPOSE); // -1 more
    frame->getSettings()->setTransposeToNewTab(0);
    EXPECT_EQ(tabs()->GetPageCount(), 3u);
    EXPECT_EQ(current()->getContext()->getTranspositionValue(), 3);
    EXPECT_EQ(soundingNotes(*current()), shifted(leadNotes(), 3));
    EXPECT_EQ(parentText(current()), "Song");
}

TEST_F(ConversionDriverTest, AnotherInstrumentAndQuickRecalculation) {
    openLead();
    steps->numStrings = 4;
    command(LumbrelFrm::ID_MNU_CHANGE_INSTRUMENT);
    EXPECT_EQ(current()->getInstrument()->getNumStrings(), 4);
    EXPECT_EQ(current()->getInstrumentName(), "Bass guitar (4 strings)");
    EXPECT_FALSE(current()->getSaved());
    // Every note sounds its pitch, moved by octaves where the bass cannot reach it.
    const auto notes = soundingNotes(*current());
    ASSERT_EQ(notes.size(), leadNotes().size());
    for (size_t i = 0; i < notes.size(); ++i) EXPECT_EQ((notes[i].second - leadNotes()[i].second) % 12, 0) << i;

    steps->numStrings = 6;
    command(LumbrelFrm::ID_MNU_CHANGE_INSTRUMENT);
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(steps->conversions, 4);
    EXPECT_EQ(soundingNotes(*current()), leadNotes());
}

TEST_F(ConversionDriverTest, AReconversionThatDoesNotGetThroughGivesTheTabBack) {
    openLead();
    const auto before = soundingNotes(*current());
    for (Outcome outcome : {Outcome::Cancel, Outcome::OutOfRange}) {
        steps->outcomes = {outcome};
        steps->transposition = 5;
        command(LumbrelFrm::ID_MNU_TRANSPOSE);
        EXPECT_EQ(soundingNotes(*current()), before);
        EXPECT_EQ(current()->getContext()->getTranspositionValue(), 0);
        EXPECT_EQ(current()->getContext()->getState(), STATE_MIDI);
        EXPECT_TRUE(current()->getSaved());
    }
    steps->outcomes = {Outcome::Cancel};
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(soundingNotes(*current()), before);

    // A first conversion cancelled: an empty tab in state 1, and no part is isolated.
    frame->getSettings()->setOpenMIDIInNewTab(1);
    steps->outcomes = {Outcome::Cancel};
    steps->partChoice.choice = 2;
    steps->partChoice.numParts = 3;
    openLead();
    EXPECT_EQ(tabs()->GetPageCount(), 2u);
    EXPECT_EQ(current()->getNumEntities(), 0);
    EXPECT_EQ(current()->getContext()->getState(), STATE_MIDI);
    // Failed out of range: the same.
    steps->outcomes = {Outcome::OutOfRange};
    openLead();
    EXPECT_EQ(tabs()->GetPageCount(), 3u);
    EXPECT_EQ(current()->getContext()->getState(), STATE_MIDI);
}

// Names set in Score properties belong to the tab: converting its own track again, to the
// end or not, keeps them; one that does not get through gives back the label and node as
// they were, one that does shows the track name there. Only another track takes the
// file's names.
TEST_F(ConversionDriverTest, AReconversionKeepsTheTabsNamesAndAnotherTrackTakesTheFiles) {
    openLead();
    TablatureControl* t = current();
    t->setTitle("Ballad");
    t->setTrackName("Melody");
    DeepSearchSettings search;
    // A Deep Search into a new tab that is cancelled leaves the source as it was.
    auto* newTab = dynamic_cast<wxCheckBox*>(
        frame->getControlNotebook()->GetPage(0)->FindWindow(ControlPanel_DeepSearchFrm::ID_NEW_TAB));
    ASSERT_NE(newTab, nullptr);
    newTab->SetValue(true);
    steps->outcomes = {Outcome::Cancel};
    frame->launchDeepSearch(&search);
    newTab->SetValue(false);
    ASSERT_EQ(tabs()->GetPageCount(), 1u);
    EXPECT_EQ(pageLabel(t).utf8_string(), "Lead");
    EXPECT_EQ(nodeText(t).utf8_string(), "Lead");
    const struct {
        const char* name;
        std::function<void()> run;
    } reconversions[] = {
        {"Deep Search", [&] { frame->launchDeepSearch(&search); }},
        {"quick recalculation", [&] { command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE); }},
        {"transposition", [&] { steps->transposition = 2; command(LumbrelFrm::ID_MNU_TRANSPOSE); }},
        {"another instrument", [&] { command(LumbrelFrm::ID_MNU_CHANGE_INSTRUMENT); }},
    };
    std::string shown = "Lead"; // the label and node, until a conversion gets through
    for (const auto& reconversion : reconversions)
        for (Outcome outcome : {Outcome::Cancel, Outcome::OutOfRange, Outcome::Run}) {
            SCOPED_TRACE(std::string(reconversion.name) + " " + std::to_string(static_cast<int>(outcome)));
            steps->outcomes = {outcome};
            reconversion.run();
            ASSERT_EQ(current(), t);
            EXPECT_EQ(t->getTitle().utf8_string(), "Ballad");
            EXPECT_EQ(t->getTrackName().utf8_string(), "Melody");
            if (outcome == Outcome::Run) shown = "Melody";
            EXPECT_EQ(pageLabel(t).utf8_string(), shown);
            EXPECT_EQ(nodeText(t).utf8_string(), shown);
            EXPECT_EQ(t->getContext()->getState(), STATE_MIDI);
        }
    EXPECT_EQ(steps->conversions, 2 + 12);
    EXPECT_TRUE(capturedMessages().texts().empty());

    // Another track, or the file opened again: the names come from the file. The
    // re-conversions left the tab unsaved, so the first asks before it replaces the tab.
    ModalDialogAnswerer answerer;
    answerer.expect([](wxDialog& d) { ModalDialogAnswerer::clickButton(d, userSavePromptFrm::ID_OK); });
    steps->trackAnswers = {2};
    command(LumbrelFrm::ID_MNU_CHOOSE_TRACK);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(t->getTitle(), "Song");
    EXPECT_EQ(t->getTrackName(), "Bass");
    EXPECT_EQ(pageLabel(t), "Bass");
    t->setTitle("Ballad");
    openLead();
    EXPECT_EQ(current()->getTitle(), "Song");
    EXPECT_EQ(current()->getTrackName(), "Lead");
}

TEST_F(ConversionDriverTest, ADeepSearchIntoANewTabThatDoesNotGetThroughTakesThatTabAway) {
    openLead();
    TablatureControl* source = current();
    const auto before = soundingNotes(*source);
    auto* newTab = dynamic_cast<wxCheckBox*>(
        frame->getControlNotebook()->GetPage(0)->FindWindow(ControlPanel_DeepSearchFrm::ID_NEW_TAB));
    ASSERT_NE(newTab, nullptr);
    newTab->SetValue(true);
    DeepSearchSettings search;
    for (Outcome outcome : {Outcome::Cancel, Outcome::OutOfRange}) {
        steps->outcomes = {outcome};
        frame->launchDeepSearch(&search);
        runIdle();
        ASSERT_EQ(tabs()->GetPageCount(), 1u);
        EXPECT_EQ(current(), source);
        EXPECT_EQ(tabs()->GetSelection(), 0);
        EXPECT_EQ(tree()->GetChildrenCount(tree()->GetRootItem(), true), 2u) << "the file node and its track";
        EXPECT_EQ(tree()->GetSelection(), source->getTreeID());
        EXPECT_EQ(soundingNotes(*source), before);
        EXPECT_EQ(source->getContext()->getState(), STATE_MIDI);
        EXPECT_TRUE(source->getSaved());
    }
    // One that gets through keeps its tab.
    frame->launchDeepSearch(&search);
    EXPECT_EQ(tabs()->GetPageCount(), 2u);
    EXPECT_EQ(current(), tab(1));
    EXPECT_EQ(soundingNotes(*current()), before);
    newTab->SetValue(false);
}

TEST_F(ConversionDriverTest, AnotherFileOrTrackInTheSameTabClearsTheLastPiecesScores) {
    openLead();
    auto giveScores = [this] {
        current()->setGlobalScore(37);
        current()->setTablatureScore(7);
        frame->setResultLabels(37, 7);
    };
    auto expectNoScores = [this](const char* where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(frame->getGlobalScoreValue()->GetLabel(), " ");
        EXPECT_EQ(frame->getTablatureScoreValue()->GetLabel(), " ");
        EXPECT_EQ(frame->getDifficultyValue()->GetLabel(), " ");
        EXPECT_EQ(current()->getGlobalScore(), -1);
        EXPECT_EQ(current()->getTablatureScore(), -1);
    };
    giveScores();
    steps->trackAnswers = {2};
    command(LumbrelFrm::ID_MNU_CHOOSE_TRACK);
    EXPECT_EQ(current()->getTrackName(), "Bass");
    expectNoScores("another track");

    giveScores();
    const wxString other = writeSongFile(dir, "other.mid");
    steps->trackAnswers = {1};
    frame->openMIDIFile(other, true);
    EXPECT_EQ(tabs()->GetPageCount(), 1u);
    expectNoScores("another file");

    // A wizard that is cancelled leaves the tab and its scores as they were.
    giveScores();
    steps->trackAnswers = {-1};
    frame->openMIDIFile(song, false);
    EXPECT_EQ(frame->getGlobalScoreValue()->GetLabel(), "37");
    EXPECT_EQ(current()->getGlobalScore(), 37);
}

TEST_F(ConversionDriverTest, IsolateAndSplitMakeDerivedTabs) {
    openLead(); // 12 notes
    TablatureControl* source = current();

    // By percent into a new tab: 50%..100% of 11 = notes 5..11.
    steps->isolateByPercentage = true;
    steps->isolateStart = 50;
    steps->isolateEnd = 100;
    steps->isolateToNewTab = true;
    command(LumbrelFrm::ID_MNU_ISOLATE);
    ASSERT_EQ(tabs()->GetPageCount(), 2u);
    TablatureControl* half = current();
    EXPECT_EQ(half->getTrackName(), "Lead (50%-100%)");
    EXPECT_EQ(nodeText(half), "Lead (50%-100%)");
    EXPECT_EQ(pageLabel(half), "Lead (50%-100%)");
    EXPECT_EQ(parentText(half), "<root>");
    EXPECT_EQ(half->getContext()->getState(), STATE_TABLATURE);
    EXPECT_FALSE(half->getSaved());
    EXPECT_EQ(half->getTitle(), "Song");
    EXPECT_EQ(half->getContext()->getFilename(), song);
    // Notes 5..11 are the cut chord's last two notes onwards; the first starts at tick 0.
    const auto all = leadNotes();
    std::vector<std::pair<long, int>> tail(all.begin() + 5, all.end());
    EXPECT_EQ(soundingNotes(*half), shifted(tail, 0, 960));

    // By notes in the same tab: notes 2 to 4 as the dialog numbers them.
    steps->isolateByPercentage = false;
    steps->isolateStart = 1;
    steps->isolateEnd = 3;
    steps->isolateToNewTab = false;
    command(LumbrelFrm::ID_MNU_ISOLATE);
    EXPECT_EQ(half->getTrackName(), "Lead (50%-100%) (2-4)");
    EXPECT_EQ(half->getNumNotes(), 3);
    steps->isolateStart = 3;
    steps->isolateEnd = 2;
    command(LumbrelFrm::ID_MNU_ISOLATE);
    EXPECT_EQ(capturedMessages().texts().back(), "Incorrect number of notes in selected section : 0");

    // Split the source into 3 parts of 4 notes.
    tabs()->SetSelection(tabs()->FindPage(source));
    ASSERT_EQ(current(), source);
    steps->splitParts = 3;
    command(LumbrelFrm::ID_MNU_SPLIT);
    ASSERT_EQ(tabs()->GetPageCount(), 5u);
    for (int i = 0; i < 3; ++i) {
        TablatureControl* piece = tab(2 + i);
        EXPECT_EQ(piece->getTrackName(), wxString::Format("Lead (Part %i)", i + 1));
        EXPECT_EQ(nodeText(piece), piece->getTrackName());
        EXPECT_EQ(piece->getNumNotes(), 4);
        EXPECT_EQ(piece->getContext()->getState(), STATE_TABLATURE);
        EXPECT_FALSE(piece->getSaved());
        std::vector<std::pair<long, int>> expected(all.begin() + 4 * i, all.begin() + 4 * i + 4);
        EXPECT_EQ(soundingNotes(*piece), shifted(expected, 0, expected.front().first));
    }
    EXPECT_EQ(source->getNumNotes(), 12);
    EXPECT_EQ(current(), tab(4));

    // More parts than notes is refused.
    steps->splitParts = 13;
    tabs()->SetSelection(tabs()->FindPage(source));
    command(LumbrelFrm::ID_MNU_SPLIT);
    EXPECT_EQ(tabs()->GetPageCount(), 5u);
    EXPECT_EQ(capturedMessages().texts().back(), "The tablature has fewer notes than the number of parts : 12");

    // Nothing to isolate on an empty tab.
    command(LumbrelFrm::ID_MNU_NEW);
    command(LumbrelFrm::ID_MNU_ISOLATE);
    command(LumbrelFrm::ID_MNU_SPLIT);
    EXPECT_EQ(capturedMessages().texts().back(), "No MIDI or QVL file open");
}

TEST_F(ConversionDriverTest, TabsStayPutWhileAConversionRuns) {
    openLead();
    command(LumbrelFrm::ID_MNU_NEW);
    TablatureControl* other = current();
    tabs()->SetSelection(0);
    TablatureControl* target = current();
    ASSERT_NE(target, other);

    int page = -1;
    steps->duringConversion = [&] {
        EXPECT_TRUE(frame->isTabSwitchingLocked());
        frame->advanceTabSelection();              // Ctrl+Tab
        tree()->SelectItem(other->getTreeID());    // a click in the tree
        tabs()->SetSelection(1);                   // a click on the other page
        runIdle();
        page = tabs()->GetSelection();
    };
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(steps->lastTarget, target);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(current(), target);
    EXPECT_EQ(soundingNotes(*target), leadNotes());
    EXPECT_EQ(other->getNumEntities(), 0);
    runIdle();
    EXPECT_FALSE(frame->isTabSwitchingLocked());
    EXPECT_EQ(tree()->GetSelection(), target->getTreeID());
    EXPECT_EQ(tabs()->GetSelection(), 0);
    frame->advanceTabSelection();
    EXPECT_EQ(tabs()->GetSelection(), 1);
    EXPECT_EQ(current(), other);
}

TEST_F(ConversionDriverTest, CtrlTabInsideAModalDialogLeavesTheMainWindowsTabs) {
    command(LumbrelFrm::ID_MNU_NEW);
    tabs()->SetSelection(0);
    ModalDialogAnswerer answerer;
    bool locked = false;
    int selection = -1;
    answerer.expect([&](wxDialog& dialog) {
        locked = frame->isTabSwitchingLocked();
        frame->advanceTabSelection();
        selection = tabs()->GetSelection();
        dialog.EndModal(5101);
    });
    command(LumbrelFrm::ID_MNU_PREFERENCES);
    EXPECT_EQ(answerer.shown(), 1);
    EXPECT_TRUE(locked);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(current(), tab(0));
    EXPECT_FALSE(frame->isTabSwitchingLocked());
}

TEST_F(ConversionDriverTest, AFileThatIsGoneLeavesTheTabAsItWas) {
    openLead();
    const auto before = soundingNotes(*current());
    ASSERT_TRUE(wxRemoveFile(song));
    steps->numStrings = 4;
    command(LumbrelFrm::ID_MNU_CHANGE_INSTRUMENT);
    steps->transposition = 2;
    command(LumbrelFrm::ID_MNU_TRANSPOSE);
    const std::vector<wxString> expected = {"File could not be opened.", "File could not be opened."};
    EXPECT_EQ(capturedMessages().texts(), expected);
    EXPECT_EQ(current()->getInstrument()->getNumStrings(), 6);
    EXPECT_EQ(current()->getInstrumentName(), "Guitar (6 strings)");
    EXPECT_EQ(current()->getContext()->getTranspositionValue(), 0);
    EXPECT_EQ(soundingNotes(*current()), before);
    EXPECT_EQ(steps->conversions, 1);

    // An empty tab keeps the instrument it was given.
    command(LumbrelFrm::ID_MNU_NEW);
    command(LumbrelFrm::ID_MNU_CHANGE_INSTRUMENT);
    EXPECT_EQ(current()->getInstrument()->getNumStrings(), 4);
}

TEST_F(ConversionDriverTest, AFileThatLostTheTabsTrackIsNotConvertedFromAnotherTrack) {
    openLead();
    const auto before = soundingNotes(*current());
    const Bytes single = smf(0, 96, {TrackBuilder().noteOn(0, 60).noteOff(10, 60).end()});
    std::ofstream(song.utf8_string(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(single.data()), static_cast<std::streamsize>(single.size()));
    steps->transposition = 1;
    command(LumbrelFrm::ID_MNU_TRANSPOSE);
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    const std::vector<wxString> expected(2, "The MIDI file no longer holds the track of this tablature.");
    EXPECT_EQ(capturedMessages().texts(), expected);
    EXPECT_EQ(soundingNotes(*current()), before);
    EXPECT_EQ(current()->getContext()->getTranspositionValue(), 0);
    EXPECT_EQ(current()->getTrackName(), "Lead");
    EXPECT_EQ(steps->conversions, 1);
}

TEST_F(ConversionDriverTest, ADerivedTabsNodeNeverGroupsOtherTabs) {
    // Every tab owns exactly one node and no tab's node has children.
    auto treeMatchesTabs = [this] {
        std::vector<wxTreeItemId> nodes;
        for (size_t page = 0; page < tabs()->GetPageCount(); ++page) {
            const wxTreeItemId node = tab(page)->getTreeID();
            if (!node.IsOk() || tree()->GetChildrenCount(node, true) != 0) return false;
            if (std::find(nodes.begin(), nodes.end(), node) != nodes.end()) return false;
            nodes.push_back(node);
        }
        // Leaves of the tree are the tab nodes, and nothing else.
        std::function<size_t(wxTreeItemId)> leaves = [&](wxTreeItemId item) -> size_t {
            wxTreeItemIdValue cookie;
            size_t count = 0;
            for (wxTreeItemId child = tree()->GetFirstChild(item, cookie); child.IsOk();
                 child = tree()->GetNextChild(item, cookie))
                count += tree()->ItemHasChildren(child) ? leaves(child) : 1;
            return count;
        };
        return leaves(tree()->GetRootItem()) == nodes.size();
    };

    openLead();
    TablatureControl* source = current();
    steps->isolateByPercentage = true;
    steps->isolateStart = 0;
    steps->isolateEnd = 50;
    steps->isolateToNewTab = true;
    command(LumbrelFrm::ID_MNU_ISOLATE);
    ASSERT_EQ(tabs()->GetPageCount(), 2u);
    TablatureControl* part = current();
    EXPECT_EQ(parentText(part), "<root>");

    // Another track of the same file in the source tab: the part's node is no file node.
    tabs()->SetSelection(tabs()->FindPage(source));
    ASSERT_EQ(current(), source);
    steps->trackAnswers = {2};
    command(LumbrelFrm::ID_MNU_CHOOSE_TRACK);
    EXPECT_EQ(nodeText(source), "Bass");
    EXPECT_EQ(parentText(source), "Song");
    EXPECT_EQ(parentText(part), "<root>");
    EXPECT_TRUE(treeMatchesTabs());

    // A new tab for the same file again goes under the file node, not under the part.
    frame->getSettings()->setOpenMIDIInNewTab(1);
    steps->trackAnswers = {1};
    frame->openMIDIFile(song, true);
    ASSERT_EQ(tabs()->GetPageCount(), 3u);
    EXPECT_EQ(parentText(current()), "Song");
    EXPECT_TRUE(treeMatchesTabs());

    // Closing the tabs one by one keeps the tree and the notebook in step (each counts as
    // saved, so that "Close" asks nothing).
    for (int closing = 0; closing < 3; ++closing) {
        current()->setSaved(true);
        command(LumbrelFrm::ID_MNU_CLOSE);
        runIdle();
        EXPECT_TRUE(treeMatchesTabs()) << "after closing " << closing + 1;
    }
    ASSERT_EQ(tabs()->GetPageCount(), 1u);
    EXPECT_EQ(tree()->GetChildrenCount(tree()->GetRootItem(), true), 1u);
    EXPECT_EQ(nodeText(current()), "Empty tablature");
}

TEST_F(ConversionDriverTest, AnotherInstrumentOnADerivedTabKeepsItsNotes) {
    openLead();
    steps->isolateByPercentage = true;
    steps->isolateStart = 0;
    steps->isolateEnd = 50;
    steps->isolateToNewTab = true;
    command(LumbrelFrm::ID_MNU_ISOLATE);
    TablatureControl* part = current();
    ASSERT_EQ(part->getContext()->getState(), STATE_TABLATURE);
    const auto before = soundingNotes(*part);
    ASSERT_FALSE(before.empty());
    // Same start and pitch class as the part's notes: octaves may move where the
    // instrument cannot reach a note.
    auto sameNotes = [&before](const std::vector<std::pair<long, int>>& notes) {
        if (notes.size() != before.size()) return false;
        for (size_t i = 0; i < notes.size(); ++i)
            if (notes[i].first != before[i].first || (notes[i].second - before[i].second) % 12 != 0) return false;
        return true;
    };

    // A five-string bass (B E A D G): the guitar's frets read on its strings would sound
    // other notes; the columns are read on the guitar they were placed on.
    for (int strings : {5, 6}) {
        steps->numStrings = strings;
        command(LumbrelFrm::ID_MNU_CHANGE_INSTRUMENT);
        EXPECT_TRUE(capturedMessages().texts().empty());
        EXPECT_EQ(part->getInstrument()->getNumStrings(), strings);
        EXPECT_TRUE(sameNotes(soundingNotes(*part))) << strings << " strings";
    }

    // A re-conversion that fails gives the tab back whole, instrument too.
    steps->numStrings = 5;
    steps->outcomes = {Outcome::OutOfRange};
    const auto onGuitar = soundingNotes(*part);
    command(LumbrelFrm::ID_MNU_CHANGE_INSTRUMENT);
    EXPECT_EQ(part->getInstrument()->getNumStrings(), 6);
    EXPECT_EQ(part->getInstrumentName(), "Guitar (6 strings)");
    EXPECT_EQ(soundingNotes(*part), onGuitar);
}

// A guitar cannot hold E2 and F2 at once, nor seven notes: one note of each chord is
// impossible, a "!" on a placeholder string and fret. Converting again never turns it into
// a playable note of another pitch: a tab that still has its MIDI track places the real
// pitch; a loaded tab and a part, which have only their columns, keep the note impossible
// at its time and count it among the out-of-range notes.
TEST_F(ConversionDriverTest, AnImpossibleNoteNeverBecomesAnotherPitch) {
    // Quarter notes one after another: the two chords, then single notes.
    const std::vector<std::vector<int>> groups = {{40, 41}, {40, 45, 50, 55, 59, 64, 69}, {52}, {55}, {57}};
    TrackBuilder conductor;
    conductor.tempo(0, 500000).timeSignature(0, 4, 2).end();
    TrackBuilder track;
    std::vector<std::pair<long, int>> music;
    for (size_t g = 0; g < groups.size(); ++g) {
        for (int pitch : groups[g]) {
            track.noteOn(0, pitch);
            music.emplace_back(480L * static_cast<long>(g), pitch);
        }
        for (size_t k = 0; k < groups[g].size(); ++k) track.noteOff(k == 0 ? 480 : 0, groups[g][k]);
    }
    track.end();
    const Bytes bytes = smf(1, 480, {conductor, track});
    const wxString midi = wxFileName(dir, "impossible.mid").GetFullPath();
    std::ofstream(midi.utf8_string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // F2 finds no string beside E2; A4 is the chord's seventh note.
    auto withoutPitch = [](std::vector<std::pair<long, int>> notes, std::vector<std::pair<long, int>> lost) {
        for (const auto& note : lost) *std::find(notes.begin(), notes.end(), note) = {note.first, kNoPitch};
        std::sort(notes.begin(), notes.end());
        return notes;
    };
    const auto converted = withoutPitch(music, {{0, 41}, {480, 69}});

    steps->trackAnswers = {1};
    frame->openMIDIFile(midi, false);
    TablatureControl* fresh = current();
    ASSERT_EQ(soundingNotes(*fresh), converted);
    const wxString saved = wxFileName(dir, "impossible.qvl").GetFullPath();
    ASSERT_TRUE(fresh->saveToFile(saved));

    // From its columns: the loaded tab and the parts of a split keep what they hold.
    command(LumbrelFrm::ID_MNU_NEW);
    drop(saved);
    TablatureControl* loaded = current();
    ASSERT_EQ(loaded->getContext()->getState(), STATE_TABLATURE);
    frame->performSplit(2);
    const std::vector<TablatureControl*> fromColumns = {loaded, tab(tabs()->GetPageCount() - 2),
                                                        tab(tabs()->GetPageCount() - 1)};
    for (TablatureControl* t : fromColumns) {
        SCOPED_TRACE(pageLabel(t));
        tabs()->SetSelection(tabs()->FindPage(t));
        ASSERT_EQ(current(), t);
        const auto before = soundingNotes(*t);
        ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](const auto& n) { return n.second == kNoPitch; }));
        command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
        EXPECT_EQ(steps->outcomeCodes.back(), GA_SUCCESS);
        EXPECT_EQ(soundingNotes(*t), before);
        steps->transposition = 12;
        command(LumbrelFrm::ID_MNU_TRANSPOSE);
        EXPECT_EQ(soundingNotes(*t), shifted(before, 12));
        command(LumbrelFrm::ID_MNU_CHANGE_INSTRUMENT);  // the same guitar, chosen again
        EXPECT_EQ(soundingNotes(*t), shifted(before, 12));
    }

    // Counted: the loaded tab's two impossible notes are more than one out-of-range note
    // allows, and the tab is given back.
    tabs()->SetSelection(tabs()->FindPage(loaded));
    const auto kept = soundingNotes(*loaded);
    frame->getSettings()->setImpossibleThreshold(1);
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(steps->outcomeCodes.back(), GA_ERROR_OUT_OF_RANGE);
    EXPECT_EQ(soundingNotes(*loaded), kept);
    frame->getSettings()->setImpossibleThreshold(20);

    // With its MIDI track: an octave up, the guitar holds E3 and F3.
    tabs()->SetSelection(tabs()->FindPage(fresh));
    ASSERT_EQ(fresh->getContext()->getState(), STATE_MIDI);
    steps->transposition = 12;
    command(LumbrelFrm::ID_MNU_TRANSPOSE);
    EXPECT_EQ(soundingNotes(*fresh), shifted(withoutPitch(music, {{480, 69}}), 12));
}

// A MIDI file may hold names and lyrics longer than a tablature file takes: the tab gets
// them cut between two characters, so that it (and every part made from it) can be saved.
TEST_F(ConversionDriverTest, NamesAndLyricsTooLongForAFileAreCutSoThatTheTabCanBeSaved) {
    const std::string euro = "\xE2\x82\xAC";  // three bytes: 65536 is no multiple of three
    std::string title, name, lyrics;
    while (title.size() < 70 * 1024) title += "T" + euro;
    while (name.size() < 70 * 1024) name += euro;
    while (lyrics.size() < 1200 * 1024) lyrics += euro;
    const wxString midi = wxFileName(dir, "long.mid").GetFullPath();
    writeNamedFile(midi, title, name, lyrics);

    steps->trackAnswers = {1};
    frame->openMIDIFile(midi, false);
    ASSERT_EQ(steps->conversions, 1);
    TablatureControl* t = current();
    const auto bytesOf = [](const wxString& text) { return text.utf8_str().length(); };
    EXPECT_EQ(bytesOf(t->getTrackName()), 65535u);  // 21845 whole characters
    EXPECT_EQ(t->getTrackName(), wxString::FromUTF8(name).Left(21845));
    EXPECT_LE(bytesOf(t->getTitle()), quarvel::QvlFile::kMaxTextBytes);
    EXPECT_TRUE(wxString::FromUTF8(title).StartsWith(t->getTitle()));
    EXPECT_EQ(bytesOf(t->getLyrics()), 1048575u);

    const wxString saved = wxFileName(dir, "long.qvl").GetFullPath();
    ASSERT_TRUE(t->saveToFile(saved));
    TablatureDocument back;
    ASSERT_TRUE(back.loadFromFile(saved));
    EXPECT_EQ(back.getTrackName(), t->getTrackName());
    EXPECT_EQ(back.getTitle(), t->getTitle());
    EXPECT_EQ(back.getLyrics(), t->getLyrics());

    // Parts keep their suffix, and the name before it is shortened instead.
    frame->performIsolate(false, 1, 4, true);
    EXPECT_TRUE(current()->getTrackName().EndsWith(" (2-5)"));
    EXPECT_LE(bytesOf(current()->getTrackName()), quarvel::QvlFile::kMaxTextBytes);
    EXPECT_TRUE(current()->saveToFile(wxFileName(dir, "isolated.qvl").GetFullPath()));
    frame->performSplit(2);
    EXPECT_TRUE(current()->getTrackName().EndsWith(" (Part 2)"));
    EXPECT_LE(bytesOf(current()->getTrackName()), quarvel::QvlFile::kMaxTextBytes);
    EXPECT_TRUE(current()->saveToFile(wxFileName(dir, "part.qvl").GetFullPath()));
    EXPECT_TRUE(capturedMessages().texts().empty());
}

// A title and a track name of 400 lines, as a MIDI file gives them: the tab's label, its tree
// nodes and the window title show each on one line, and the tab and its file keep them whole.
TEST_F(ConversionDriverTest, NamesWithLineBreaksShowOnOneLineInTheTabLabelAndTheTree) {
    const OddName verses = oddNames().back();
    ASSERT_EQ(verses.name.Freq('\n'), 399);
    const wxString midi = wxFileName(dir, "lines\n.mid").GetFullPath();
    writeNamedFile(midi, "Morning\nSong", verses.name.utf8_string());

    steps->trackAnswers = {1};
    frame->openMIDIFile(midi, false);
    ASSERT_EQ(steps->conversions, 1);
    TablatureControl* t = current();
    EXPECT_EQ(t->getTitle(), "Morning\nSong");
    EXPECT_EQ(t->getTrackName(), verses.name);
    EXPECT_EQ(parentText(t).utf8_string(), "Morning Song");
    EXPECT_EQ(nodeText(t).utf8_string(), verses.oneLine.utf8_string());
    const wxString label = pageLabel(t);
    ASSERT_TRUE(label.EndsWith(quarvel::ellipsis())) << label.length() << " characters: " << label.Left(40).utf8_string();
    EXPECT_TRUE(verses.oneLine.StartsWith(label.Left(label.length() - 1)));
    EXPECT_LE(tabs()->GetTextExtent(label).x, quarvel::tabLabelRoom(tabs()->GetSize().x));
    const std::string shownPath = wxFileName(dir, "lines .mid").GetFullPath().utf8_string();
    EXPECT_EQ(frame->GetTitle().utf8_string(), shownPath);
    // Another tab opened and closed: the title still names the file that this tab holds.
    command(LumbrelFrm::ID_MNU_NEW);
    command(LumbrelFrm::ID_MNU_CLOSE);
    ASSERT_EQ(current(), t);
    EXPECT_EQ(frame->GetTitle().utf8_string(), shownPath);

    const wxString saved = wxFileName(dir, "lines.qvl").GetFullPath();
    ASSERT_TRUE(t->saveToFile(saved));
    TablatureDocument back;
    ASSERT_TRUE(back.loadFromFile(saved));
    EXPECT_EQ(back.getTitle(), "Morning\nSong");
    EXPECT_EQ(back.getTrackName(), verses.name);
    EXPECT_TRUE(capturedMessages().texts().empty());
}

// A tablature file may hold the widest transposition there is, either way; converting such
// a tab again works out every pitch without overflow (this test runs under UBSan too), and
// further transpositions stop there.
TEST_F(ConversionDriverTest, ALoadedTabAtTheWidestTranspositionConvertsAgain) {
    for (const int widest : {TablatureContext::kMaxTransposition, -TablatureContext::kMaxTransposition}) {
        SCOPED_TRACE(widest);
        TablatureDocument made;
        made.setTimeDivision(480);
        made.addNote(0, 0, 0.25f, false, 90, 0, 480, false);
        made.addNote(5, Instrument::kMaxFrets, 0.25f, false, 90, 480, 960, false);
        made.getContext()->setFilename(song);
        made.getContext()->setTranspositionValue(widest);
        const wxString file = wxFileName(dir, "widest.qvl").GetFullPath();
        ASSERT_TRUE(made.saveToFile(file));

        capturedMessages().clear();
        drop(file);
        ASSERT_TRUE(capturedMessages().texts().empty());
        ASSERT_EQ(current()->getContext()->getState(), STATE_TABLATURE);
        EXPECT_EQ(current()->getContext()->getTranspositionValue(), widest);
        const int before = steps->conversions;
        command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
        EXPECT_EQ(steps->conversions, before + 1);
        steps->transposition = widest > 0 ? 12 : -12;
        command(LumbrelFrm::ID_MNU_TRANSPOSE);
        EXPECT_EQ(current()->getContext()->getTranspositionValue(), widest);
        // And the tab saves and loads again.
        capturedMessages().clear();
        ASSERT_TRUE(current()->saveToFile(file));
        current()->setSaved(true); // the next round's file replaces it without a question
        TablatureDocument back;
        EXPECT_TRUE(back.loadFromFile(file));
        EXPECT_TRUE(capturedMessages().texts().empty());
    }
}
