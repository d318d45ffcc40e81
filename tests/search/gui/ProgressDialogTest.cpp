// The progress dialogs with their workers under a real event loop: the reports reach the
// tab and the gauge, Pause holds the gauge, Cancel (also while paused, also by a close
// request) leaves an empty tab without a message, errors show their boxes, and a Deep
// Search sets the scores and writes its log.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

#include "app/AppPaths.h"
#include "app/LumbrelFrm.h"
#include "platform/FileIO.h"
#include "search/DeepSearchSettings.h"
#include "search/QuarvelThread.h"
#include "search/gui/QuarvelLoadingScreenDeepFrm.h"
#include "search/gui/QuarvelLoadingScreenFrm.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/search/SearchFixtures.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ModalDialogAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/Watchdog.h"

using namespace quarvel::test;
using Clock = std::chrono::steady_clock;

namespace {

// Lets the event loop deliver the worker's reports until condition holds (or the time,
// stretched by the test's scale, runs out).
bool pumpUntil(const std::function<bool()>& condition, double seconds = 30.0) {
    // The deadline is stretched by timeoutScale. The condition is checked before each pump, so one
    // that is already true returns at once, and false comes back only once the deadline has passed
    // with the condition still false.
    const auto until = Clock::now() + std::chrono::duration<double>(seconds * timeoutScale());
    while (!condition()) {
        if (Clock::now() > until) return false;
        wxTheApp->ProcessPendingEvents();
        // The short sleep lets the worker run between pumps instead of the loop spinning on the
        // queue.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
void pumpFor(double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    // Pumps for the given time by waiting on the clock itself. The limit of seconds + 1 (then
    // scaled) lies past the deadline, so 0.05 pumps about 50 ms and never times out.
    pumpUntil([&] { return Clock::now() > until; }, seconds + 1.0);
}

// In these dialogs 1004 is Cancel and 1005 toggles Pause and Resume, as the label checks show.
void click(wxDialog& dialog, int id) { ModalDialogAnswerer::clickButton(dialog, id); }

class ProgressDialogTest : public testing::Test {
protected:
    // Each test gets a plain frame holding one tab in the MIDI state, plus a standard guitar.
    // There is no main frame unless a test builds its own.
    void SetUp() override {
        capturedMessages().clear();
        window = new wxFrame(nullptr, wxID_ANY, "tabs", wxDefaultPosition, wxSize(600, 400));
        tab = new TablatureControl(window);
        tab->getContext()->setState(STATE_MIDI);
        guitar = standardGuitar();
    }
    void TearDown() override {
        window->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Only threshold and anyElitism vary between the tests. The fixed seed is set before any test
    // calls beginThread, so the worker always starts from the same seed.
    QuarvelLoadingScreenFrm* normalDialog(const std::vector<MIDINote>& notes, int threshold = 20,
                                          bool anyElitism = true) {
        auto* dialog = new QuarvelLoadingScreenFrm(window, static_cast<int>(notes.size()), guitar.get(), 12,
                                                   notes.data(), false, threshold, tab->getContext(), true, true, true,
                                                   false, anyElitism, false, 2, 480, tab);
        dialog->setSeed(5);
        return dialog;
    }
    QuarvelLoadingScreenDeepFrm* deepDialog(const std::vector<MIDINote>& notes, DeepSearchSettings* settings,
                                            LumbrelFrm* frame = nullptr, int initialFret = 12) {
        auto* dialog = new QuarvelLoadingScreenDeepFrm(window, frame, static_cast<int>(notes.size()), guitar.get(),
                                                       initialFret, notes.data(), true, 20, tab->getContext(), true,
                                                       true, true, false, true, false, 2, 480, tab, settings);
        dialog->setSeed(6);
        return dialog;
    }

    wxFrame* window = nullptr;
    TablatureControl* tab = nullptr;
    std::unique_ptr<Instrument> guitar;
};

} // namespace

TEST_F(ProgressDialogTest, ConversionFillsTheTabAndMovesTheGaugeBatchByBatch) {
    const std::vector<MIDINote> notes = melody({60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79});
    ModalDialogAnswerer answerer;
    // No answer is needed: the handler does nothing, and ShowModal returns wxID_OK when the
    // worker's outcome ends the dialog.
    answerer.expect([](wxDialog&) {});   // the dialog ends by itself
    QuarvelLoadingScreenFrm* dialog = normalDialog(notes);
    EXPECT_EQ(dialog->GetTitle(), "Loading tablature...");
    EXPECT_EQ(dialog->getStatusLabel()->GetLabel(), "Performing preliminary conversions...");
    EXPECT_EQ(dialog->getPauseButton()->GetLabel(), "Pause");
    EXPECT_EQ(dialog->FindWindow(1004)->GetLabel(), "Cancel");
    // The gauge starts at 100 and is reset to the note count: 12 notes give a range of 12, full at
    // the end.
    EXPECT_EQ(dialog->getGauge()->GetRange(), 100);
    dialog->beginThread();
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_EQ(dialog->getGauge()->GetRange(), 12);
    EXPECT_EQ(dialog->getGaugeValue(), 12);
    EXPECT_TRUE(dialog->getWorker()->hasEnded());
    // The test deletes the dialog only after ShowModal, and by then the tab holds one entity per
    // note of the melody.
    delete dialog;
    EXPECT_EQ(tab->getNumEntities(), 12);
    EXPECT_EQ(tab->getNumNotes(), 12);
    EXPECT_TRUE(capturedMessages().texts().empty());
    EXPECT_EQ(answerer.unexpected(), 0);
}

TEST_F(ProgressDialogTest, PauseHoldsTheGaugeAndTheLabelsFollow) {
    // 3000 random notes keep the worker busy long enough to pause and resume it inside the modal
    // loop.
    const std::vector<MIDINote> notes = randomTrack(71, 3000);
    tab->addNote(0, 3, 0.25f, false, 90, 0, 480, false);   // an old column: the worker clears it
    int held = -1, later = -2;
    ModalDialogAnswerer answerer;
    answerer.expect([&](wxDialog& d) {
        auto& dialog = static_cast<QuarvelLoadingScreenFrm&>(d);
        // Pausing waits for the first progress so the worker is surely running; then the button's
        // label and the status both change at once.
        ASSERT_TRUE(pumpUntil([&] { return dialog.getGaugeValue() > 0; }));
        click(d, 1005);
        EXPECT_TRUE(dialog.isPaused());
        EXPECT_EQ(dialog.getPauseButton()->GetLabel(), "Resume");
        EXPECT_EQ(dialog.getStatusLabel()->GetLabel(), "Paused");
        // The worker reaches its next check; what it reported before arrives.
        EXPECT_TRUE(pumpUntil([&] { return dialog.getWorker()->control().isWaiting(); }));
        pumpFor(0.05);
        held = dialog.getGaugeValue();
        pumpFor(0.25);
        later = dialog.getGaugeValue();
        click(d, 1005);
        EXPECT_FALSE(dialog.isPaused());
        EXPECT_EQ(dialog.getPauseButton()->GetLabel(), "Pause");
        EXPECT_EQ(dialog.getStatusLabel()->GetLabel(), "Calculating...");
        // After Resume the gauge has to pass the held value, showing the worker went on before
        // Cancel ends the dialog.
        EXPECT_TRUE(pumpUntil([&] { return dialog.getGaugeValue() > later; }));
        click(d, 1004);
    });
    QuarvelLoadingScreenFrm* dialog = normalDialog(notes);
    dialog->beginThread();
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    delete dialog;
    EXPECT_EQ(held, later) << "the gauge moved while paused";
    // Cancel leaves no entities, including the column added before the start.
    EXPECT_EQ(tab->getNumEntities(), 0);
}

TEST_F(ProgressDialogTest, CancelRunningPausedOrByCloseLeavesAnEmptyTabAndNoMessage) {
    const std::vector<MIDINote> notes = randomTrack(72, 3000);
    enum How { Running, Paused, CloseRequest, EscapeKey };
    // Every path must end the same way: the dialog returns wxID_CANCEL, the worker has ended
    // without delivering its outcome, and nothing reaches the tab.
    for (How how : {Running, Paused, CloseRequest, EscapeKey}) {
        SCOPED_TRACE(how);
        capturedMessages().clear();
        ModalDialogAnswerer answerer;
        answerer.expect([how](wxDialog& d) {
            auto& dialog = static_cast<QuarvelLoadingScreenFrm&>(d);
            // Waiting for a gauge past 10 ensures reports have already reached the dialog before
            // it is cancelled.
            ASSERT_TRUE(pumpUntil([&] { return dialog.getGaugeValue() > 10; }));
            if (how == Paused) click(d, 1005);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));   // more reports wait in the queue
            if (how == CloseRequest) {
                d.Close();
            } else if (how == EscapeKey) {
                // Escape arrives as a char-hook key event sent straight to the dialog.
                wxKeyEvent escape(wxEVT_CHAR_HOOK);
                escape.m_keyCode = WXK_ESCAPE;
                escape.SetEventObject(&d);
                d.ProcessWindowEvent(escape);
            } else {
                click(d, 1004);
            }
        });
        QuarvelLoadingScreenFrm* dialog = normalDialog(notes);
        dialog->beginThread();
        {
            // A paused worker that the cancel never woke would keep the dialog up for good.
            Watchdog watchdog("cancelling the progress dialog");
            EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
        }
        EXPECT_TRUE(dialog->getWorker()->hasEnded());
        EXPECT_FALSE(dialog->getWorker()->outcomeDelivered());
        // The search stopped then, not after the whole conversion.
        auto* worker = dynamic_cast<QuarvelThread*>(dialog->getWorker());
        ASSERT_NE(worker, nullptr);
        EXPECT_LT(worker->getEngine().getNumEvaluations(), wholeRunEvaluations(worker->getEngine(), 3000) / 2);
        pumpFor(0.05);   // nothing the worker queued reaches the tab now
        EXPECT_EQ(tab->getNumEntities(), 0);
        // The dialog is still listed among the top-level windows after ShowModal, so the delete
        // below is its one deletion.
        EXPECT_NE(wxTopLevelWindows.Find(dialog), nullptr) << "the dialog must not destroy itself";
        delete dialog;
        EXPECT_TRUE(capturedMessages().texts().empty());
        // Cancelling leaves the state MIDI, unlike the out-of-range failure below, which sets it
        // to impossible.
        EXPECT_EQ(tab->getContext()->getState(), STATE_MIDI);
    }
}

TEST_F(ProgressDialogTest, FailuresShowTheirMessageAndEmptyTheTab) {
    const wxString outOfRange =
        "The selected score cannot be played on the current instrument (too many notes are out of the tuning "
        "range).\nYou can change what happens to an out-of-range note in the Menu.";
    struct Case {
        std::vector<int> pitches;
        int threshold;
        bool anyElitism;
        wxString message;
        ProgramState state;
    };
    // With threshold 0, the single out-of-range pitch 99 sets the state to impossible. With
    // anyElitism off, the second case keeps the state MIDI.
    const Case cases[] = {
        // The out-of-range note sits in the second batch: the first one had reached the tab.
        {{60, 62, 64, 65, 67, 69, 99, 71}, 0, true, outOfRange, STATE_IMPOSSIBLE},
        {{60, 62, 64}, 20, false, "Selection elitism settings not correctly set.", STATE_MIDI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        capturedMessages().clear();
        // The state is reset for each case, since the first case leaves it impossible.
        tab->getContext()->setState(STATE_MIDI);
        const std::vector<MIDINote> notes = melody(c.pitches);
        ModalDialogAnswerer answerer;
        answerer.expect([](wxDialog&) {});
        QuarvelLoadingScreenFrm* dialog = normalDialog(notes, c.threshold, c.anyElitism);
        dialog->beginThread();
        EXPECT_EQ(dialog->ShowModal(), wxID_OK);
        delete dialog;
        // Each failure shows exactly one box with the caption Error, and the tab is emptied even
        // where a batch had already arrived.
        ASSERT_EQ(capturedMessages().messages().size(), 1u);
        EXPECT_EQ(capturedMessages().messages()[0].text, c.message);
        EXPECT_EQ(capturedMessages().messages()[0].caption, "Error");
        EXPECT_EQ(tab->getNumEntities(), 0);
        EXPECT_EQ(tab->getContext()->getState(), c.state);
    }
    // Codes the workers never produce.
    const std::vector<MIDINote> none;
    for (int code : {255, 7}) {
        capturedMessages().clear();
        QuarvelLoadingScreenFrm* dialog = normalDialog(none);
        dialog->Done(static_cast<GAErrorCode>(code));
        EXPECT_EQ(dialog->ShowModal(), wxID_OK);   // already ended: returns at once
        delete dialog;
        ASSERT_EQ(capturedMessages().texts().size(), 1u);
        EXPECT_EQ(capturedMessages().texts()[0], code == 255 ? wxString("Unknown error encountered (0xFF). Thread terminated.")
                                                             : wxString("Catastrophic error encountered, error code:  : 7"));
    }
}

TEST_F(ProgressDialogTest, DeepSearchShowsItsSettings) {
    const std::vector<MIDINote> notes = melody({60, 62, 64});
    struct Case {
        DeepSearchComplexity complexity;
        DeepSearchInitialPosition position;
        int fret;
        const char* log;
        int transposition;
        const char* complexityText;
        const char* positionText;
        const char* logText;
        const char* transpositionText;
    };
    // Position text depends on the case: all positions gives its own sentence, current with fret 8
    // gives 'Middle-area', and current with fret 5 a single space. Only the log file's name is
    // shown, and the transposition comes from the tab context.
    const Case cases[] = {
        {COMPLEXITY_NORMAL, POSITION_ALL, 12, "", 0, "Normal", "Searching within all initial positions",
         "No logging selected", "0 semitones (total)"},
        {COMPLEXITY_ULTRA_HIGH, POSITION_CURRENT, 8, "/tmp/some folder/run.txt", -3, "Ultra high", "Middle-area",
         "run.txt", "-3 semitones (total)"},
        {COMPLEXITY_HIGH, POSITION_CURRENT, 5, "", 2, "High", " ", "No logging selected", "2 semitones (total)"},
    };
    for (const Case& c : cases) {
        DeepSearchSettings settings;
        settings.setComplexity(c.complexity);
        settings.setInitialPosition(c.position);
        settings.setLogFilename(c.log);
        tab->getContext()->setTranspositionValue(c.transposition);
        QuarvelLoadingScreenDeepFrm* dialog = deepDialog(notes, &settings, nullptr, c.fret);
        EXPECT_EQ(dialog->GetTitle(), "Loading tablature...");
        // A deep dialog starts with 'Calculating...', not the preliminary status of the normal
        // one.
        EXPECT_EQ(dialog->getStatusLabel()->GetLabel(), "Calculating...");
        EXPECT_EQ(dialog->getComplexityValue()->GetLabel(), c.complexityText);
        EXPECT_EQ(dialog->getPositionValue()->GetLabel(), c.positionText);
        EXPECT_EQ(dialog->getLogValue()->GetLabel(), c.logText);
        EXPECT_EQ(dialog->getTranspositionValue()->GetLabel(), c.transpositionText);
        // The dialog is deleted without ever starting its worker.
        delete dialog;
    }
    tab->getContext()->setTranspositionValue(0);
}

TEST_F(ProgressDialogTest, DeepSearchPausedThenCancelledLeavesNothing) {
    const std::vector<MIDINote> notes = randomTrack(73, 2000);
    DeepSearchSettings settings;
    settings.setInitialPosition(POSITION_ALL);
    // A global score set beforehand must survive the cancel unchanged.
    tab->setGlobalScore(11);
    ModalDialogAnswerer answerer;
    answerer.expect([](wxDialog& d) {
        auto& dialog = static_cast<QuarvelLoadingScreenDeepFrm&>(d);
        ASSERT_TRUE(pumpUntil([&] { return dialog.getGaugeValue() > 0; }));
        // With all positions, the deep gauge range is four times the note count: 2000 notes give
        // 8000, as 16 notes give 64 below.
        EXPECT_EQ(dialog.getGauge()->GetRange(), 8000);
        click(d, 1005);
        // Pause, let 50 ms pass, then cancel: the cancel has to end a paused deep search too.
        pumpFor(0.05);
        click(d, 1004);
    });
    QuarvelLoadingScreenDeepFrm* dialog = deepDialog(notes, &settings);
    dialog->beginThread();
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    delete dialog;
    EXPECT_EQ(tab->getNumEntities(), 0);
    EXPECT_EQ(tab->getGlobalScore(), 11);
    EXPECT_TRUE(capturedMessages().texts().empty());
}

TEST_F(ProgressDialogTest, DeepSearchAtNormalComplexityFromAllPositionsSetsTheScoresAndWritesItsLog) {
    const wxString dir = wxString::FromUTF8(makeTempDir());
    // This test builds its own main frame, so it sets and resets the app paths itself instead of
    // in the fixture.
    quarvel::setAppPaths({dir + "/settings.qvs", dir});
    auto* frame = new LumbrelFrm(nullptr);
    capturedMessages().clear();   // the missing settings file's message
    TablatureControl* target = frame->getCurrentTab();
    // The title and track name form 'Song - Lead' in the log's first line.
    target->setTitle("Song");
    target->setTrackName("Lead");
    target->getContext()->setState(STATE_MIDI);
    const std::vector<MIDINote> notes = randomTrack(74, 16);
    DeepSearchSettings settings;
    settings.setComplexity(COMPLEXITY_NORMAL);
    settings.setInitialPosition(POSITION_ALL);
    settings.setLogFilename(dir + "/deep.txt");
    ModalDialogAnswerer answerer;
    answerer.expect([](wxDialog&) {});
    // The main frame is both parent and frame, so the score and difficulty labels on it get the
    // results.
    auto* dialog = new QuarvelLoadingScreenDeepFrm(frame, frame, static_cast<int>(notes.size()), guitar.get(), 12,
                                                   notes.data(), true, 20, target->getContext(), true, true, true,
                                                   false, true, false, 2, 480, target, &settings);
    dialog->beginThread();
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_EQ(dialog->getGauge()->GetRange(), 64);
    EXPECT_EQ(dialog->getGaugeValue(), 64);
    delete dialog;

    EXPECT_TRUE(capturedMessages().texts().empty());
    EXPECT_EQ(target->getNumNotes(), 16);
    const int score = target->getGlobalScore();
    EXPECT_GT(score, 0);
    const int batches = 3;   // 16 notes of single notes and chords: batches of at least 5
    // For example, with 400 as the global score and three batches, the tablature score must be at
    // least 400 / 4 = 100.
    EXPECT_GE(target->getTablatureScore(), score / (batches + 1));
    EXPECT_EQ(frame->getGlobalScoreValue()->GetLabel(), wxString::Format("%i", score));
    EXPECT_EQ(frame->getTablatureScoreValue()->GetLabel(), wxString::Format("%i", target->getTablatureScore()));
    EXPECT_NE(frame->getDifficultyValue()->GetLabel(), " ");

    std::vector<std::uint8_t> bytes;
    // The log is read as raw bytes so its CRLF line ends can be checked.
    ASSERT_TRUE(quarvel::readWholeFile(dir + "/deep.txt", bytes));
    const std::string log(bytes.begin(), bytes.end());
    // rfind with position 0 matches only at the start, so this checks that the log begins with the
    // header.
    EXPECT_EQ(log.rfind("Quarvel Deep Search log file for 'Song - Lead'.\r\n", 0), 0u);
    EXPECT_NE(log.find("Search complexity set to: Normal\r\n"), std::string::npos);
    EXPECT_NE(log.find("Solution 4: Higher on the neck\r\n"), std::string::npos);
    EXPECT_NE(log.find("Best tablature found with score: " + std::to_string(score) + "\r\n"), std::string::npos);

    // Same cleanup as the fixtures' TearDown: destroy the frame, let idle delete it, then reset
    // the paths.
    frame->Destroy();
    wxTheApp->ProcessIdle();
    quarvel::resetAppPaths();
}
