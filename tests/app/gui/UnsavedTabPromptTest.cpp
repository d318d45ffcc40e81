// The unsaved-tablatures prompt before a tab's unsaved work is replaced (another file or
// track into the tab, a loaded or dropped file), and the prompt's size with long names.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

#include "app/AppSettings.h"
#include "dialogs/userSavePromptFrm.h"
#include "platform/Ellipsis.h"
#include "tests/app/gui/ConversionTestSupport.h"
#include "tests/app/gui/MainWindowFixture.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ModalDialogAnswerer.h"

using namespace quarvel::test;

namespace {

// What a tab holds that a replacement would change.
struct TabHoldings {
    // The notes as soundingNotes gives them, compared whole, so any added, removed or moved note
    // makes two holdings differ.
    std::vector<std::pair<long, int>> notes;
    wxString title, trackName, file;
    int trackNum = -1;
    ProgramState state = STATE_EMPTY;
    bool saved = true;

    // Reads each compared field from the tab and its context. The brace list must follow the
    // member order: notes, title, trackName, file, trackNum, state, saved.
    static TabHoldings of(const TablatureControl& tab) {
        const TablatureContext& context = *tab.getContext();
        return {soundingNotes(tab), tab.getTitle(),         tab.getTrackName(), context.getFilename(),
                context.getTrackNum(), context.getState(), tab.getSaved()};
    }
    // Equal only when every field matches. An EXPECT_EQ against a snapshot taken before a
    // cancelled replacement therefore catches any change, the saved flag included.
    bool operator==(const TabHoldings& o) const {
        return notes == o.notes && title == o.title && trackName == o.trackName && file == o.file &&
               trackNum == o.trackNum && state == o.state && saved == o.saved;
    }
};

// Lets gtest print two holdings when an EXPECT_EQ on them fails; the notes are shown only by their
// count.
std::ostream& operator<<(std::ostream& out, const TabHoldings& h) {
    return out << h.notes.size() << " notes, \"" << h.title << "\" / \"" << h.trackName << "\", " << h.file
               << " track " << h.trackNum << ", state " << h.state << (h.saved ? ", saved" : ", unsaved");
}

// Each command or drop that can put other content into the current tab.
enum class WayIn { OpenMidi, QuickOpen, LoadTablature, DropMidi, DropQvl, ChooseAnotherTrack };

// Gives SCOPED_TRACE a name, so a failure inside a loop over the ways tells which way it came
// from.
const char* nameOf(WayIn way) {
    switch (way) {
    case WayIn::OpenMidi: return "Open MIDI file";
    case WayIn::QuickOpen: return "Quick open MIDI file";
    case WayIn::LoadTablature: return "Load tablature";
    case WayIn::DropMidi: return "a dropped .mid";
    case WayIn::DropQvl: return "a dropped .qvl";
    case WayIn::ChooseAnotherTrack: return "Choose another track";
    }
    // Reached only for a value that is none of the six enumerators, since the switch returns for
    // each of them.
    return "";
}

class UnsavedTabPromptTest : public MainWindowFixture {
protected:
    // The frame gets a ScriptedSteps that the cases use in two ways: its trackAnswers pick the
    // track each conversion takes, and its conversions count shows whether a conversion ran. song
    // is a MIDI file written into the fixture's directory. Messages left from start-up are
    // cleared, so each case checks only its own.
    void SetUp() override {
        MainWindowFixture::SetUp();
        steps = new ScriptedSteps();
        frame->setConversionSteps(steps);
        song = writeSongFile(dir);
        runIdle();
        capturedMessages().clear();
    }

    // Answers the next file dialog with path.
    void chooseFile(const wxString& path) {
        // Checks that the dialog is a file dialog. Any other dialog fails the case and is
        // cancelled, so the command does not wait on a dialog nobody answers.
        answerer->expect([path](wxDialog& dialog) {
            auto* files = dynamic_cast<wxFileDialog*>(&dialog);
            if (!files) {
                ADD_FAILURE() << "a file dialog was expected, not " << dialog.GetClassInfo()->GetClassName();
                dialog.EndModal(wxID_CANCEL);
                return;
            }
            EXPECT_TRUE(ModalDialogAnswerer::choosePath(*files, path)) << path;
        });
        answerer->expect([](wxDialog&) {}); // a file dialog passes the hook twice
    }
    // Answers the next unsaved-tablatures prompt with button, noting the names it lists.
    void answerPrompt(int button) {
        // Copies the prompt's lines into listed before clicking, because after the click the modal
        // loop ends.
        answerer->expect([this, button](wxDialog& d) {
            auto* prompt = dynamic_cast<userSavePromptFrm*>(&d);
            if (!prompt) {
                ADD_FAILURE() << "the unsaved prompt was expected, not " << d.GetClassInfo()->GetClassName();
                d.EndModal(wxID_CANCEL);
                return;
            }
            listed = prompt->shownLines();
            ModalDialogAnswerer::clickButton(d, button);
        });
    }
    // The command of `way`, with its file dialog and wizard answered (the Bass track, or
    // the Bass tab's file), then the prompt with promptButton unless it is 0.
    void replaceBy(WayIn way, int promptButton) {
        // Track 2 is the Bass track. The answers are queued before the command because its dialogs
        // are modal: they take the queued answers in the order they appear, the file dialog first
        // and then the prompt.
        steps->trackAnswers = {2};
        if (way == WayIn::OpenMidi || way == WayIn::QuickOpen) chooseFile(song);
        if (way == WayIn::LoadTablature) chooseFile(bassTab);
        // A button of 0 queues no prompt answer, for a replacement where no prompt is expected.
        if (promptButton) answerPrompt(promptButton);
        switch (way) {
        case WayIn::OpenMidi: command(LumbrelFrm::ID_MNU_OPEN_MIDI); break;
        case WayIn::QuickOpen: command(LumbrelFrm::ID_MNU_QUICK_OPEN_MIDI); break;
        case WayIn::LoadTablature: command(LumbrelFrm::ID_MNU_LOAD_TABLATURE); break;
        // The drops need no file dialog: DropMidi drops song, and DropQvl drops the saved Bass
        // tablature.
        case WayIn::DropMidi: drop(song); break;
        case WayIn::DropQvl: drop(bassTab); break;
        case WayIn::ChooseAnotherTrack: command(LumbrelFrm::ID_MNU_CHOOSE_TRACK); break;
        }
        // Lets the events the command left pending run before the case checks the tab.
        runIdle();
    }
    // The Bass track saved as a tablature file, then the Lead track in the same tab, made
    // unsaved as a user does: a quick re-calculation.
    void openUnsavedLead() {
        // Converting Bass first and saving it gives LoadTablature and DropQvl a file to bring in.
        // Opening Lead afterwards leaves Lead as the tab's content.
        steps->trackAnswers = {2};
        frame->openMIDIFile(song, false);
        bassTab = wxFileName(dir, "bass.qvl").GetFullPath();
        ASSERT_TRUE(current()->saveToFile(bassTab));
        steps->trackAnswers = {1};
        frame->openMIDIFile(song, false);
        ASSERT_TRUE(current()->getSaved()) << "a fresh conversion counts as saved";
        // The quick re-calculation is what makes the tab unsaved. It is asserted so that no case
        // goes on with a saved tab, which would get no prompt.
        command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
        ASSERT_FALSE(current()->getSaved());
        ASSERT_EQ(current()->getTrackName(), "Lead");
    }

    // bassTab is empty until openUnsavedLead has run.
    wxString song, bassTab;
    // Handed to the frame in SetUp and kept here to set answers and read the conversion count.
    ScriptedSteps* steps = nullptr;
    // One per case, so that an answer a case left unused does not meet the next case's dialogs.
    std::unique_ptr<ModalDialogAnswerer> answerer = std::make_unique<ModalDialogAnswerer>();
    // The lines of the last prompt that was answered. The first case clears it before each way, so
    // a prompt that never came leaves it empty.
    wxArrayString listed;
};

} // namespace

// Each way starts from a fresh answerer and a freshly opened unsaved Lead tab. Cancel must leave
// the same tab object, its holdings, its label and the conversion count unchanged.
TEST_F(UnsavedTabPromptTest, EveryWayOfReplacingAnUnsavedTabAsksAndCancelKeepsIt) {
    for (WayIn way : {WayIn::OpenMidi, WayIn::QuickOpen, WayIn::LoadTablature, WayIn::DropMidi, WayIn::DropQvl,
                      WayIn::ChooseAnotherTrack}) {
        SCOPED_TRACE(nameOf(way));
        answerer = std::make_unique<ModalDialogAnswerer>();
        openUnsavedLead();
        // With 0, an opened MIDI file goes into the current tab, so every way would replace the
        // Lead tab.
        frame->getSettings()->setOpenMIDIInNewTab(0);
        TablatureControl* lead = current();
        const TabHoldings before = TabHoldings::of(*lead);
        const int conversions = steps->conversions;
        listed.clear();
        replaceBy(way, userSavePromptFrm::ID_CANCEL);
        EXPECT_TRUE(answerer->allAnswered()) << "no prompt";
        EXPECT_EQ(answerer->unexpected(), 0);
        // The prompt lists the one unsaved tab by its track name, after a dash.
        EXPECT_EQ(listed, wxArrayString(1, "- Lead"));
        ASSERT_EQ(tabs()->GetPageCount(), 1u);
        EXPECT_EQ(current(), lead);
        EXPECT_EQ(TabHoldings::of(*lead), before);
        EXPECT_EQ(tabs()->GetPageText(0), "Lead");
        // Cancel comes before any conversion, so even the MIDI ways and ChooseAnotherTrack leave
        // the count where it was.
        EXPECT_EQ(steps->conversions, conversions) << "a conversion ran";
        EXPECT_TRUE(capturedMessages().texts().empty());
        // Ready for the next way in: a saved tab.
        lead->setSaved(true);
    }
}

// OK lets the replacement go ahead: the tab then holds the six Bass notes and counts as saved.
// After DropQvl the label is the file's title "Song"; after OpenMidi it is the track name.
TEST_F(UnsavedTabPromptTest, OkReplacesTheTabAndASavedTabIsReplacedWithoutAQuestion) {
    for (WayIn way : {WayIn::OpenMidi, WayIn::DropQvl}) {
        SCOPED_TRACE(nameOf(way));
        answerer = std::make_unique<ModalDialogAnswerer>();
        openUnsavedLead();
        frame->getSettings()->setOpenMIDIInNewTab(0);
        replaceBy(way, userSavePromptFrm::ID_OK);
        EXPECT_TRUE(answerer->allAnswered()) << "no prompt";
        ASSERT_EQ(tabs()->GetPageCount(), 1u);
        EXPECT_EQ(current()->getTrackName(), "Bass");
        EXPECT_EQ(tabs()->GetPageText(0), way == WayIn::DropQvl ? "Song" : "Bass"); // a loaded tab shows its title
        EXPECT_EQ(current()->getNumNotes(), 6);
        EXPECT_TRUE(current()->getSaved()) << "the tab holds what the file holds";
    }
    // A saved tab goes without a question; into a new tab, nothing is replaced.
    const int shown = answerer->shown();
    // After OK the tab is saved, so opening track 1 replaces it with no prompt and the shown count
    // stays as it was.
    steps->trackAnswers = {1};
    frame->openMIDIFile(song, false);
    EXPECT_EQ(answerer->shown(), shown);
    EXPECT_EQ(current()->getTrackName(), "Lead");
    command(LumbrelFrm::ID_MNU_QUICK_RECALCULATE);
    ASSERT_FALSE(current()->getSaved());
    // With 1 the quick open goes into a new tab, so the unsaved Lead tab is left alone and no
    // prompt answer is queued (button 0).
    frame->getSettings()->setOpenMIDIInNewTab(1);
    replaceBy(WayIn::QuickOpen, 0);
    // Two more dialogs pass the hook: the file dialog, which passes it twice, as chooseFile
    // expects.
    EXPECT_EQ(answerer->shown(), shown + 2) << "only the file dialog";
    EXPECT_EQ(answerer->unexpected(), 0);
    ASSERT_EQ(tabs()->GetPageCount(), 2u);
    EXPECT_FALSE(tab(0)->getSaved());
    EXPECT_EQ(tab(0)->getTrackName(), "Lead");
    // Put back to 0, the current-tab setting the other cases use.
    frame->getSettings()->setOpenMIDIInNewTab(0);
}

// The long name has 300 characters: 150 x's, one é, then 149 y's.
TEST_F(UnsavedTabPromptTest, LongNamesAreShortenedAndThePromptFitsTheScreen) {
    const wxString longName = wxString('x', 150) + wxString(L"\u00e9") + wxString('y', 149);
    const wxRect display = wxDisplay(0u).GetGeometry();
    // One name as lines, and as many as make a scrolling list.
    for (int count : {1, 60}) {
        SCOPED_TRACE(count);
        answerer = std::make_unique<ModalDialogAnswerer>();
        // The first tab already exists; each later one comes from New. In the end, count tabs all
        // hold the long name and are unsaved.
        for (int i = 0; i < count; ++i) {
            if (i) command(LumbrelFrm::ID_MNU_NEW);
            current()->setTrackName(longName);
            current()->setSaved(false);
        }
        wxRect rect;
        std::vector<wxString> tips;
        // Captures by reference the listed lines, the dialog's screen rectangle and the tooltips
        // of the name labels on the panel, then cancels.
        answerer->expect([&](wxDialog& d) {
            auto& prompt = dynamic_cast<userSavePromptFrm&>(d);
            listed = prompt.shownLines();
            rect = d.GetScreenRect();
            for (const wxWindow* child : d.FindWindow(userSavePromptFrm::ID_PANEL)->GetChildren())
                if (child->GetId() == userSavePromptFrm::ID_NAME && child->GetToolTip())
                    tips.push_back(child->GetToolTip()->GetTip());
            ModalDialogAnswerer::clickButton(d, userSavePromptFrm::ID_CANCEL);
        });
        // The prompt appears because every tab is unsaved.
        command(LumbrelFrm::ID_MNU_CLOSE_ALL);
        EXPECT_TRUE(answerer->allAnswered());
        // The whole prompt must lie inside display 0's geometry.
        EXPECT_TRUE(display.Contains(rect)) << "prompt at " << rect.x << "," << rect.y << " " << rect.width << "x"
                                            << rect.height << " on a display of " << display.width << "x"
                                            << display.height;
        ASSERT_EQ(listed.size(), static_cast<size_t>(count));
        for (const wxString& line : listed) {
            // Each line keeps its dash and leading x's but ends with the ellipsis and is shorter
            // than the 300-character name, so every line was shortened.
            EXPECT_TRUE(line.StartsWith("- xxxxxxxxxx")) << line;
            EXPECT_TRUE(line.EndsWith(quarvel::ellipsis())) << line;
            EXPECT_LT(line.length(), longName.length());
        }
        // Only the single-name case checks the tooltips: exactly one name label, whose tooltip is
        // the full name.
        if (count == 1) {
            EXPECT_EQ(tips, std::vector<wxString>{longName});
        }
        EXPECT_EQ(tabs()->GetPageCount(), static_cast<size_t>(count)) << "Cancel keeps every tab";
        // With every tab saved, the second Close All needs no prompt. The 60-name pass then
        // expects 60 pages after 59 New commands, so one tab is there when it starts.
        for (size_t p = 0; p < tabs()->GetPageCount(); ++p) tab(p)->setSaved(true);
        command(LumbrelFrm::ID_MNU_CLOSE_ALL);
    }
}
