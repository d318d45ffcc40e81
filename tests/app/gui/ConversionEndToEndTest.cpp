// Converting through the menus with the program's own dialogs and workers: the file
// dialog, the track dialog, the instrument step and the progress dialog, answered through
// the modal-dialog hook as a user would answer them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/treectrl.h>

#include "app/AppSettings.h"
#include "app/LumbrelFrm.h"
#include "platform/FileIO.h"
#include "dialogs/InstrumentSelectorFrm.h"
#include "dialogs/OpenMIDIDialog.h"
#include "dialogs/PartSelectionFrm.h"
#include "dialogs/ScoreOptionsFrm.h"
#include "dialogs/SelectPartFrm.h"
#include "dialogs/SplitTablatureFrm.h"
#include "dialogs/TransposeScreenFrm.h"
#include "dialogs/userSavePromptFrm.h"
#include "search/gui/ControlPanel_DeepSearchFrm.h"
#include "search/gui/QuarvelLoadingScreenDeepFrm.h"
#include "search/gui/QuarvelLoadingScreenFrm.h"
#include "search/DeepSearchSettings.h"
#include "tabview/QvlFile.h"
#include "tests/app/gui/ConversionTestSupport.h"
#include "tests/app/gui/MainWindowFixture.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/FifoWatchdog.h"
#include "tests/support/ModalDialogAnswerer.h"
#include "tests/support/PendingEvents.h"

using namespace quarvel::test;

namespace {

// Each test drives the frame through its menu commands while a ModalDialogAnswerer answers the
// modal dialogs those commands show. Expectations are queued before the command, because the
// dialogs open and close inside the command call and each dialog shown takes the next expectation
// in turn. Tests then check unexpected() for dialogs that had no answer and allAnswered() for
// answers that no dialog took.
class ConversionEndToEndTest : public MainWindowFixture {
protected:
    // Runs the base setup, which provides dir, then writes the shared song there and clears the
    // message sink so message checks see only what this test caused.
    void SetUp() override {
        MainWindowFixture::SetUp();
        song = writeSongFile(dir);
        capturedMessages().clear();
    }
    wxTreeCtrl* tree() const { return frame->getTreeCtrl(); }

    // Answers: the file dialog with path, the track dialog with row track.
    // The file dialog passes the hook twice (its own ShowModal and the dialog's); GTK
    // takes the path in the background, so the answer waits until the dialog has it.
    void answerFile(const wxString& path) {
        // The real answer goes to the first pass. An ASSERT in a lambda only returns from that
        // lambda, so a wrong dialog type is reported as a failure while the answerer carries on.
        answerer.expect([path](wxDialog& dialog) {
            auto* files = dynamic_cast<wxFileDialog*>(&dialog);
            ASSERT_NE(files, nullptr);
            EXPECT_TRUE(ModalDialogAnswerer::choosePath(*files, path)) << path;
        });
        // An empty answer for the second pass of the same file dialog, so nothing more is done to
        // it.
        answerer.expect([](wxDialog&) {});
    }
    void answerTrack(int row) {
        answerer.expect([row](wxDialog& dialog) {
            auto* tracks = dynamic_cast<OpenMIDIDialog*>(&dialog);
            ASSERT_NE(tracks, nullptr) << dialog.GetClassInfo()->GetClassName() << " " << dialog.GetTitle();
            // The row is an index into the dialog's track list. Selecting it presses nothing, so
            // the confirm click that follows ends the step with that row selected.
            tracks->trackList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            ModalDialogAnswerer::clickButton(dialog, OpenMIDIDialog::ID_CONFIRM);
        });
    }
    void answerInstrument(const wxString& instrument = "", int button = InstrumentSelectorFrm::ID_CONFIRM) {
        answerer.expect([instrument, button](wxDialog& dialog) {
            auto* selector = dynamic_cast<InstrumentSelectorFrm*>(&dialog);
            ASSERT_NE(selector, nullptr);
            // An empty name keeps whatever the selector already shows, which is how the wizard
            // helpers take the default instrument.
            if (!instrument.empty()) {
                auto* box = selector->instrumentList();
                // The search is case sensitive. A name that is not in the list yields wxNOT_FOUND,
                // and the selection is then cleared rather than kept.
                box->SetSelection(box->FindString(instrument, true));
                // SetSelection raises no event in wxWidgets, so a combobox event is sent by hand,
                // carrying the new index in its int as a real pick would.
                wxCommandEvent picked(wxEVT_COMBOBOX, box->GetId());
                picked.SetEventObject(box);
                picked.SetInt(box->GetSelection());
                box->ProcessWindowEvent(picked);
            }
            ModalDialogAnswerer::clickButton(dialog, button);
        });
    }
    // The part step: the entire score.
    void answerPartStep() {
        answerer.expect([](wxDialog& dialog) {
            auto* part = dynamic_cast<SelectPartFrm*>(&dialog);
            ASSERT_NE(part, nullptr);
            // SetValue on a radio button sends nothing either, so the event is built here with int
            // 1, the checked state, before Finish is clicked.
            part->entireButton()->SetValue(true);
            wxCommandEvent picked(wxEVT_RADIOBUTTON, SelectPartFrm::ID_ENTIRE);
            picked.SetEventObject(part->entireButton());
            picked.SetInt(1);
            part->entireButton()->ProcessWindowEvent(picked);
            ModalDialogAnswerer::clickButton(dialog, SelectPartFrm::ID_FINISH);
        });
    }
    // The progress dialog runs its worker to the end.
    void letConversionRun() {
        // Only the type is checked and no button is pressed, so nothing stops the worker.
        answerer.expect([](wxDialog& dialog) { EXPECT_NE(dynamic_cast<QuarvelLoadingScreenFrm*>(&dialog), nullptr); });
    }
    // "Open MIDI file" through every step of the wizard: track 1, the default instrument,
    // the entire score, converted to the end.
    void openSongThroughTheWizard() {
        answerFile(song);
        answerTrack(1);
        answerInstrument();
        answerPartStep();
        letConversionRun();
        // The command comes last: all five answers, from the file dialog to the progress dialog,
        // must already be queued when the menu handler shows its first dialog.
        command(LumbrelFrm::ID_MNU_OPEN_MIDI);
    }

    // "Quick open MIDI file": the song's track 1, converted to the end.
    void quickOpenSong() {
        answerFile(song);
        answerTrack(1);
        letConversionRun();
        command(LumbrelFrm::ID_MNU_QUICK_OPEN_MIDI);
    }

    // The Deep Search page of the control notebook and a click on one of its buttons.
    wxWindow* deepSearchPanel() const { return frame->getControlNotebook()->GetPage(0); }
    void clickPanelButton(int id) {
        // FindWindow searches the page and everything under it by id, so the button need not be a
        // direct child.
        wxWindow* button = deepSearchPanel()->FindWindow(id);
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    // "Transpose by" on the Deep Search page, with the amount chosen in its dialog.
    void transposeOnThePanel(int amount) {
        auto* transposeBy =
            dynamic_cast<wxRadioButton*>(deepSearchPanel()->FindWindow(ControlPanel_DeepSearchFrm::ID_TRANSPOSE_BY));
        ASSERT_NE(transposeBy, nullptr);
        // "Transpose by" is chosen through its radio event first. Only then does the panel's
        // select button open the transposition dialog that the expectation below answers.
        transposeBy->SetValue(true);
        wxCommandEvent picked(wxEVT_RADIOBUTTON, transposeBy->GetId());
        picked.SetEventObject(transposeBy);
        picked.SetInt(1);
        transposeBy->ProcessWindowEvent(picked);
        answerer.expect([amount](wxDialog& dialog) {
            auto* transpose = dynamic_cast<TransposeScreenFrm*>(&dialog);
            ASSERT_NE(transpose, nullptr);
            // The amount becomes a choice index as 12 minus the amount, so an amount of 2 selects
            // entry 10 and an amount of 0 selects entry 12.
            transpose->amountChoice()->SetSelection(12 - amount);
            ModalDialogAnswerer::clickButton(dialog, TransposeScreenFrm::ID_OK);
        });
        clickPanelButton(ControlPanel_DeepSearchFrm::ID_SELECT_TRANSPOSITION);
    }
    // Writes a format-0 file of one track named "Long" with count notes.
    wxString writeLongTrack(const wxString& name, int count) {
        TrackBuilder lengthy;
        lengthy.text(0, 0x03, "Long");
        // The first note starts at tick 0 and each later one 20 ticks after the previous note-off.
        // Every note lasts 100 ticks and the pitches cycle through 50 to 61, so a count of 9000
        // gives 9000 notes.
        for (int i = 0; i < count; ++i) lengthy.noteOn(i ? 20 : 0, 50 + i % 12).noteOff(100, 50 + i % 12);
        lengthy.end();
        // Format 0 with a division of 96, the same arguments the meter file below uses.
        return writeBytes(name, smf(0, 96, {lengthy}));
    }

    // A note a bar, each bar in 4/4 and 3/4 by turns, the meter given anew in each.
    wxString writeMeterChanges(const wxString& name, int bars) {
        TrackBuilder changing;
        for (int i = 0; i < bars; ++i) {
            // Even bars get 4 beats and odd bars 3. With 140 bars, the 128th change (i = 127) is
            // 3/4, the meter that the notice for this file names below.
            const int beats = i % 2 ? 3 : 4;
            // Each bar restates its signature at delta 0 and holds one note for 96 times the beat
            // count: 384 ticks in 4/4 and 288 in 3/4. That puts one change in every bar.
            changing.timeSignature(0, beats, 2).noteOn(0, 50 + i % 12).noteOff(96 * beats, 50 + i % 12);
        }
        changing.end();
        return writeBytes(name, smf(0, 96, {changing}));
    }

    wxString writeBytes(const wxString& name, const Bytes& bytes) {
        const wxString path = wxFileName(dir, name).GetFullPath();
        // The temporary stream writes the whole buffer and is destroyed at the end of the
        // statement, which closes the file before the path is returned.
        std::ofstream(path.utf8_string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // The song written in SetUp; the open helpers answer the file dialog with it.
    wxString song;
    // Holds the queued answers; each test checks it through unexpected() and allAnswered().
    ModalDialogAnswerer answerer;
};

} // namespace

TEST_F(ConversionEndToEndTest, OpenConvertSaveCloseAllLoad) {
    openSongThroughTheWizard();
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_FALSE(frame->isTabSwitchingLocked()) << "every dialog has gone";
    // gtest streams the message only when the check fails, so texts()[0] is read only when the
    // list is not empty.
    EXPECT_TRUE(capturedMessages().texts().empty()) << capturedMessages().texts()[0];

    TablatureControl* tab = current();
    // A freshly converted tab stays in STATE_MIDI; the same notes after saving and loading report
    // STATE_TABLATURE below.
    EXPECT_EQ(tab->getContext()->getState(), STATE_MIDI);
    EXPECT_EQ(tab->getTitle(), "Song");
    EXPECT_EQ(tab->getTrackName(), "Lead");
    // The tab label and the tree node show the track name, and the node's parent shows the song
    // title.
    EXPECT_EQ(tabs()->GetPageText(0), "Lead");
    EXPECT_EQ(tree()->GetItemText(tab->getTreeID()), "Lead");
    EXPECT_EQ(tree()->GetItemText(tree()->GetItemParent(tab->getTreeID())), "Song");
    EXPECT_EQ(frame->GetTitle(), song);
    // A tab converted straight from the file counts as saved until something changes it.
    EXPECT_TRUE(tab->getSaved());
    EXPECT_EQ(soundingNotes(*tab), leadNotes());

    // Save, close all, load: the same tablature.
    const wxString saved = wxFileName(dir, "lead.qvl").GetFullPath();
    // The save command shows a file dialog, answered with a path in the test's directory.
    answerFile(saved);
    command(LumbrelFrm::ID_MNU_SAVE_TABLATURE);
    ASSERT_TRUE(wxFileName(saved).FileExists());
    // Taken before close-all, while tab still points at the converted tab.
    const auto before = soundingNotes(*tab);
    command(LumbrelFrm::ID_MNU_CLOSE_ALL);
    ASSERT_EQ(tabs()->GetPageCount(), 1u);
    EXPECT_EQ(current()->getNumEntities(), 0);
    answerFile(saved);
    command(LumbrelFrm::ID_MNU_LOAD_TABLATURE);
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(current()->getContext()->getState(), STATE_TABLATURE);
    EXPECT_EQ(tabs()->GetPageText(0), "Song");
    // The load restores the same notes, both names and the path of the source MIDI file.
    EXPECT_EQ(soundingNotes(*current()), before);
    EXPECT_EQ(current()->getTrackName(), "Lead");
    EXPECT_EQ(current()->getTitle(), "Song");
    EXPECT_EQ(current()->getContext()->getFilename(), song);

    // A quick re-calculation of the loaded tab converts its own columns.
    letConversionRun();
    // A quick recalculation shows a progress dialog but no wizard steps, so one answer is enough.
    // It keeps the notes but marks the tab unsaved.
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(soundingNotes(*current()), before);
    EXPECT_FALSE(current()->getSaved());

    // Transposing the loaded tab moves its own pitches once; recalculating keeps them.
    answerer.expect([](wxDialog& dialog) {
        auto* transpose = dynamic_cast<TransposeScreenFrm*>(&dialog);
        ASSERT_NE(transpose, nullptr);
        transpose->amountChoice()->SetSelection(12 - 2);
        ModalDialogAnswerer::clickButton(dialog, TransposeScreenFrm::ID_OK);
    });
    // The transpose command needs its amount dialog and one progress dialog. The recalculation
    // after it needs a second progress dialog, queued only after the first command returns.
    letConversionRun();
    command(LumbrelFrm::ID_MNU_TRANSPOSE);
    letConversionRun();
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(current()->getContext()->getTranspositionValue(), 2);
    // The recalculation does not apply the transposition a second time: the pitches are up by 2,
    // not by 4.
    EXPECT_EQ(soundingNotes(*current()), shifted(before, 2));
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(answerer.allAnswered());
}

TEST_F(ConversionEndToEndTest, QuickOpenAnotherTrackAnotherInstrument) {
    answerFile(song);
    answerTrack(2);
    letConversionRun();
    // Row 2 of the song is the Bass track. Quick open keeps the default instrument and skips the
    // instrument and part steps.
    command(LumbrelFrm::ID_MNU_QUICK_OPEN_MIDI);
    ASSERT_EQ(answerer.unexpected(), 0);
    EXPECT_EQ(current()->getTrackName(), "Bass");
    EXPECT_EQ(current()->getInstrumentName(), "Guitar (6 strings)");
    EXPECT_EQ(soundingNotes(*current()).size(), 6u);

    // Another track: the whole wizard again, into the same tab.
    answerTrack(1);
    answerInstrument();
    answerPartStep();
    letConversionRun();
    // Choose track runs the wizard again from the track dialog, with no file dialog queued, and
    // converts into the current tab instead of adding one.
    command(LumbrelFrm::ID_MNU_CHOOSE_TRACK);
    EXPECT_EQ(current()->getTrackName(), "Lead");
    EXPECT_EQ(soundingNotes(*current()), leadNotes());
    EXPECT_EQ(tabs()->GetPageCount(), 1u);

    // Another instrument: a four-string bass plays every note, by octaves where needed.
    answerInstrument("Bass (4 strings)");
    letConversionRun();
    command(LumbrelFrm::ID_MNU_CHANGE_INSTRUMENT);
    EXPECT_EQ(current()->getInstrument()->getNumStrings(), 4);
    EXPECT_EQ(current()->getInstrumentName(), "Bass (4 strings)");
    const auto notes = soundingNotes(*current());
    ASSERT_EQ(notes.size(), leadNotes().size());
    // Each note must differ from the lead's pitch by a whole number of octaves. C++ % keeps the
    // sign, but the remainder is zero for shifts down as well as up.
    for (size_t i = 0; i < notes.size(); ++i) EXPECT_EQ((notes[i].second - leadNotes()[i].second) % 12, 0) << i;
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(answerer.allAnswered());
}

TEST_F(ConversionEndToEndTest, BackInTheInstrumentStepShowsTheTrackDialogAgain) {
    answerFile(song);
    answerTrack(2);
    // Back at the instrument step returns to the track dialog, so a second track answer and a
    // second instrument answer are queued for the same command.
    answerInstrument("", InstrumentSelectorFrm::ID_BACK);
    answerTrack(1);
    answerInstrument();
    answerPartStep();
    letConversionRun();
    command(LumbrelFrm::ID_MNU_OPEN_MIDI);
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(current()->getTrackName(), "Lead");

    // The track dialog comes back with the track chosen before still selected: Next
    // takes it as it stands. A fresh open starts with nothing selected.
    wxArrayInt selectedOnEntry;
    // Records which row the reopened track dialog shows as selected, -1 when there is none, and
    // confirms with that selection untouched.
    auto nextAsShown = [this, &selectedOnEntry] {
        answerer.expect([&selectedOnEntry](wxDialog& dialog) {
            auto* tracks = dynamic_cast<OpenMIDIDialog*>(&dialog);
            ASSERT_NE(tracks, nullptr);
            const long row = tracks->trackList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
            selectedOnEntry.push_back(static_cast<int>(row));
            // Next with nothing selected would keep the dialog open.
            ModalDialogAnswerer::clickButton(dialog, row < 0 ? OpenMIDIDialog::ID_CANCEL : OpenMIDIDialog::ID_CONFIRM);
        });
    };
    answerFile(song);
    answerTrack(2);
    answerInstrument("", InstrumentSelectorFrm::ID_BACK);
    // Here the track dialog comes back after Back, with row 2 still selected from its first pass.
    nextAsShown();
    answerInstrument();
    answerPartStep();
    letConversionRun();
    command(LumbrelFrm::ID_MNU_OPEN_MIDI);
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_TRUE(capturedMessages().texts().empty()) << capturedMessages().texts()[0];
    EXPECT_EQ(current()->getTrackName(), "Bass");
    ASSERT_EQ(selectedOnEntry.size(), 1u);
    // One entry, because the recording answer ran once, after Back. It holds row 2, which
    // converted the Bass track.
    EXPECT_EQ(selectedOnEntry[0], 2);

    answerFile(song);
    answerer.expect([&selectedOnEntry](wxDialog& dialog) {
        auto* tracks = dynamic_cast<OpenMIDIDialog*>(&dialog);
        ASSERT_NE(tracks, nullptr);
        // A fresh open records the count of selected rows and cancels the wizard at the track
        // step.
        selectedOnEntry.push_back(tracks->trackList()->GetSelectedItemCount());
        ModalDialogAnswerer::clickButton(dialog, OpenMIDIDialog::ID_CANCEL);
    });
    command(LumbrelFrm::ID_MNU_OPEN_MIDI);
    EXPECT_TRUE(answerer.allAnswered());
    ASSERT_EQ(selectedOnEntry.size(), 2u);
    EXPECT_EQ(selectedOnEntry[1], 0) << "rows selected in a fresh track dialog";
}

// A split dialog cancelled in the part step leaves no parts: Finish says so and waits for
// a real choice instead of converting the whole score as if it had been split.
TEST_F(ConversionEndToEndTest, ThePartStepRefusesEqualPartsWithoutParts) {
    const int pagesBefore = static_cast<int>(tabs()->GetPageCount());
    wxString messageMeanwhile;
    answerFile(song);
    answerTrack(1);
    answerInstrument();
    // Inside this answer, the choose-parts click opens the split dialog, which takes the next
    // queued expectation and is cancelled. Finish then meets "equal parts" with no parts made.
    answerer.expect([this, &messageMeanwhile](wxDialog& dialog) {
        auto* part = dynamic_cast<SelectPartFrm*>(&dialog);
        ASSERT_NE(part, nullptr);
        part->equalPartsButton()->SetValue(true);
        ModalDialogAnswerer::clickButton(dialog, SelectPartFrm::ID_CHOOSE_PARTS); // its dialog: Cancel
        ModalDialogAnswerer::clickButton(dialog, SelectPartFrm::ID_FINISH);
        // The message is read while the part step is still open, which shows that Finish refused
        // instead of closing the dialog.
        ASSERT_EQ(capturedMessages().texts().size(), 1u);
        messageMeanwhile = capturedMessages().texts()[0];
        EXPECT_TRUE(dialog.IsModal()) << "the part step stays open";
        ModalDialogAnswerer::clickButton(dialog, SelectPartFrm::ID_CANCEL);
    });
    answerer.expect([](wxDialog& dialog) {
        EXPECT_NE(dynamic_cast<SplitTablatureFrm*>(&dialog), nullptr);
        ModalDialogAnswerer::clickButton(dialog, SplitTablatureFrm::ID_CANCEL);
    });
    command(LumbrelFrm::ID_MNU_OPEN_MIDI);
    EXPECT_TRUE(answerer.allAnswered());
    // No progress dialog was queued, so a conversion that started would count as unexpected.
    EXPECT_EQ(answerer.unexpected(), 0) << "a conversion started";
    EXPECT_EQ(messageMeanwhile, "Invalid choice. Please select a part to transcribe.");
    // Page count, entity count and state are all as they were before the command.
    EXPECT_EQ(static_cast<int>(tabs()->GetPageCount()), pagesBefore);
    EXPECT_EQ(current()->getNumEntities(), 0);
    EXPECT_EQ(current()->getContext()->getState(), STATE_EMPTY);
}

// "Set as default instrument" takes effect when the instrument step is confirmed, also
// when the wizard is then cancelled in the part step.
TEST_F(ConversionEndToEndTest, SetAsDefaultTakesEffectAtTheInstrumentStep) {
    answerFile(song);
    answerTrack(1);
    answerer.expect([](wxDialog& dialog) {
        auto* selector = dynamic_cast<InstrumentSelectorFrm*>(&dialog);
        ASSERT_NE(selector, nullptr);
        auto* box = selector->instrumentList();
        // A five-string bass is picked by name and the default box is ticked before confirming.
        box->SetSelection(box->FindString("Bass (5 strings)", true));
        wxCommandEvent picked(wxEVT_COMBOBOX, box->GetId());
        picked.SetEventObject(box);
        box->ProcessWindowEvent(picked);
        selector->defaultBox()->SetValue(true);
        ModalDialogAnswerer::clickButton(dialog, InstrumentSelectorFrm::ID_CONFIRM);
    });
    answerer.expect([](wxDialog& dialog) {
        EXPECT_NE(dynamic_cast<SelectPartFrm*>(&dialog), nullptr);
        // Cancelling at the part step ends the wizard; the default was already stored when the
        // instrument step was confirmed.
        ModalDialogAnswerer::clickButton(dialog, SelectPartFrm::ID_CANCEL);
    });
    command(LumbrelFrm::ID_MNU_OPEN_MIDI);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(answerer.unexpected(), 0);
    AppSettings& settings = *frame->getSettings();
    EXPECT_EQ(settings.getDefaultInstrumentName(), "Bass (5 strings)");
    EXPECT_EQ(settings.getDefaultInstrumentTuning(), "Standard tuning - BEADG");
    ASSERT_NE(settings.getDefaultInstrument(), nullptr);
    EXPECT_EQ(settings.getDefaultInstrument()->getNumStrings(), 5);
    EXPECT_EQ(current()->getContext()->getState(), STATE_EMPTY) << "the cancelled wizard converted nothing";
}

TEST_F(ConversionEndToEndTest, CancellingAReconversionGivesTheTabBack) {
    quickOpenSong();
    const auto before = soundingNotes(*current());
    // Cancel is pressed on the recalculation's progress dialog.
    answerer.expect([](wxDialog& dialog) {
        ModalDialogAnswerer::clickButton(dialog, QuarvelLoadingScreenFrm::ID_CANCEL);
    });
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(answerer.unexpected(), 0);
    // The tab keeps its notes and its saved flag, as if no recalculation had been asked for.
    EXPECT_EQ(soundingNotes(*current()), before);
    EXPECT_TRUE(current()->getSaved());
}

TEST_F(ConversionEndToEndTest, TransposingTwiceAddsUp) {
    quickOpenSong();
    // Amounts of 2 and then 1, each through its dialog and one progress dialog, add up to 3.
    for (int amount : {2, 1}) {
        answerer.expect([amount](wxDialog& dialog) {
            auto* transpose = dynamic_cast<TransposeScreenFrm*>(&dialog);
            ASSERT_NE(transpose, nullptr);
            transpose->amountChoice()->SetSelection(12 - amount);
            ModalDialogAnswerer::clickButton(dialog, TransposeScreenFrm::ID_OK);
        });
        letConversionRun();
        command(LumbrelFrm::ID_MNU_TRANSPOSE);
    }
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(current()->getContext()->getTranspositionValue(), 3);
    EXPECT_EQ(soundingNotes(*current()), shifted(leadNotes(), 3));
    EXPECT_FALSE(current()->getSaved());
}

TEST_F(ConversionEndToEndTest, DeepSearchFromEveryPositionWritesItsLogAndScores) {
    quickOpenSong();
    TablatureControl* tab = current();

    // The settings are built here and passed straight to launchDeepSearch: normal complexity,
    // every starting position, and a log in the test's directory.
    DeepSearchSettings search;
    search.setComplexity(COMPLEXITY_NORMAL);
    search.setInitialPosition(POSITION_ALL);
    const wxString log = wxFileName(dir, "deep.txt").GetFullPath();
    search.setLogFilename(log);
    // Deep Search shows its own progress dialog type; no button is pressed, so the search runs to
    // its end.
    answerer.expect([](wxDialog& dialog) { EXPECT_NE(dynamic_cast<QuarvelLoadingScreenDeepFrm*>(&dialog), nullptr); });
    frame->launchDeepSearch(&search);
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(answerer.allAnswered());
    // The search works in place: same tab, still STATE_MIDI, scores set and shown, notes
    // unchanged, but the tab is marked unsaved.
    EXPECT_EQ(current(), tab);
    EXPECT_EQ(tabs()->GetPageCount(), 1u);
    EXPECT_EQ(tab->getContext()->getState(), STATE_MIDI);
    EXPECT_GE(tab->getGlobalScore(), 0);
    EXPECT_GE(tab->getTablatureScore(), 0);
    EXPECT_NE(frame->getGlobalScoreValue()->GetLabel(), " ");
    EXPECT_FALSE(tab->getSaved());
    EXPECT_EQ(soundingNotes(*tab), leadNotes());
    // The log must exist and hold something.
    EXPECT_TRUE(wxFileName(log).Exists());
    EXPECT_GT(wxFileName(log).GetSize(), 0u);

    // From the panel, into a new tab: the old tab keeps its columns.
    const auto before = soundingNotes(*tab);
    wxWindow* panel = frame->getControlNotebook()->GetPage(0);
    // The new-tab box on the panel is ticked, so the result goes to a second tab.
    auto* newTab = dynamic_cast<wxCheckBox*>(panel->FindWindow(ControlPanel_DeepSearchFrm::ID_NEW_TAB));
    ASSERT_NE(newTab, nullptr);
    newTab->SetValue(true);
    answerer.expect([](wxDialog& dialog) { EXPECT_NE(dynamic_cast<QuarvelLoadingScreenDeepFrm*>(&dialog), nullptr); });
    wxCommandEvent click(wxEVT_BUTTON, ControlPanel_DeepSearchFrm::ID_DEEP_SEARCH);
    click.SetEventObject(panel->FindWindow(ControlPanel_DeepSearchFrm::ID_DEEP_SEARCH));
    panel->FindWindow(ControlPanel_DeepSearchFrm::ID_DEEP_SEARCH)->ProcessWindowEvent(click);
    EXPECT_EQ(answerer.unexpected(), 0);
    ASSERT_EQ(tabs()->GetPageCount(), 2u);
    // The new tab is page 1 and becomes current, while the old tab's notes stay as they were.
    EXPECT_EQ(current(), dynamic_cast<TablatureControl*>(tabs()->GetPage(1)));
    EXPECT_EQ(soundingNotes(*current()), leadNotes());
    EXPECT_EQ(soundingNotes(*tab), before);
    // Launching from the panel stored the box's state in the settings.
    EXPECT_EQ(frame->getSettings()->getOpenMIDIInNewTab(), 1);
    frame->getSettings()->setOpenMIDIInNewTab(0);
}

// A log target that is not a regular file is refused before the search starts: a FIFO
// would hold the window until something read it.
TEST_F(ConversionEndToEndTest, ADeepSearchLogThatIsNotARegularFileStopsTheSearchBeforeItStarts) {
    quickOpenSong();
    TablatureControl* tab = current();
    const auto before = soundingNotes(*tab);
    const int shownBefore = answerer.shown();

    // The FIFO lives in the test's directory. mkfifo fails if the name already exists, and the
    // ASSERT catches that.
    const std::string fifo = (dir + "/pipe.txt").utf8_string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const wxString link = dir + "/pipe-link.txt";
    // A symlink to the FIFO checks that the target behind a link is what gets tested, not the link
    // itself.
    ASSERT_EQ(symlink(fifo.c_str(), link.fn_str()), 0);
    // Four targets that are not regular files: the FIFO, the link to it, a character device and
    // the directory itself.
    for (const wxString& log : {wxString::FromUTF8(fifo), link, wxString("/dev/null"), dir}) {
        SCOPED_TRACE(log.utf8_string());
        capturedMessages().clear();
        DeepSearchSettings search;
        search.setLogFilename(log);
        // A fresh watchdog on the FIFO for each target. Its finish() must return false, the case
        // where the launch did not wait on the FIFO.
        FifoWatchdog watchdog(fifo);
        frame->launchDeepSearch(&search);
        EXPECT_FALSE(watchdog.finish()) << "the search waited for a reader of its log";
        ASSERT_EQ(capturedMessages().texts().size(), 1u);
        // The message quotes the path exactly as given, so the link shows as the link's own path.
        EXPECT_EQ(capturedMessages().texts()[0], "The log file \"" + log +
                                                     "\" is not a regular file. Choose another file for the Deep "
                                                     "Search log.");
        // shown() counts dialogs; an unchanged count means no progress dialog appeared for any
        // target.
        EXPECT_EQ(answerer.shown(), shownBefore) << "no progress dialog";
        EXPECT_EQ(tabs()->GetPageCount(), 1u);
        EXPECT_EQ(soundingNotes(*tab), before);
        EXPECT_TRUE(tab->getSaved());
    }
    // lstat does not follow links, so this checks that the FIFO itself is still a FIFO and was not
    // replaced by a regular file.
    struct stat info {};
    ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(ConversionEndToEndTest, ATrackOutOfRangeSaysSoAndLeavesAnEmptyTab) {
    // Notes far above the guitar's highest fret, and no octave moves allowed.
    TrackBuilder high;
    // The name text gives the track "Piccolo"; thirty notes cycle through pitches 100 to 107.
    high.text(0, 0x03, "Piccolo");
    for (int i = 0; i < 30; ++i) high.noteOn(i ? 40 : 0, 100 + i % 8).noteOff(100, 100 + i % 8);
    high.end();
    const Bytes bytes = smf(0, 96, {high});
    const wxString path = wxFileName(dir, "high.mid").GetFullPath();
    std::ofstream(path.utf8_string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // With conversion of out-of-range notes turned off, too many unplayable notes end the
    // conversion with a message.
    frame->getSettings()->setConvertImpossibleNotes(0);

    answerFile(path);
    // The file has a single track, at row 0.
    answerTrack(0);
    letConversionRun();
    command(LumbrelFrm::ID_MNU_QUICK_OPEN_MIDI);
    EXPECT_EQ(answerer.unexpected(), 0);
    ASSERT_EQ(capturedMessages().texts().size(), 1u);
    EXPECT_EQ(capturedMessages().texts()[0],
              "The selected score cannot be played on the current instrument (too many notes are out of the tuning "
              "range).\nYou can change what happens to an out-of-range note in the Menu.");
    // The tab keeps the track's name and STATE_MIDI but holds no entities.
    EXPECT_EQ(current()->getNumEntities(), 0);
    EXPECT_EQ(current()->getContext()->getState(), STATE_MIDI);
    EXPECT_EQ(current()->getTrackName(), "Piccolo");

    // With octave moves allowed again the same track converts.
    frame->getSettings()->setConvertImpossibleNotes(1);
    // The recalculation reuses the tab's track with no dialog but the progress dialog, and all 30
    // notes now convert.
    letConversionRun();
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(current()->getNumNotes(), 30);
    // No converted note sounds above 86, so each of the pitches 100 to 107 was moved down.
    for (const auto& note : soundingNotes(*current())) EXPECT_LE(note.second, 86);
}

namespace {

// Checks the radio button and sends its event by hand, because SetValue alone sends none and
// handlers must see the choice.
void pick(wxRadioButton* radio) {
    radio->SetValue(true);
    wxCommandEvent picked(wxEVT_RADIOBUTTON, radio->GetId());
    picked.SetEventObject(radio);
    picked.SetInt(1);
    radio->ProcessWindowEvent(picked);
}

} // namespace

TEST_F(ConversionEndToEndTest, SplitFromTheWizardAndIsolateFromTheMenu) {
    // The wizard's part step asks for equal parts: three, through the split dialog.
    answerFile(song);
    answerTrack(1);
    answerInstrument();
    // The split dialog opened by the choose-parts click is answered by the expectation queued
    // after this one, before Finish is pressed.
    answerer.expect([](wxDialog& dialog) {
        auto* part = dynamic_cast<SelectPartFrm*>(&dialog);
        ASSERT_NE(part, nullptr);
        pick(part->equalPartsButton());
        ModalDialogAnswerer::clickButton(dialog, SelectPartFrm::ID_CHOOSE_PARTS); // the split dialog, below
        ModalDialogAnswerer::clickButton(dialog, SelectPartFrm::ID_FINISH);
    });
    answerer.expect([](wxDialog& split) {
        auto* parts = dynamic_cast<SplitTablatureFrm*>(&split);
        ASSERT_NE(parts, nullptr);
        pick(parts->threePartsButton());
        ModalDialogAnswerer::clickButton(split, SplitTablatureFrm::ID_OK);
    });
    letConversionRun();
    command(LumbrelFrm::ID_MNU_OPEN_MIDI);
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(answerer.allAnswered());
    // The source tab plus three parts make four pages.
    ASSERT_EQ(tabs()->GetPageCount(), 4u);
    auto* source = dynamic_cast<TablatureControl*>(tabs()->GetPage(0));
    // Twelve notes split in three give 4 notes in each part. Each part is named by its number,
    // already in STATE_TABLATURE and unsaved.
    EXPECT_EQ(source->getNumNotes(), 12);
    for (int i = 1; i <= 3; ++i) {
        auto* piece = dynamic_cast<TablatureControl*>(tabs()->GetPage(i));
        EXPECT_EQ(piece->getTrackName(), wxString::Format("Lead (Part %i)", i));
        EXPECT_EQ(piece->getNumNotes(), 4);
        EXPECT_EQ(piece->getContext()->getState(), STATE_TABLATURE);
        EXPECT_FALSE(piece->getSaved());
    }

    // Isolate from the menu: by percent into a new tab, then by notes in that tab.
    tabs()->SetSelection(0);
    ASSERT_EQ(current(), source);
    answerer.expect([](wxDialog& dialog) {
        auto* range = dynamic_cast<PartSelectionFrm*>(&dialog);
        ASSERT_NE(range, nullptr);
        pick(range->byPercentButton());
        // From 50% to 100%, into a new tab.
        range->percentStartField()->SetValue("50");
        range->percentEndField()->SetValue("100");
        range->newTabBox()->SetValue(true);
        ModalDialogAnswerer::clickButton(dialog, PartSelectionFrm::ID_OK);
    });
    command(LumbrelFrm::ID_MNU_ISOLATE);
    ASSERT_EQ(tabs()->GetPageCount(), 5u);
    TablatureControl* half = current();
    EXPECT_EQ(half->getTrackName(), "Lead (50%-100%)");
    // Seven of the twelve notes fall in the second half, those from index 5 on. The expected list
    // passes them to shifted with a pitch step of 0 and 960 as its third argument.
    EXPECT_EQ(half->getNumNotes(), 7);
    const auto all = leadNotes();
    EXPECT_EQ(soundingNotes(*half), shifted({all.begin() + 5, all.end()}, 0, 960));

    answerer.expect([](wxDialog& dialog) {
        auto* range = dynamic_cast<PartSelectionFrm*>(&dialog);
        ASSERT_NE(range, nullptr);
        pick(range->byNotesButton());
        // Notes 2 to 4 of that tab, in place: the name gains " (2-4)" and the tab keeps 3 notes.
        range->notesStartField()->SetValue("2");
        range->notesEndField()->SetValue("4");
        range->newTabBox()->SetValue(false);
        ModalDialogAnswerer::clickButton(dialog, PartSelectionFrm::ID_OK);
    });
    command(LumbrelFrm::ID_MNU_ISOLATE);
    EXPECT_EQ(tabs()->GetPageCount(), 5u);
    EXPECT_EQ(half->getTrackName(), "Lead (50%-100%) (2-4)");
    EXPECT_EQ(half->getNumNotes(), 3);
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(capturedMessages().texts().empty());
}

// "Split tablature..." with a typed count of 0 or less makes no parts: it says so, as the
// part step does for the same count, and every tab stays as it was.
TEST_F(ConversionEndToEndTest, SplitFromTheMenuIntoNoPartsSaysSoAndKeepsEveryTab) {
    openSongThroughTheWizard();
    ASSERT_TRUE(answerer.allAnswered());
    TablatureControl* source = current();
    const auto before = soundingNotes(*source);
    ASSERT_FALSE(before.empty());
    // Three typed counts that make no parts, sent through both the menu id and the toolbar id.
    const struct {
        const char* typed;
        int command;
    } cases[] = {
        {"0", LumbrelFrm::ID_MNU_SPLIT},
        {"-3", LumbrelFrm::ID_TOOL_SPLIT},
        {"", LumbrelFrm::ID_MNU_SPLIT}, // OK on an empty field
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "'");
        capturedMessages().clear();
        // c is captured by reference; it lives in the array for the whole loop pass, which
        // outlasts the command that calls the lambda.
        answerer.expect([&c](wxDialog& split) {
            auto* parts = dynamic_cast<SplitTablatureFrm*>(&split);
            ASSERT_NE(parts, nullptr);
            pick(parts->specifyButton());
            parts->countField()->SetValue(c.typed);
            ModalDialogAnswerer::clickButton(split, SplitTablatureFrm::ID_OK);
        });
        command(c.command);
        EXPECT_TRUE(answerer.allAnswered());
        ASSERT_EQ(capturedMessages().texts().size(), 1u);
        EXPECT_EQ(capturedMessages().texts()[0], "Invalid choice. Please select a part to transcribe.");
        // Still one tab, with the same notes and name, still saved.
        EXPECT_EQ(tabs()->GetPageCount(), 1u);
        EXPECT_EQ(current(), source);
        EXPECT_EQ(soundingNotes(*source), before);
        EXPECT_EQ(source->getTrackName(), "Lead");
        EXPECT_TRUE(source->getSaved());
    }
    EXPECT_EQ(answerer.unexpected(), 0);
}

TEST_F(ConversionEndToEndTest, CancelWhilePausedLeavesAnEmptyTabOrGivesTheTabBack) {
    // A track long enough that the worker is still busy when the user acts.
    TrackBuilder lengthy;
    lengthy.text(0, 0x03, "Long");
    // 3000 notes, each lasting 100 ticks with the next one 20 ticks later: enough work that the
    // worker is still busy when the answer presses Pause.
    for (int i = 0; i < 3000; ++i) lengthy.noteOn(i ? 20 : 0, 50 + i % 12).noteOff(100, 50 + i % 12);
    lengthy.end();
    const Bytes bytes = smf(0, 96, {lengthy});
    const wxString path = wxFileName(dir, "long.mid").GetFullPath();
    std::ofstream(path.utf8_string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Checks that Pause took effect before Cancel is pressed on the same dialog.
    auto pauseThenCancel = [](wxDialog& dialog) {
        auto* progress = dynamic_cast<ConversionProgressDialog*>(&dialog);
        ASSERT_NE(progress, nullptr);
        ModalDialogAnswerer::clickButton(dialog, ConversionProgressDialog::ID_PAUSE);
        EXPECT_TRUE(progress->isPaused());
        ModalDialogAnswerer::clickButton(dialog, ConversionProgressDialog::ID_CANCEL);
    };

    // The first conversion of the track: an empty tab for it, in state 1.
    answerFile(path);
    answerTrack(0);
    answerer.expect(pauseThenCancel);
    // The first conversion is cancelled: a tab is made for the track but left empty, in
    // STATE_MIDI.
    command(LumbrelFrm::ID_MNU_QUICK_OPEN_MIDI);
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(current()->getNumEntities(), 0);
    EXPECT_EQ(current()->getContext()->getState(), STATE_MIDI);
    EXPECT_EQ(current()->getTrackName(), "Long");

    // A finished tab whose re-conversion is cancelled keeps its columns.
    quickOpenSong();
    const auto before = soundingNotes(*current());
    ASSERT_EQ(before, leadNotes());
    // Pause and Cancel on the recalculation's dialog; the tab's earlier notes must come back.
    answerer.expect([](wxDialog& dialog) {
        ModalDialogAnswerer::clickButton(dialog, ConversionProgressDialog::ID_PAUSE);
        ModalDialogAnswerer::clickButton(dialog, ConversionProgressDialog::ID_CANCEL);
    });
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(soundingNotes(*current()), before);
    EXPECT_EQ(answerer.unexpected(), 0);
}

TEST_F(ConversionEndToEndTest, APanelTranspositionSurvivesSavingAndLoading) {
    quickOpenSong();
    TablatureControl* original = current();
    // The panel stores a transposition of 2 in the tab's context without converting.
    transposeOnThePanel(2);
    EXPECT_EQ(original->getContext()->getTranspositionValue(), 2);
    EXPECT_EQ(soundingNotes(*original), leadNotes()) << "the columns stay until the next conversion";

    const wxString saved = wxFileName(dir, "pending.qvl").GetFullPath();
    answerFile(saved);
    // Save, open a new tab, then load the saved file into it.
    command(LumbrelFrm::ID_MNU_SAVE_TABLATURE);
    command(LumbrelFrm::ID_MNU_NEW);
    answerFile(saved);
    command(LumbrelFrm::ID_MNU_LOAD_TABLATURE);
    TablatureControl* loaded = current();
    ASSERT_NE(loaded, original);
    EXPECT_EQ(loaded->getContext()->getTranspositionValue(), 2);
    EXPECT_EQ(soundingNotes(*loaded), leadNotes());

    // A re-conversion of the loaded tab gives what one of the tab before saving gives.
    letConversionRun();
    // The stored transposition is applied by the next conversion, first in the loaded tab and then
    // in the original.
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(soundingNotes(*loaded), shifted(leadNotes(), 2));
    tabs()->SetSelection(tabs()->FindPage(original));
    // Lets pending events run after the page switch, before current() is checked.
    runIdle();
    ASSERT_EQ(current(), original);
    letConversionRun();
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(soundingNotes(*original), shifted(leadNotes(), 2));
    EXPECT_EQ(answerer.unexpected(), 0);
    EXPECT_TRUE(answerer.allAnswered());

    // The same file as the program wrote it before it kept the transposition still to
    // apply (the int after the version tag was always 0): it loads as it always did, its
    // columns taken to sound at the stored transposition.
    std::vector<std::uint8_t> bytes;
    // The first 15 bytes are compared first, which pins down the layout that the fill below relies
    // on.
    ASSERT_TRUE(quarvel::readWholeFile(saved, bytes));
    ASSERT_GT(bytes.size(), 15u);
    const std::vector<std::uint8_t> header(bytes.begin(), bytes.begin() + 15);
    EXPECT_EQ(header, (std::vector<std::uint8_t>{3, 0, 0, 0, 'Q', 'V', 'L', 2, 0, 0, 0, 9, 0, 0, 0}));
    // The fill zeroes bytes 7 to 10, and the result goes to a separate file so the saved one is
    // left alone.
    std::fill(bytes.begin() + 7, bytes.begin() + 11, 0);
    const wxString older = wxFileName(dir, "older.qvl").GetFullPath();
    ASSERT_TRUE(quarvel::writeFileAtomically(older, bytes));
    answerFile(older);
    // The re-conversion left the tab unsaved: the load asks before it replaces the tab.
    answerer.expect([](wxDialog& d) { ModalDialogAnswerer::clickButton(d, userSavePromptFrm::ID_OK); });
    command(LumbrelFrm::ID_MNU_LOAD_TABLATURE);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(current()->getContext()->getTranspositionValue(), 2);
    letConversionRun();
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    EXPECT_EQ(soundingNotes(*current()), leadNotes());
    EXPECT_TRUE(capturedMessages().texts().empty());
}

// A file whose texts end in bytes that are no UTF-8 (a code point past U+10FFFF, a
// surrogate): its names read as Latin-1 and save, load and export as they are, without one
// assertion from the toolkit (the harness fails the test on any). The tab's label and node
// show them on one line: a run of C1 control characters (0x80 to 0x9F) as one space.
TEST_F(ConversionEndToEndTest, NamesThatAreNotUtf8ShowAndSaveAsLatin1) {
    // Each pair is a raw ending and how the label shows it. In the first, the three bytes after
    // 0xF4 all lie in 0x80 to 0x9F and become one space. In the second, 0xED and 0xA0 stay and the
    // final 0x80 becomes a space.
    const std::pair<std::string, std::string> endings[] = {{"\xF4\x90\x80\x80", "\xF4 "}, {"\xED\xA0\x80", "\xED\xA0 "}};
    for (const auto& [ending, shownEnding] : endings) {
        SCOPED_TRACE(testing::PrintToString(ending));
        // Builds an expected name by reading the bytes as ISO-8859-1, one character per byte.
        const auto latin1 = [&](const std::string& start, const std::string& end) {
            const std::string bytes = start + end;
            return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
        };
        TrackBuilder conductor, lead;
        // The conductor track carries the title and lyric texts; the lead carries its name and two
        // notes.
        conductor.text(0, 0x03, "Song " + ending).text(0, 0x05, "la " + ending).end();
        lead.text(0, 0x03, "Lead " + ending).noteOn(0, 52).noteOff(480, 52).noteOn(0, 55).noteOff(480, 55).end();
        // Format 1 with a division of 480. The conductor is row 0, so answerTrack(1) below picks
        // the lead.
        const Bytes bytes = smf(1, 480, {conductor, lead});
        const wxString hostile = wxFileName(dir, "hostile.mid").GetFullPath();
        std::ofstream(hostile.utf8_string(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

        answerFile(hostile);
        answerTrack(1);
        letConversionRun();
        command(LumbrelFrm::ID_MNU_QUICK_OPEN_MIDI);
        TablatureControl* tab = current();
        // Title, track name and lyrics keep every byte; only the label and the tree node collapse
        // the control run.
        EXPECT_EQ(tab->getTitle(), latin1("Song ", ending));
        EXPECT_EQ(tab->getTrackName(), latin1("Lead ", ending));
        EXPECT_EQ(tab->getLyrics(), latin1("la ", ending));
        EXPECT_EQ(tabs()->GetPageText(tabs()->FindPage(tab)), latin1("Lead ", shownEnding));
        EXPECT_EQ(tree()->GetItemText(tab->getTreeID()), latin1("Lead ", shownEnding));

        const wxString saved = wxFileName(dir, "hostile.qvl").GetFullPath();
        const wxString pdf = wxFileName(dir, "hostile.pdf").GetFullPath();
        answerFile(saved);
        command(LumbrelFrm::ID_MNU_SAVE_TABLATURE);
        answerFile(pdf);
        // PDF export with the same names must still produce a file.
        command(LumbrelFrm::ID_MNU_EXPORT_PDF);
        EXPECT_TRUE(wxFileName(pdf).FileExists());
        // A new tab first, so the load fills a tab other than the converted one, as the EXPECT_NE
        // below checks.
        command(LumbrelFrm::ID_MNU_NEW);
        answerFile(saved);
        command(LumbrelFrm::ID_MNU_LOAD_TABLATURE);
        EXPECT_NE(current(), tab);
        EXPECT_EQ(current()->getTitle(), latin1("Song ", ending));
        EXPECT_EQ(current()->getTrackName(), latin1("Lead ", ending));
        EXPECT_EQ(answerer.unexpected(), 0);
        EXPECT_TRUE(answerer.allAnswered());
        EXPECT_TRUE(capturedMessages().texts().empty());
    }
}

TEST_F(ConversionEndToEndTest, WhatATabCannotHoldOfAFileIsToldWhenATrackIsChosenOrConvertedAgain) {
    struct Case {
        // The file to open, the notice it must raise, and a file at exactly the limit that must
        // raise none.
        wxString path, notice, fits;
    };
    // 9000 minus 8192 leaves 808 notes out, the count the first notice gives.
    const std::vector<Case> cases = {
        {writeLongTrack("long.mid", 9000),
         "The track holds 9000 notes, more than the 8192 that a tablature can hold: its last 808 notes are left out.",
         writeLongTrack("full.mid", 8192)},
        {writeMeterChanges("meters.mid", 140),
         "The file holds 140 meter changes, more than the 128 that a tablature can hold: from bar 129 on, the "
         "tablature keeps the last meter it holds, 3/4.",
         writeMeterChanges("fitting.mid", 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.utf8_string());
        const wxString notice = c.notice;
        capturedMessages().clear();
        // Chosen in the track dialog: the notice comes before the conversion.
        answerFile(c.path);
        // The notice is checked inside the track answer, right after confirm, so it must appear
        // before the progress dialog opens.
        answerer.expect([notice](wxDialog& dialog) {
            auto* tracks = dynamic_cast<OpenMIDIDialog*>(&dialog);
            ASSERT_NE(tracks, nullptr);
            tracks->trackList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            ModalDialogAnswerer::clickButton(dialog, OpenMIDIDialog::ID_CONFIRM);
            ASSERT_EQ(capturedMessages().texts().size(), 1u);
            EXPECT_EQ(capturedMessages().texts()[0], notice);
        });
        // Each conversion here is cancelled at its progress dialog; the notice comes before it.
        auto cancel = [](wxDialog& dialog) {
            ASSERT_NE(dynamic_cast<ConversionProgressDialog*>(&dialog), nullptr);
            ModalDialogAnswerer::clickButton(dialog, ConversionProgressDialog::ID_CANCEL);
        };
        answerer.expect(cancel);
        command(LumbrelFrm::ID_MNU_QUICK_OPEN_MIDI);
        EXPECT_EQ(answerer.unexpected(), 0);
        ASSERT_EQ(capturedMessages().texts().size(), 1u);
        EXPECT_EQ(current()->getContext()->getState(), STATE_MIDI);

        // Converted again from the file, without the track dialog: the notice once more.
        capturedMessages().clear();
        answerer.expect(cancel);
        // The recalculation reads the file again without the track dialog and must raise the same
        // notice, with the caption "Warning".
        command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
        EXPECT_EQ(answerer.unexpected(), 0);
        ASSERT_EQ(capturedMessages().texts().size(), 1u);
        EXPECT_EQ(capturedMessages().texts()[0], notice);
        EXPECT_EQ(capturedMessages().messages()[0].caption, "Warning");

        // A file that fits says nothing.
        capturedMessages().clear();
        // 8192 notes and 128 meter changes are at the limit, not past it, so no message may
        // appear.
        answerFile(c.fits);
        answerTrack(0);
        answerer.expect(cancel);
        command(LumbrelFrm::ID_MNU_QUICK_OPEN_MIDI);
        EXPECT_TRUE(capturedMessages().texts().empty());
    }
}

// Score properties renames the tab; a Deep Search in that tab, paused and cancelled or run
// to its end, keeps the new names. The cancelled one gives back the label and tree node as
// they were, the one that ran shows the tab's track name there.
TEST_F(ConversionEndToEndTest, ADeepSearchKeepsTheNamesSetInScoreProperties) {
    quickOpenSong();
    TablatureControl* tab = current();
    answerer.expect([](wxDialog& d) {
        // A reference dynamic_cast throws std::bad_cast on any other dialog type instead of
        // returning null.
        auto& dialog = dynamic_cast<ScoreOptionsFrm&>(d);
        // ChangeValue sets the fields without sending a text event; the OK click then applies them
        // to the tab.
        dialog.titleField()->ChangeValue("Ballad");
        dialog.trackNameField()->ChangeValue("Melody");
        ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_OK);
    });
    command(LumbrelFrm::ID_MNU_SCORE_PROPERTIES);
    ASSERT_EQ(tab->getTitle(), "Ballad");
    ASSERT_EQ(tab->getTrackName(), "Melody");
    // The rename changes the title and track name but leaves the label and tree node at "Lead".
    ASSERT_EQ(tabs()->GetPageText(0), "Lead");
    ASSERT_EQ(tree()->GetItemText(tab->getTreeID()), "Lead");
    const auto before = soundingNotes(*tab);
    auto* newTab = dynamic_cast<wxCheckBox*>(deepSearchPanel()->FindWindow(ControlPanel_DeepSearchFrm::ID_NEW_TAB));
    ASSERT_NE(newTab, nullptr);
    // Unticked, so both searches below work in this tab.
    newTab->SetValue(false);
    // Run after each search; shown is the text expected on both the label and the tree node.
    auto namesKept = [&](const char* when, const std::string& shown) {
        SCOPED_TRACE(when);
        EXPECT_EQ(answerer.unexpected(), 0);
        ASSERT_EQ(tabs()->GetPageCount(), 1u);
        EXPECT_EQ(current(), tab);
        EXPECT_EQ(tab->getTitle().utf8_string(), "Ballad");
        EXPECT_EQ(tab->getTrackName().utf8_string(), "Melody");
        EXPECT_EQ(tabs()->GetPageText(0).utf8_string(), shown);
        EXPECT_EQ(tree()->GetItemText(tab->getTreeID()).utf8_string(), shown);
        EXPECT_EQ(soundingNotes(*tab), before);
        EXPECT_EQ(tab->getContext()->getState(), STATE_MIDI);
        EXPECT_FALSE(tab->getSaved()) << "the rename is still unsaved";
    };

    answerer.expect([](wxDialog& dialog) {
        ASSERT_NE(dynamic_cast<QuarvelLoadingScreenDeepFrm*>(&dialog), nullptr);
        ModalDialogAnswerer::clickButton(dialog, ConversionProgressDialog::ID_PAUSE);
        ModalDialogAnswerer::clickButton(dialog, ConversionProgressDialog::ID_CANCEL);
    });
    // Paused and then cancelled: the names stay, and the label and node go back to "Lead".
    clickPanelButton(ControlPanel_DeepSearchFrm::ID_DEEP_SEARCH);
    namesKept("paused and cancelled", "Lead");

    answerer.expect([](wxDialog& dialog) { EXPECT_NE(dynamic_cast<QuarvelLoadingScreenDeepFrm*>(&dialog), nullptr); });
    clickPanelButton(ControlPanel_DeepSearchFrm::ID_DEEP_SEARCH);
    // Run to its end: the label and node now show the track name "Melody".
    namesKept("run to its end", "Melody");
    EXPECT_GE(tab->getGlobalScore(), 0) << "the search ran to its end";
    EXPECT_TRUE(capturedMessages().texts().empty());
}

TEST_F(ConversionEndToEndTest, ACancelledDeepSearchIntoANewTabLeavesNoTabBehind) {
    quickOpenSong();
    TablatureControl* source = current();
    const auto before = soundingNotes(*source);
    const wxString node = tree()->GetItemText(source->getTreeID());
    // Nonzero scores and labels are set beforehand, so a cancelled search that reset them would be
    // caught below.
    source->setGlobalScore(37);
    source->setTablatureScore(7);
    frame->setResultLabels(37, 7);

    auto* newTab = dynamic_cast<wxCheckBox*>(deepSearchPanel()->FindWindow(ControlPanel_DeepSearchFrm::ID_NEW_TAB));
    ASSERT_NE(newTab, nullptr);
    newTab->SetValue(true);
    answerer.expect([](wxDialog& dialog) {
        ASSERT_NE(dynamic_cast<QuarvelLoadingScreenDeepFrm*>(&dialog), nullptr);
        ModalDialogAnswerer::clickButton(dialog, ConversionProgressDialog::ID_CANCEL);
    });
    // Cancelled without pausing first.
    clickPanelButton(ControlPanel_DeepSearchFrm::ID_DEEP_SEARCH);
    // The panel launch stored the box's state in the settings; it is set back to 0 here.
    frame->getSettings()->setOpenMIDIInNewTab(0);
    runIdle();
    EXPECT_EQ(answerer.unexpected(), 0);
    ASSERT_EQ(tabs()->GetPageCount(), 1u);
    EXPECT_EQ(tabs()->GetPage(0), source);
    EXPECT_EQ(current(), source);
    // Counted recursively under the root: the file node and one track node, so no node was left
    // behind for the cancelled new tab.
    EXPECT_EQ(tree()->GetChildrenCount(tree()->GetRootItem(), true), 2u) << "the file node and its track";
    EXPECT_EQ(tree()->GetItemText(source->getTreeID()), node);
    EXPECT_EQ(soundingNotes(*source), before);
    EXPECT_EQ(source->getContext()->getState(), STATE_MIDI);
    // The label still shows the 37 set before the search.
    EXPECT_EQ(frame->getGlobalScoreValue()->GetLabel(), "37");
    EXPECT_TRUE(capturedMessages().texts().empty());
}
