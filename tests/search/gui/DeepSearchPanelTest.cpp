// The "Deep Search" page of the main window: the settings its button hands on, the log
// file choice, the transposition it adds to the current tab, and its scaling.
#include <cmath>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/LumbrelFrm.h"
#include "dialogs/TransposeScreenFrm.h"
#include "search/gui/ControlPanel_DeepSearchFrm.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ModalDialogAnswerer.h"
#include "tests/support/TestPaths.h"

using namespace quarvel::test;

namespace {

// Builds the wxEVT_BUTTON event by hand, with the button as its object, and sends it through the
// button's own handler chain, so the panel reacts as it would to a real click. A missing button
// fails the test, but ASSERT_NE returns only from this helper, so the caller goes on.
void clickOn(wxWindow* panel, int id) {
    auto* button = dynamic_cast<wxButton*>(panel->FindWindow(id));
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}
// SetValue sends no event in wxWidgets, so the radio is selected first and the event is then built
// by hand with int 1. A handler that reads either the control or the event sees the same choice.
void selectRadio(wxWindow* panel, int id) {
    auto* radio = dynamic_cast<wxRadioButton*>(panel->FindWindow(id));
    ASSERT_NE(radio, nullptr);
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, id);
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->ProcessWindowEvent(event);
}
// Same pattern for the check box: the value is set before the event, and the event's int mirrors
// it (1 ticked, 0 not).
void setCheck(wxWindow* panel, int id, bool on) {
    auto* box = dynamic_cast<wxCheckBox*>(panel->FindWindow(id));
    ASSERT_NE(box, nullptr);
    box->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetEventObject(box);
    event.SetInt(on ? 1 : 0);
    box->ProcessWindowEvent(event);
}
bool enabled(wxWindow* panel, int id) { return panel->FindWindow(id)->IsEnabled(); }

using Panel = ControlPanel_DeepSearchFrm;

// Each test builds a fresh main frame whose settings file and data folder live in a new temporary
// directory, so nothing one test saves reaches another.
class DeepSearchPanelTest : public testing::Test {
protected:
    void SetUp() override {
        dir = wxString::FromUTF8(makeTempDir());
        // Set before the frame is built, so the frame starts with the temporary folder's paths.
        quarvel::setAppPaths({dir + "/settings.qvs", dir});
        frame = new LumbrelFrm(nullptr);
        // Cleared only after the frame exists, so a message it showed while starting is not
        // counted by the tests.
        capturedMessages().clear();
        panel = frame->getDeepSearchPanel();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        // Destroy only queues the frame for deletion. ProcessIdle lets wx delete it before the
        // paths are reset.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        quarvel::resetAppPaths();
    }

    // Answers the transposition dialog with item (OK) or Cancel.
    void transpose(ModalDialogAnswerer& answerer, int item, bool ok) {
        // The answerer keeps this handler and runs it once the click below opens the modal dialog,
        // so it must be queued first. Item indexes the amount choice, where these tests read 10 as
        // +2, 9 as +3, 0 as +12 and 12 as None.
        answerer.expect([item, ok](wxDialog& d) {
            auto& dialog = dynamic_cast<TransposeScreenFrm&>(d);
            dialog.amountChoice()->SetSelection(item);
            ModalDialogAnswerer::clickButton(d, ok ? TransposeScreenFrm::ID_OK : TransposeScreenFrm::ID_CANCEL);
        });
        clickOn(panel, Panel::ID_SELECT_TRANSPOSITION);
    }
    // Answers the file dialog with path (OK) or Cancel.
    void chooseLog(ModalDialogAnswerer& answerer, const wxString& path, bool ok) {
        // Checks how the panel set up the save dialog (title, text-file wildcard, save and
        // overwrite-prompt flags) before giving it the path and ending it.
        answerer.expect([path, ok](wxDialog& d) {
            auto* files = dynamic_cast<wxFileDialog*>(&d);
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->GetMessage(), "Log search results");
            EXPECT_EQ(files->GetWildcard(), "Text files (*.txt)|*.txt");
            EXPECT_TRUE(files->HasFlag(wxFD_SAVE));
            EXPECT_TRUE(files->HasFlag(wxFD_OVERWRITE_PROMPT));
            files->SetPath(path);
            d.EndModal(ok ? wxID_OK : wxID_CANCEL);
        });
        // GTK's file dialog passes the modal hook twice (its own ShowModal, then the
        // dialog's): the second time there is nothing to do.
        answerer.expect([](wxDialog&) {});
        clickOn(panel, Panel::ID_SELECT_FILE);
    }

    wxString dir;
    LumbrelFrm* frame = nullptr;
    Panel* panel = nullptr;
};

} // namespace

// With the defaults, neither 'Transpose by' nor the log box is chosen, so both chooser buttons
// start disabled and the label already reads 0 semitones.
TEST_F(DeepSearchPanelTest, IsTheDeepSearchPageAndStartsWithTheDefaults) {
    wxNotebook* notebook = frame->getControlNotebook();
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    EXPECT_EQ(notebook->GetPageText(0), "Deep Search");
    EXPECT_EQ(notebook->GetPage(0), panel);
    const DeepSearchSettings settings = panel->currentSettings();
    EXPECT_EQ(settings.getComplexity(), COMPLEXITY_NORMAL);
    EXPECT_EQ(settings.getInitialPosition(), POSITION_CURRENT);
    EXPECT_TRUE(settings.getLogFilename().empty());
    EXPECT_FALSE(panel->openResultInNewTab());
    EXPECT_FALSE(enabled(panel, Panel::ID_SELECT_TRANSPOSITION));
    EXPECT_FALSE(enabled(panel, Panel::ID_SELECT_FILE));
    EXPECT_EQ(panel->FindWindow(Panel::ID_DEEP_SEARCH)->GetLabel(), "Deep Search");
    EXPECT_EQ(panel->FindWindow(Panel::ID_TRANSPOSE_BY)->GetLabel(), "Transpose by: 0 semitones");
}

TEST_F(DeepSearchPanelTest, RadioButtonsGiveComplexityAndPosition) {
    struct Case { int complexityButton, positionButton; DeepSearchComplexity complexity; DeepSearchInitialPosition position; };
    // The cases alternate the position between current and all, so a position left over from the
    // case before would fail the check.
    const Case cases[] = {
        {Panel::ID_NORMAL, Panel::ID_CURRENT_POSITION, COMPLEXITY_NORMAL, POSITION_CURRENT},
        {Panel::ID_HIGH, Panel::ID_ALL_POSITIONS, COMPLEXITY_HIGH, POSITION_ALL},
        {Panel::ID_VERY_HIGH, Panel::ID_CURRENT_POSITION, COMPLEXITY_VERY_HIGH, POSITION_CURRENT},
        {Panel::ID_ULTRA_HIGH, Panel::ID_ALL_POSITIONS, COMPLEXITY_ULTRA_HIGH, POSITION_ALL},
    };
    for (const Case& c : cases) {
        selectRadio(panel, c.complexityButton);
        selectRadio(panel, c.positionButton);
        const DeepSearchSettings settings = panel->currentSettings();
        EXPECT_EQ(settings.getComplexity(), c.complexity);
        EXPECT_EQ(settings.getInitialPosition(), c.position);
    }
}

TEST_F(DeepSearchPanelTest, LogFileOnlyWhileTickedAndChosen) {
    ModalDialogAnswerer answerer;
    const wxString path = dir + "/search log.txt";
    setCheck(panel, Panel::ID_LOG, true);
    EXPECT_TRUE(enabled(panel, Panel::ID_SELECT_FILE));
    // Ticking alone enables the file button but leaves the settings without a log until a file is
    // chosen.
    EXPECT_TRUE(panel->currentSettings().getLogFilename().empty()) << "ticked without a file: no log";
    chooseLog(answerer, path, false);
    EXPECT_TRUE(panel->getLogPath().empty()) << "a cancelled file dialog chooses nothing";
    chooseLog(answerer, path, true);
    // The chooser's folder reaches GTK's widget only with its own events: compare the names.
    const wxString chosen = panel->getLogPath();
    EXPECT_EQ(wxFileName(chosen).GetFullName(), "search log.txt");
    EXPECT_EQ(panel->currentSettings().getLogFilename(), chosen);
    // Unticking removes the log from the settings but keeps the chosen file, which the next tick
    // hands back without a new dialog.
    setCheck(panel, Panel::ID_LOG, false);
    EXPECT_FALSE(enabled(panel, Panel::ID_SELECT_FILE));
    EXPECT_TRUE(panel->currentSettings().getLogFilename().empty());
    setCheck(panel, Panel::ID_LOG, true);
    EXPECT_EQ(panel->currentSettings().getLogFilename(), chosen) << "ticking again reuses the file";
    chooseLog(answerer, dir + "/other.txt", false);
    EXPECT_EQ(panel->getLogPath(), chosen) << "a cancelled file dialog keeps the file";
    chooseLog(answerer, dir + "/dslog", true);
    EXPECT_EQ(wxFileName(panel->getLogPath()).GetFullName(), "dslog.txt") << "a name without extension gets .txt";
    EXPECT_EQ(answerer.unexpected(), 0);
}

// Each confirmed choice adds to the tab context's total, while the label shows only the latest
// choice: +2 then +3 gives a total of 5 and the label 3.
TEST_F(DeepSearchPanelTest, TranspositionsAddUpOnTheCurrentTab) {
    ModalDialogAnswerer answerer;
    TablatureContext* context = frame->getCurrentTab()->getContext();
    selectRadio(panel, Panel::ID_TRANSPOSE_BY);
    EXPECT_TRUE(enabled(panel, Panel::ID_SELECT_TRANSPOSITION));
    transpose(answerer, 10, true);   // "+2"
    transpose(answerer, 9, true);    // "+3"
    EXPECT_EQ(context->getTranspositionValue(), 5);
    EXPECT_EQ(panel->FindWindow(Panel::ID_TRANSPOSE_BY)->GetLabel(), "Transpose by: 3 semitones");
    transpose(answerer, 0, false);   // "+12", cancelled
    EXPECT_EQ(context->getTranspositionValue(), 5);
    EXPECT_EQ(panel->FindWindow(Panel::ID_TRANSPOSE_BY)->GetLabel(), "Transpose by: 3 semitones");
    // None adds 0 to the total of 5 but resets the label to 0, because the label follows the last
    // confirmed choice.
    transpose(answerer, 12, true);   // "None" adds nothing
    EXPECT_EQ(context->getTranspositionValue(), 5);
    EXPECT_EQ(panel->FindWindow(Panel::ID_TRANSPOSE_BY)->GetLabel(), "Transpose by: 0 semitones");
    // Switching back only disables the button; the 5 already added stays on the context.
    selectRadio(panel, Panel::ID_NO_TRANSPOSE);
    EXPECT_FALSE(enabled(panel, Panel::ID_SELECT_TRANSPOSITION));
    EXPECT_EQ(context->getTranspositionValue(), 5) << "\"Do not transpose\" takes nothing back";
    EXPECT_EQ(answerer.unexpected(), 0);
}

// The transposition still to apply is saved with the tab: changing it on a tab with notes
// makes the tab unsaved; an empty tab or a choice that adds nothing leaves it as it was.
TEST_F(DeepSearchPanelTest, ATranspositionOfATabWithNotesIsUnsavedWork) {
    ModalDialogAnswerer answerer;
    TablatureControl* tab = frame->getCurrentTab();
    selectRadio(panel, Panel::ID_TRANSPOSE_BY);
    // Marked saved first, so only a change made by the transposition can clear the flag.
    tab->setSaved(true);
    transpose(answerer, 10, true);  // "+2" on the empty tab
    EXPECT_TRUE(tab->getSaved());

    // A chord holding a single note makes the tab non-empty.
    tab->beginChord();
    tab->addNote(0, 3, 0.25f, false, 90, 0, 480, false);
    tab->endChord();
    tab->setSaved(true);
    // None adds nothing, so the flag stays set; the +2 after it does change the total and clears
    // the flag.
    transpose(answerer, 12, true);  // "None"
    EXPECT_TRUE(tab->getSaved());
    transpose(answerer, 10, true);  // "+2"
    EXPECT_FALSE(tab->getSaved());
    EXPECT_EQ(answerer.unexpected(), 0);
}

TEST_F(DeepSearchPanelTest, TheButtonHandsTheSettingsAndTheNewTabChoiceToTheFrame) {
    // An empty tab: the frame refuses with its message, after taking the new-tab choice.
    setCheck(panel, Panel::ID_NEW_TAB, true);
    // The frame setting starts at 0 while the box is ticked, so the two differ when the frame
    // reads the panel's choice.
    frame->getSettings()->setOpenMIDIInNewTab(0);
    clickOn(panel, Panel::ID_DEEP_SEARCH);
    ASSERT_EQ(capturedMessages().texts().size(), 1u);
    EXPECT_EQ(capturedMessages().texts()[0], "No MIDI file loaded");
    // With the state set to impossible, the frame answers with a different message; back() reads
    // the newest of the captured texts.
    frame->getCurrentTab()->getContext()->setState(STATE_IMPOSSIBLE);
    clickOn(panel, Panel::ID_DEEP_SEARCH);
    EXPECT_EQ(capturedMessages().texts().back(), "Tab is impossible to play on the current instrument");
}

TEST_F(DeepSearchPanelTest, AdjustControlsScalesTheGroupBoxWidths) {
    int widths[5];
    for (int i = 0; i < 5; ++i) widths[i] = panel->groupBoxAt(i)->GetSize().x;
    const int heights = panel->groupBoxAt(0)->GetSize().y;
    // A factor of 1 (1366 over 1366) must leave each of the five boxes as wide as it was built.
    panel->AdjustControls(1366.0f / 1366.0f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->groupBoxAt(i)->GetSize().x, widths[i]);
    // Widths scale by 1920/1366, about 1.4056, and are truncated: a box 200 wide becomes 281,
    // while the heights stay as they were.
    const float wide = 1920.0f / 1366.0f;
    panel->AdjustControls(wide);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel->groupBoxAt(i)->GetSize().x, static_cast<int>(static_cast<double>(widths[i]) * wide));
    EXPECT_EQ(panel->groupBoxAt(0)->GetSize().y, heights);
    // Narrower than its controls a box never gets.
    panel->AdjustControls(0.1f);
    for (int i = 0; i < 5; ++i) {
        const wxRect box = panel->groupBoxAt(i)->GetRect();
        EXPECT_GT(box.width, 150);
    }
}
