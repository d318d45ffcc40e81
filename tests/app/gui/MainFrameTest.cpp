/*
 * Drives the real main window under Google Test and wxWidgets, and checks what a user would see
 * and do. These checks cover the tabs and the tree kept in step, the menus and tools, the results
 * panel, fullscreen, the splash screen, the settings file written at exit, and the layout and
 * scrolling at several window sizes. Each MainFrameTest test gets a fresh temporary folder through
 * SetUp, builds and shows one frame, and sends commands by menu id straight into the frame's event
 * handling. A test that closes the frame itself must set `frame` to null so TearDown does not
 * close it twice. The last tests read the frame's static event table and its menu and tool order
 * entry by entry.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/splash.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/AppPaths.h"
#include "app/AppSettings.h"
#include "app/LumbrelApp.h"
#include "app/LumbrelFrm.h"
#include "app/PreferencesFrm.h"
#include "app/WindowScaling.h"
#include "platform/FileIO.h"
#include "search/gui/ControlPanel_DeepSearchFrm.h"
#include "search/gui/GAOptionsDialogDlg.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ModalDialogAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/PendingEvents.h"
#include "tests/support/ScrollInput.h"
#include "tests/support/FrameResize.h"

using quarvel::test::capturedMessages;
using quarvel::test::ModalDialogAnswerer;
using quarvel::test::runIdle;

namespace {

// Lets the X server and the toolkit catch up with resizes and mappings, for tests that
// send real mouse and key input.
void settle() {
    // Thirty rounds of yielding and a 10 ms sleep, so at least 300 ms pass while pending events
    // are handled between each step of real input.
    for (int i = 0; i < 30; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
}

// A frame built with its settings file and companion files in a fresh temporary folder.
class MainFrameTest : public testing::Test {
protected:
    // The settings file lands at <temp>/config/quarvel/settings.qvs, and it does not exist yet, so
    // each build starts with the invalid-settings message. The temp folder is also handed over as
    // the second path, where the splash test later drops splash.png. Captured messages are cleared
    // so that each test counts only the messages its own frame raises.
    void SetUp() override {
        dir = wxString::FromUTF8(quarvel::test::makeTempDir());
        settingsPath = wxFileName(dir + "/config/quarvel", "settings.qvs").GetFullPath();
        quarvel::setAppPaths({settingsPath, dir});
        capturedMessages().clear();
    }
    // The frame is closed before the paths are reset because closing writes the settings file, as
    // the exit test shows, and that file must still go to the temporary folder.
    void TearDown() override {
        if (frame) closeFrame();
        quarvel::resetAppPaths();
    }

    // The frame is kept in `frame` so that the helpers and TearDown can reach it. It is shown at
    // once because the layout, scrolling and real-input tests need a mapped window with real
    // sizes.
    LumbrelFrm* build() {
        frame = new LumbrelFrm(nullptr, 1, "Lumbrel", wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER);
        frame->Show(true);
        return frame;
    }
    // Close(true) forces the close, and wxWidgets destroys top-level windows only at idle time, so
    // runIdle must run before the frame can vanish from wxTopLevelWindows. The pointer is cleared
    // afterwards because it now dangles.
    void closeFrame() {
        frame->Close(true);
        runIdle();
        EXPECT_EQ(wxTopLevelWindows.Find(frame), nullptr) << "the frame was not destroyed";
        frame = nullptr;
    }
    // The event is processed synchronously by the frame, so menu and tool ids reach their handlers
    // without any click, and the call returns only after the handler has run. A handler that opens
    // a modal dialog therefore needs a ModalDialogAnswerer set up before this call.
    void command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    wxNotebook* tabs() const { return frame->getTabNotebook(); }
    wxTreeCtrl* tree() const { return frame->getTreeCtrl(); }
    // The dynamic_cast yields null for a page that is not a TablatureControl, and expectConsistent
    // asserts against that before using the page.
    TablatureControl* tab(size_t page) const { return dynamic_cast<TablatureControl*>(tabs()->GetPage(page)); }

    // Only the direct children are collected, in tree order, by walking the cookie from the first
    // child to the first invalid id.
    std::vector<wxTreeItemId> nodesBelow(const wxTreeItemId& parent) const {
        std::vector<wxTreeItemId> nodes;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree()->GetFirstChild(parent, cookie); c.IsOk(); c = tree()->GetNextChild(parent, cookie))
            nodes.push_back(c);
        return nodes;
    }
    // A node with children contributes its leaves and a childless node counts as one, recursively.
    // For example, a root holding one tab node and one file node with two tracks gives 1 + 2 = 3.
    size_t leafCount(const wxTreeItemId& parent) const {
        size_t count = 0;
        for (const auto& node : nodesBelow(parent)) count += tree()->ItemHasChildren(node) ? leafCount(node) : 1;
        return count;
    }

    // Every page is a tab with a node of its own in the tree, the tree has no node without
    // a tab, and the current tab is the selected page; idle time changes none of it.
    void expectConsistent(const char* where) {
        // Both passes are compared with the selection taken before the first pass. The first pass
        // trivially matches, and the second catches idle handlers that move the selection. An
        // ASSERT failure here returns from this helper only, not from the calling test.
        SCOPED_TRACE(where);
        const int selected = tabs()->GetSelection();
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(tabs()->GetSelection(), selected) << "the selection moved at idle time";
            ASSERT_GE(tabs()->GetPageCount(), 1u);
            // The hidden root is not counted, so each page needs exactly one leaf. An extra
            // childless node left in the tree, or a missing one, breaks the equality.
            EXPECT_EQ(leafCount(tree()->GetRootItem()), tabs()->GetPageCount());
            for (size_t p = 0; p < tabs()->GetPageCount(); ++p) {
                ASSERT_NE(tab(p), nullptr);
                ASSERT_TRUE(tab(p)->getTreeID().IsOk());
                EXPECT_NE(tree()->GetItemText(tab(p)->getTreeID()), "");
            }
            ASSERT_NE(tabs()->GetSelection(), wxNOT_FOUND);
            EXPECT_EQ(frame->getCurrentTab(), tab(tabs()->GetSelection()));
            runIdle(); // and the same once the toolkit has caught up
        }
    }

    // resizeAndSettle is given settle as its way of waiting, so each resize is followed by the
    // same 300 ms of event handling.
    void resize(int width, int height) { quarvel::test::resizeAndSettle(frame, width, height, settle); }

    // This is the fresh temporary folder for this test, and it holds both the settings subfolder
    // and any data files the test copies in.
    wxString dir;
    wxString settingsPath;
    // This is null whenever no frame is open, and TearDown closes the frame only when it is
    // non-null.
    LumbrelFrm* frame = nullptr;
};

} // namespace

TEST_F(MainFrameTest, StartUpBuildsTheWholeWindow) {
    build();
    // No settings file yet: the message, then the defaults.
    ASSERT_EQ(capturedMessages().texts().size(), 1u);
    EXPECT_EQ(capturedMessages().texts()[0], "Invalid settings.qvs file. Loading default settings...");

    // From here on the defaults are checked: title, icon, and a status bar with three fields whose
    // first field reads "Ready".
    EXPECT_EQ(frame->GetTitle(), "Quarvel v1.0");
    EXPECT_TRUE(frame->GetIcon().IsOk());
    ASSERT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 3);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Ready");

    // Controls with their ids.
    EXPECT_EQ(frame->FindWindow(1001)->GetParent(), frame);
    // The tree is the window with id 1193, and the results panel (1999) sits inside window 1001,
    // which is a direct child of the frame.
    EXPECT_EQ(frame->FindWindow(1193), tree());
    EXPECT_EQ(frame->FindWindow(1999)->GetParent()->GetId(), 1001);
    EXPECT_EQ(frame->FindWindow(1998)->GetLabel(), "Tablature results and evaluation");
    EXPECT_EQ(frame->FindWindow(1997)->GetLabel(), "Global score:");
    EXPECT_EQ(frame->FindWindow(1996)->GetLabel(), "Tablature score:");
    EXPECT_EQ(frame->FindWindow(1995)->GetLabel(), "Estimated difficulty:");
    // The three value texts start with a single space as their label, which is also what a blanked
    // panel shows later.
    for (int id : {1994, 1993, 1992}) EXPECT_EQ(frame->FindWindow(id)->GetLabel(), " ");
    EXPECT_EQ(tabs()->GetId(), 1166);
    // getTabNotebook and getControlNotebook both report id 1166, so ids alone do not tell the two
    // notebooks apart.
    EXPECT_EQ(frame->getControlNotebook()->GetId(), 1166);
    ASSERT_NE(frame->getExitFullscreenButton(), nullptr);
    EXPECT_EQ(frame->getExitFullscreenButton()->GetId(), 666);
    EXPECT_EQ(frame->getExitFullscreenButton()->GetLabel(), "Exit fullscreen");
    EXPECT_FALSE(frame->getExitFullscreenButton()->IsShown());
    // The root is hidden, so the tab nodes show as top-level items, and the root keeps the text
    // "Root".
    EXPECT_TRUE(tree()->HasFlag(wxTR_HIDE_ROOT));
    EXPECT_EQ(tree()->GetItemText(tree()->GetRootItem()), "Root");

    // The first tab: empty, the default instrument, one node under the hidden root.
    ASSERT_EQ(tabs()->GetPageCount(), 1u);
    EXPECT_EQ(tabs()->GetPageText(0), "Empty tablature");
    ASSERT_EQ(frame->getCurrentTab(), tab(0));
    TablatureContext* context = tab(0)->getContext();
    // A new tab gets a 6-string guitar in standard tuning with 22 frets, and it starts in
    // STATE_EMPTY.
    EXPECT_EQ(context->getInstrumentName(), "Guitar (6 strings)");
    EXPECT_EQ(context->getTuningName(), "Standard tuning - EADGBE");
    EXPECT_EQ(context->getInstrument()->getNumStrings(), 6);
    EXPECT_EQ(context->getInstrument()->getNumFrets(), 22);
    EXPECT_EQ(context->getState(), STATE_EMPTY);
    const auto top = nodesBelow(tree()->GetRootItem());
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(tree()->GetItemText(top[0]), "Empty tablature");
    EXPECT_EQ(tab(0)->getTreeID(), top[0]);

    // The options dialog exists, hidden, with its initial options.
    ASSERT_NE(frame->getGAOptionsDialog(), nullptr);
    EXPECT_FALSE(frame->getGAOptionsDialog()->IsShown());
    // The options dialog is built together with the frame, with absolute elitism selected at
    // first.
    EXPECT_TRUE(frame->getGAOptionsDialog()->absoluteElitismButton()->GetValue());
}

TEST_F(MainFrameTest, MenusHoldEveryCommandWithItsAccelerator) {
    build();
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const char* titles[] = {"File", "View", "Actions", "Tools", "Score", "Options", "Help"};
    ASSERT_EQ(bar->GetMenuCount(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(bar->GetMenuLabelText(i), titles[i]);

    // Each label carries its accelerator after a tab character, and `picture` says whether the
    // item must have a bitmap or must have none.
    const struct {
        int id;
        const char* text;
        bool picture;
    } items[] = {
        {1167, "New\tCtrl+N", true}, {1207, "Open MIDI file...\tCtrl+O", true},
        {1005, "Quick open MIDI file...\tCtrl+Shift+O", true}, {1050, "Load tablature...\tCtrl+L", true},
        {1046, "Save tablature...\tCtrl+S", true}, {1163, "Print...\tCtrl+P", true},
        {1219, "Power Tab (.ptb)", false}, {1199, "Adobe (.pdf)", false}, {1035, ".png", false},
        {1037, ".jpeg", false}, {1038, ".bmp", false}, {1036, ".xpm", false}, {1039, ".pcx", false},
        {1040, ".pnm", false}, {1171, "Close\tCtrl+X", true}, {1172, "Close all\tCtrl+Alt+X", false},
        {1183, "Exit\tCtrl+Q", false}, {1063, "Fullscreen", false}, {1057, "Choose another track", false},
        {1058, "Quick re-calculate tablature\tCtrl+R", true}, {1201, "Isolate part of the tablature...", true},
        {1205, "Split tablature...", true}, {1209, "Change instrument...", true}, {1189, "Transpose", true},
        {1043, "MIDI Analyzer...", true}, {1067, "Score properties...", true}, {1180, "Lyrics...", true},
        {1176, "Out-of-range notes...", true}, {1031, "Preferred starting position...", true},
        {1217, "English", true}, {1218, "Francais", true}, {1221, "Deutsch", true},
        {5105, "Quarvel website...", false}, {1018, "About...", false},
    };
    // This count guards the table itself, so an entry dropped by an edit fails here instead of
    // silently going unchecked.
    ASSERT_EQ(std::size(items), 34u);
    for (const auto& item : items) {
        wxMenuItem* found = bar->FindItem(item.id);
        ASSERT_NE(found, nullptr) << item.text;
        EXPECT_EQ(found->GetItemLabel(), item.text);
        // The bitmap check works both ways: an item listed without a picture fails if it has one.
        EXPECT_EQ(found->GetBitmap().IsOk(), item.picture) << item.text;
    }
    // Export and the help submenu holder are checked only by their plain label text, which has
    // mnemonics and accelerators stripped. Their contents are checked in the order test at the
    // end.
    EXPECT_EQ(bar->FindItem(1034)->GetItemLabelText(), "Export");
    EXPECT_EQ(bar->FindItem(1215)->GetItemLabelText(), "User manual...");
    // GetAccel builds a new entry that the caller owns, hence the delete at the end, which is
    // reached only when the assertion passes.
    const wxAcceleratorEntry* closeAll = bar->FindItem(1172)->GetAccel();
    ASSERT_NE(closeAll, nullptr);
    EXPECT_EQ(closeAll->GetFlags(), wxACCEL_CTRL | wxACCEL_ALT);
    // Ctrl+Alt+X in the label becomes the flags CTRL|ALT and the key code 'X'.
    EXPECT_EQ(closeAll->GetKeyCode(), 'X');
    delete closeAll;
}

TEST_F(MainFrameTest, ToolBarHoldsTheSeventeenToolsAndEachRunsItsCommand) {
    build();
    wxToolBar* bar = frame->GetToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetId(), 1051);
    const struct {
        int id;
        const char* help;
    } tools[] = {
        {1169, "New page (Ctrl+N)"}, {1174, "Close current tab (Ctrl+X)"}, {1207, "Open a MIDI file... (Ctrl+O)"},
        {1053, "Open a MIDI file using the default instrument... (Ctrl+Shift+O)"}, {1054, "Save tablature (Ctrl+S)"},
        {1055, "Load tablature (Ctrl+L)"}, {1059, "Quick re-calculate tablature (Ctrl-R)"},
        {1165, "Print current tablature (Ctrl+P)"}, {1065, "Preferred starting position"},
        {1178, "Convert out-of-range notes"}, {1181, "Show lyrics for the current score"},
        {1191, "Transpose score..."}, {1194, "Score properties"}, {1197, "Open the MIDI Analyzer..."},
        {1202, "Isolate part of the tablature to a new tab..."}, {1206, "Split tablature into equal parts..."},
        {1212, "Change the current instrument..."},
    };
    // Separators are tools too in wxToolBar, so only the non-separator positions are counted. The
    // order test below shows 17 tools among 34 positions.
    int toolCount = 0;
    for (size_t pos = 0; pos < bar->GetToolsCount(); ++pos)
        if (!bar->GetToolByPos(static_cast<int>(pos))->IsSeparator()) ++toolCount;
    EXPECT_EQ(toolCount, 17);
    for (const auto& tool : tools) {
        // ASSERT stops the test at the first missing id, since the lines below would dereference a
        // null tool.
        ASSERT_NE(bar->FindById(tool.id), nullptr) << tool.help;
        EXPECT_EQ(bar->GetToolShortHelp(tool.id), tool.help);
        EXPECT_TRUE(bar->FindById(tool.id)->GetNormalBitmap().IsOk()) << tool.help;
    }

    // New and Close through their tools.
    command(1169);
    EXPECT_EQ(tabs()->GetPageCount(), 2u);
    command(1174);
    EXPECT_EQ(tabs()->GetPageCount(), 1u);
    expectConsistent("tools");

    // The preferences tool opens the preferences dialog.
    ModalDialogAnswerer answerer;
    answerer.expect([](wxDialog& d) {
        EXPECT_NE(dynamic_cast<PreferencesFrm*>(&d), nullptr);
        ModalDialogAnswerer::clickButton(d, 1010);
    });
    command(1065);
    EXPECT_TRUE(answerer.allAnswered());
    EXPECT_EQ(answerer.unexpected(), 0);
}

TEST_F(MainFrameTest, NewCloseAndCloseAllKeepTabsAndTreeInStep) {
    build();
    command(1167);
    command(1167);
    ASSERT_EQ(tabs()->GetPageCount(), 3u);
    // The new tab is selected, so after two News the last of the three pages, index 2, is current.
    EXPECT_EQ(tabs()->GetSelection(), 2);
    expectConsistent("three tabs");

    // Scores of a tab show when it is selected; New blanks the panel.
    tab(0)->setGlobalScore(5);
    tab(0)->setTablatureScore(7);
    tabs()->SetSelection(0);
    runIdle();
    EXPECT_EQ(frame->getCurrentTab(), tab(0));
    EXPECT_EQ(frame->getDifficultyValue()->GetLabel(), "Moderate");
    EXPECT_EQ(frame->getGlobalScoreValue()->GetLabel(), "5");

    // Close the middle one: a neighbour is selected and fills the panel.
    tabs()->SetSelection(1);
    runIdle();
    // The outer pages are recorded so that the test can prove Close removed only the selected
    // middle page and kept the other controls as they were.
    TablatureControl* first = tab(0);
    TablatureControl* last = tab(2);
    command(1171);
    ASSERT_EQ(tabs()->GetPageCount(), 2u);
    EXPECT_EQ(tab(0), first);
    EXPECT_EQ(tab(1), last);
    expectConsistent("after Close");

    // Close on the only tab leaves a fresh one.
    command(1172);
    ASSERT_EQ(tabs()->GetPageCount(), 1u);
    EXPECT_EQ(nodesBelow(tree()->GetRootItem()).size(), 1u);
    expectConsistent("after Close all");
    TablatureControl* only = tab(0);
    command(1171);
    ASSERT_EQ(tabs()->GetPageCount(), 1u);
    // Closing the only tab builds a new control instead of keeping the old one, and it blanks the
    // global score label back to a single space.
    EXPECT_NE(tab(0), only);
    EXPECT_EQ(tabs()->GetPageText(0), "Empty tablature");
    EXPECT_EQ(frame->getGlobalScoreValue()->GetLabel(), " ");
    expectConsistent("after closing the only tab");

    // Five News on top of the one tab make six, and Close all brings them back to one.
    for (int i = 0; i < 5; ++i) command(1167);
    command(1172);
    ASSERT_EQ(tabs()->GetPageCount(), 1u);
    expectConsistent("after Close all of six");
}

TEST_F(MainFrameTest, FileNodesGoWithTheirLastTrackAndSelectTheirFirstTrack) {
    build();
    command(1167);
    command(1167);
    // Tabs 1 and 2 are two tracks of one file, as a conversion files them.
    const wxTreeItemId root = tree()->GetRootItem();
    const wxTreeItemId file = tree()->AppendItem(root, "song.mid");
    for (size_t p : {1u, 2u}) {
        tree()->Delete(tab(p)->getTreeID());
        tab(p)->setTreeID(tree()->AppendItem(file, wxString::Format("Track %d", static_cast<int>(p))));
    }
    // The leaves are tab 0's node plus two tracks, 1 + 2 = 3, which matches the three pages.
    expectConsistent("file with two tracks");

    // Selecting the file node selects the tab of its first track.
    tabs()->SetSelection(0);
    runIdle();
    // Tab 0 was made current first, so a move to index 1 shows that selecting the file node chose
    // its first track's tab.
    tree()->SelectItem(file);
    runIdle();
    EXPECT_EQ(tabs()->GetSelection(), 1);
    EXPECT_EQ(frame->getCurrentTab(), tab(1));
    // A node that no tab owns and that has no children changes nothing.
    const wxTreeItemId stray = tree()->AppendItem(root, "stray");
    tree()->SelectItem(stray);
    runIdle();
    EXPECT_EQ(tabs()->GetSelection(), 1);
    // The stray node is removed because, left in place, it would be a fourth leaf against three
    // pages and break the next consistency check.
    tree()->Delete(stray);

    // Closing one of the two tracks keeps the file node; closing the other removes it.
    tabs()->SetSelection(2);
    runIdle();
    command(1171);
    ASSERT_TRUE(tree()->GetChildrenCount(file, false) == 1u);
    expectConsistent("one track left");
    tabs()->SetSelection(1);
    runIdle();
    command(1171);
    EXPECT_EQ(nodesBelow(root).size(), 1u);
    expectConsistent("file closed");
}

TEST_F(MainFrameTest, CtrlTabCyclesThroughTheTabs) {
    build();
    wxKeyEvent tabKey(wxEVT_KEY_DOWN);
    tabKey.m_keyCode = WXK_TAB;
    // isTabCycleKey accepts only a key-down Tab with the second argument true. Tab with false,
    // another key, and a key-up event are all refused.
    EXPECT_TRUE(LumbrelFrmApp::isTabCycleKey(tabKey, true));
    EXPECT_FALSE(LumbrelFrmApp::isTabCycleKey(tabKey, false)); // Tab alone moves the focus as usual
    wxKeyEvent other(wxEVT_KEY_DOWN);
    other.m_keyCode = 'A';
    EXPECT_FALSE(LumbrelFrmApp::isTabCycleKey(other, true));
    EXPECT_FALSE(LumbrelFrmApp::isTabCycleKey(wxKeyEvent(wxEVT_KEY_UP), true));

    // With a single tab, advancing keeps index 0 selected.
    frame->advanceTabSelection();
    EXPECT_EQ(tabs()->GetSelection(), 0); // one tab stays selected
    command(1167);
    command(1167);
    ASSERT_EQ(tabs()->GetSelection(), 2);
    // From the last of three tabs it wraps to the first (2 → 0), then moves on to 1.
    frame->advanceTabSelection();
    EXPECT_EQ(tabs()->GetSelection(), 0);
    EXPECT_EQ(frame->getCurrentTab(), tab(0));
    frame->advanceTabSelection();
    EXPECT_EQ(tabs()->GetSelection(), 1);
    expectConsistent("after cycling");
}

TEST_F(MainFrameTest, ClosingWritesTheSettingsIncludingChangedPreferences) {
    build();
    ModalDialogAnswerer answerer;
    answerer.expect([](wxDialog& d) {
        // The static_cast relies on the next modal dialog being the preferences dialog, which
        // command(1031) opens. Position choice 3 is picked before button 1005 ends the dialog.
        static_cast<PreferencesFrm&>(d).positionChoice()->SetSelection(3);
        ModalDialogAnswerer::clickButton(d, 1005);
    });
    command(1031);
    // The choice is in the frame's settings at once, but nothing is written until the frame
    // closes.
    EXPECT_EQ(frame->getSettings()->getInitialPositionIndex(), 3);
    EXPECT_FALSE(wxFileExists(settingsPath));
    // Exit closes the frame. Destruction waits for idle time, and `frame` is cleared so that
    // TearDown does not close it again.
    command(1183); // Exit
    runIdle();
    EXPECT_EQ(wxTopLevelWindows.Find(frame), nullptr);
    frame = nullptr;

    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(quarvel::readWholeFile(settingsPath, bytes));
    // The written file is 123 bytes long, and byte 7 holds the preferred position chosen above.
    ASSERT_EQ(bytes.size(), 123u);
    EXPECT_EQ(bytes[7], 3); // the preferred position

    // The next start reads it without a message.
    capturedMessages().clear();
    // This second frame reads the file just written, and TearDown closes it like any other.
    build();
    EXPECT_TRUE(capturedMessages().texts().empty());
    EXPECT_EQ(frame->getSettings()->getInitialPositionIndex(), 3);
}

TEST_F(MainFrameTest, FullscreenAndItsExitButton) {
    build();
    command(1063);
    EXPECT_TRUE(frame->IsFullScreen());
    EXPECT_TRUE(frame->getExitFullscreenButton()->IsShown());
    // The click goes straight to the button with id 666, which the static table maps to
    // undofullscreen.
    wxCommandEvent click(wxEVT_BUTTON, 666);
    click.SetEventObject(frame->getExitFullscreenButton());
    frame->getExitFullscreenButton()->ProcessWindowEvent(click);
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_FALSE(frame->getExitFullscreenButton()->IsShown());
}

TEST_F(MainFrameTest, ExitFullscreenButtonTakesARealClickAfterTabsChange) {
    build();
    settle();
    command(1063);
    settle();
    // A new tab and a change of selection follow entering fullscreen, and a real mouse click must
    // still reach the exit button afterwards.
    command(LumbrelFrm::ID_MNU_NEW);
    settle();
    frame->getTabNotebook()->SetSelection(0);
    settle();
    wxButton* button = frame->getExitFullscreenButton();
    // The button's centre is turned into screen coordinates because the UI simulator moves the
    // real pointer.
    const wxPoint centre = button->ClientToScreen(wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
    wxUIActionSimulator input;
    input.MouseMove(centre);
    settle();
    input.MouseClick();
    settle();
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_FALSE(button->IsShown());
}

TEST_F(MainFrameTest, EscapeLeavesFullscreen) {
    build();
    settle();
    command(1063);
    settle();
    ASSERT_TRUE(frame->IsFullScreen());
    // Focus is put on the current tab so that the real Escape key goes to the frame's own window
    // and not elsewhere on the screen.
    frame->getCurrentTab()->SetFocus();
    settle();
    wxUIActionSimulator().Char(WXK_ESCAPE);
    settle();
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_FALSE(frame->getExitFullscreenButton()->IsShown());
}

TEST_F(MainFrameTest, SplashImageFromTheDataFolder) {
    // The image is copied into the folder handed over in SetUp before the frame is built, since
    // the frame looks for it at start-up.
    ASSERT_TRUE(wxCopyFile(wxString::FromUTF8(quarvel::test::sourceDir()) + "/resources/splash.png",
                           dir + "/splash.png"));
    build();
    wxSplashScreen* splash = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* s = dynamic_cast<wxSplashScreen*>(w)) splash = s;
    ASSERT_NE(splash, nullptr);
    // The splash is expected to stay up for 4000 ms. It is destroyed here because TearDown closes
    // only the frame.
    EXPECT_EQ(splash->GetTimeout(), 4000);
    splash->Destroy();
}

TEST_F(MainFrameTest, NoSplashWithoutItsFileAndNoMessageForIt) {
    build();
    for (wxWindow* w : wxTopLevelWindows) EXPECT_EQ(dynamic_cast<wxSplashScreen*>(w), nullptr);
    // Without splash.png nothing about the splash is reported, so the single message is the one
    // about the missing settings.
    EXPECT_EQ(capturedMessages().texts().size(), 1u); // only the settings message
}

TEST_F(MainFrameTest, LayoutIsScaledToTheScreenAndResultTextsStayInsideTheirBox) {
    build();
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    // As large as the screen, as maximised: the layout scaled to the screen, unchanged.
    resize(screenWidth, screenHeight);
    auto* resultsPanel = frame->FindWindow(1999);
    auto* resultsBox = frame->FindWindow(1998);
    // The box shows its caption whole; where the scaled box was too narrow for it the left
    // column widened by the difference.
    EXPECT_GT(resultsBox->GetSize().x, resultsBox->GetTextExtent(resultsBox->GetLabel()).x);
    // Likewise the control notebook widens to the left to show its Deep Search page whole.
    wxNotebook* controls = frame->getControlNotebook();
    // CalcSizeFromPage turns the Deep Search page's required width into a notebook width. The
    // height of 1 is irrelevant because only the widths are compared.
    EXPECT_GE(controls->GetSize().x,
              controls->CalcSizeFromPage(wxSize(frame->getDeepSearchPanel()->requiredWidth(), 1)).x);
    // The expected layout is rebuilt the way the frame builds it: the 1121 × 650 design is scaled
    // to the screen, then the left column is widened to the box's real width and the right column
    // to the control notebook's real width. Feeding the measured widths in keeps the expectation
    // right whether or not any widening happened.
    const quarvel::MainWindowLayout expected = quarvel::widenRightColumn(
        quarvel::widenLeftColumn(
            quarvel::scaleMainWindowLayout(quarvel::designMainWindowLayout(1121, 650), screenWidth, screenHeight),
            resultsBox->GetSize().x),
        frame->getControlNotebook()->GetSize().x);
    // The wxRect is converted to a LayoutRect so that it can be compared with the expected
    // layout's fields through ==.
    auto rectOf = [](const wxWindow* w) {
        const wxRect r = w->GetRect();
        return quarvel::LayoutRect{r.x, r.y, r.width, r.height};
    };
    EXPECT_TRUE(rectOf(tree()) == expected.tree);
    EXPECT_TRUE(rectOf(resultsPanel) == expected.resultsPanel);
    EXPECT_EQ(resultsBox->GetSize(), wxSize(expected.resultsBox.width, expected.resultsBox.height));
    EXPECT_TRUE(rectOf(tabs()) == expected.tabNotebook);
    EXPECT_TRUE(rectOf(frame->getControlNotebook()) == expected.controlNotebook);
    EXPECT_EQ(frame->getExitFullscreenButton()->GetPosition(),
              wxPoint(expected.exitFullscreenButton.x, expected.exitFullscreenButton.y));

    // Every caption and value is readable whole inside the box, whatever it shows, and no
    // two texts overlap.
    const struct {
        int global, tablature;
    } shown[] = {{-1, -1}, {5, 7}, {123456, 13}, {-1, 3}, {99999, 99}};
    // On small screens the panel is cut shorter than its box: only what the panel shows counts.
    const wxRect box = resultsBox->GetRect().Intersect(wxRect(resultsPanel->GetClientSize()));
    for (const auto& s : shown) {
        frame->setResultLabels(s.global, s.tablature);
        std::vector<wxRect> texts;
        // These ids are the three captions (1997 to 1995) and the three values (1994 to 1992),
        // checked against one another for each pair of scores.
        for (int id : {1997, 1996, 1995, 1994, 1993, 1992}) {
            const wxWindow* text = frame->FindWindow(id);
            const wxRect r = text->GetRect();
            // A width below the best size would cut the label off, so each text must be at least
            // as wide as its best size.
            EXPECT_GE(r.width, text->GetBestSize().x) << text->GetLabel();
            EXPECT_TRUE(box.Contains(r)) << "'" << text->GetLabel() << "' at (" << r.x << ", " << r.y << ") "
                                         << r.width << " x " << r.height << " outside the box's visible part (" << box.x
                                         << ", " << box.y << ") " << box.width << " x " << box.height;
            // Each text is compared only with the texts placed before it in this round, and the
            // list starts empty for each score pair, so every pair is checked once.
            for (const wxRect& other : texts) EXPECT_FALSE(r.Intersects(other)) << text->GetLabel();
            texts.push_back(r);
        }
    }
}

// A window smaller than the layout scaled to the screen (restored from maximised, or
// resized by the user) lays the panes out again: the tab page, the Deep Search page and
// the results stay whole inside the scrolled area, and scroll bars reach what the window
// cannot show.
TEST_F(MainFrameTest, ResizedAndRestoredWindowsKeepEveryPaneReachable) {
    build();
    wxWindow* const panel = frame->FindWindow(LumbrelFrm::ID_MAIN_PANEL);
    // The cast may fail. placeOf then falls back to plain positions, and the assertion further
    // down stops the test before any scrolling is tried.
    auto* const scrolled = dynamic_cast<wxScrolledWindow*>(panel);
    wxWindow* const panes[] = {tree(), frame->FindWindow(LumbrelFrm::ID_RESULTS_PANEL), tabs(),
                               frame->getControlNotebook()};
    // Where each pane lies in the scrolled area.
    auto placeOf = [scrolled](const wxWindow* pane) {
        // CalcUnscrolledPosition turns a pane's on-screen position into its place in the virtual
        // area, so the result does not depend on where the bars stand.
        const wxPoint at = scrolled ? scrolled->CalcUnscrolledPosition(pane->GetPosition()) : pane->GetPosition();
        return wxRect(at, pane->GetSize());
    };
    auto check = [&](const char* where, bool scrolls) {
        SCOPED_TRACE(where);
        const wxRect visible(panel->GetClientSize());
        const wxRect area(panel->GetVirtualSize());
        // The panel must scroll exactly when its virtual area is wider or taller than its client
        // area.
        EXPECT_EQ(area.width > visible.width || area.height > visible.height, scrolls)
            << "area " << area.width << " x " << area.height << ", visible " << visible.width << " x " << visible.height;
        for (size_t i = 0; i < std::size(panes); ++i) {
            const wxRect r = placeOf(panes[i]);
            EXPECT_TRUE(area.Contains(r)) << panes[i]->GetName() << " at (" << r.x << ", " << r.y << ") " << r.width
                                          << " x " << r.height;
            if (!scrolls) {
                EXPECT_TRUE(visible.Contains(r)) << panes[i]->GetName();
            }
            // The four panes are compared pairwise, each pair once, and none may overlap in the
            // virtual area.
            for (size_t j = i + 1; j < std::size(panes); ++j) EXPECT_FALSE(r.Intersects(placeOf(panes[j])));
        }
        // The pages inside the notebooks have room of their own.
        EXPECT_GT(frame->getCurrentTab()->GetSize().y, 50);
        EXPECT_GT(frame->getDeepSearchPanel()->GetSize().y, 50);
    };
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    resize(screenWidth, screenHeight);
    check("as large as the screen", false);
    // A restored size of 1121 × 650 still fits without scrolling, and 700 × 450 must scroll.
    resize(1121, 650); // the normal size a maximised window is restored to
    check("restored", false);
    resize(700, 450);
    check("700 x 450", true);

    // Scrolled to the far corner, the Deep Search page shows whole across, and a resize
    // from there still lays the panes out in one piece.
    ASSERT_NE(scrolled, nullptr) << "the main panel does not scroll";
    // A scroll position at least as large as the virtual size is requested in both directions, to
    // reach the far corner.
    scrolled->Scroll(panel->GetVirtualSize().x, panel->GetVirtualSize().y);
    settle();
    // The notebook's position here is relative to the client area after scrolling. GetRight is x +
    // width − 1, so the last visible column is client width − 1.
    const wxRect controls(frame->getControlNotebook()->GetPosition(), frame->getControlNotebook()->GetSize());
    EXPECT_GE(controls.x, 0);
    EXPECT_LE(controls.GetRight(), panel->GetClientSize().x - 1);
    resize(760, 480);
    check("760 x 480, resized while scrolled", true);
    resize(1121, 650);
    check("restored again", false);
}

// A small window scrolled to the right, its Deep Search page scrolled down with the
// wheel, then made larger: each scrolled area of the frame shows its content from the top
// left once it no longer needs to scroll, and where it still scrolls its children stay in
// step with its scroll bar, which reaches all of them.
TEST_F(MainFrameTest, GrownWindowShowsEachPaneFromItsTopLeftOrScrollsToAllOfIt) {
    build();
    auto* const mainPanel = dynamic_cast<wxScrolledWindow*>(frame->FindWindow(LumbrelFrm::ID_MAIN_PANEL));
    ControlPanel_DeepSearchFrm* const page = frame->getDeepSearchPanel();
    // The Deep Search page scrolls on its own, inside the notebook, through its child with
    // ID_PANEL.
    auto* const pageArea = dynamic_cast<wxScrolledWindow*>(page->FindWindow(ControlPanel_DeepSearchFrm::ID_PANEL));
    ASSERT_NE(mainPanel, nullptr);
    ASSERT_NE(pageArea, nullptr);
    const wxSize screen(wxSystemSettings::GetMetric(wxSYS_SCREEN_X), wxSystemSettings::GetMetric(wxSYS_SCREEN_Y));
    // Where the panes and the page's controls stand, scrolled nowhere, at the screen's size.
    resize(screen.x, screen.y);
    struct Unscrolled {
        wxScrolledWindow* area;
        wxWindow* child;
        wxPoint at;
    };
    std::vector<Unscrolled> children;
    for (wxScrolledWindow* area : {mainPanel, pageArea})
        for (wxWindow* child : area->GetChildren()) children.push_back({area, child, child->GetPosition()});
    // The group box at index 0 and the Deep Search button are the page's first and last controls
    // for the reach checks at the end.
    wxWindow* const complexityBox = page->groupBoxAt(0);
    const wxPoint complexityAt = complexityBox->GetPosition();
    wxWindow* const searchButton = page->FindWindow(ControlPanel_DeepSearchFrm::ID_DEEP_SEARCH);

    // Wherever the small window's bars stand, every pane is in step with them.
    resize(700, 450);
    std::vector<std::pair<wxWindow*, wxPoint>> panes;
    for (wxWindow* pane : mainPanel->GetChildren()) panes.emplace_back(pane, pane->GetPosition());
    int unitX = 0, unitY = 0;
    mainPanel->GetScrollPixelsPerUnit(&unitX, &unitY);
    // A unit of zero would divide by zero when counting bar positions just below.
    ASSERT_GT(unitX, 0);
    ASSERT_GT(unitY, 0);
    for (const int orientation : {wxHORIZONTAL, wxVERTICAL}) {
        const bool across = orientation == wxHORIZONTAL;
        // The number of bar positions is the virtual size divided by the unit. For example, 1400
        // px of width at 10 px a unit gives positions 0 to 140.
        const int units = across ? mainPanel->GetVirtualSize().x / unitX : mainPanel->GetVirtualSize().y / unitY;
        for (int position = 0; position <= units; ++position) {
            quarvel::test::dragScrollBar(mainPanel, orientation, position);
            for (const auto& [pane, at] : panes) {
                const wxPoint now = mainPanel->CalcUnscrolledPosition(pane->GetPosition());
                EXPECT_EQ(std::make_pair(now.x, now.y), std::make_pair(at.x, at.y))
                    << pane->GetName() << " with the " << (across ? "horizontal" : "vertical") << " bar at " << position;
            }
        }
        // The bar is returned to 0 before the other orientation is tried, so each sweep moves one
        // bar only.
        quarvel::test::dragScrollBar(mainPanel, orientation, 0);
    }

    for (const wxSize grown : {wxSize(1121, 650), screen}) {
        SCOPED_TRACE(testing::Message() << "grown to " << grown.x << " x " << grown.y);
        resize(700, 450);
        // These assertions prove that the setup took hold: the main panel is scrolled right, the
        // page is scrolled down, and the complexity box sits above the page's top.
        quarvel::test::dragScrollBar(mainPanel, wxHORIZONTAL, mainPanel->GetVirtualSize().x);
        quarvel::test::turnWheel(pageArea, 25);
        settle();
        ASSERT_GT(mainPanel->GetViewStart().x, 0);
        ASSERT_GT(pageArea->GetViewStart().y, 0);
        ASSERT_LT(complexityBox->GetPosition().y, 0);

        resize(grown.x, grown.y);
        for (wxScrolledWindow* area : {mainPanel, pageArea}) {
            const wxSize client = area->GetClientSize();
            const wxSize content = area->GetVirtualSize();
            // An area whose content now fits in a direction must have its view start back at 0 in
            // that direction.
            if (content.x <= client.x) {
                EXPECT_EQ(area->GetViewStart().x, 0) << area->GetName();
            }
            if (content.y <= client.y) {
                EXPECT_EQ(area->GetViewStart().y, 0) << area->GetName();
            }
        }
        for (const Unscrolled& c : children) {
            // The references for the main panel's panes were taken at the screen size, so they are
            // compared only when the window has grown back to that size. The page's controls are
            // compared at both sizes.
            if (c.area == mainPanel && grown != screen) continue; // a smaller window shrinks the panes
            const wxRect r(c.area->CalcUnscrolledPosition(c.child->GetPosition()), c.child->GetSize());
            EXPECT_EQ(std::make_pair(r.x, r.y), std::make_pair(c.at.x, c.at.y))
                << "'" << c.child->GetLabel() << "' (" << c.child->GetName() << ") is out of step with the scroll bar";
            EXPECT_TRUE(wxRect(c.area->GetVirtualSize()).Contains(r)) << c.child->GetLabel();
            // Only when the whole virtual area fits in the client area must each shown child also
            // lie inside the client area.
            const bool fits = wxRect(c.area->GetClientSize()).Contains(wxRect(c.area->GetVirtualSize()));
            if (fits && c.child->IsShown()) {
                EXPECT_TRUE(wxRect(c.area->GetClientSize()).Contains(c.child->GetRect()))
                    << "'" << c.child->GetLabel() << "' at (" << c.child->GetPosition().x << ", "
                    << c.child->GetPosition().y << ") outside the client area " << c.area->GetClientSize().x << " x "
                    << c.area->GetClientSize().y;
            }
        }
        // The page's scroll bar reaches its last control and, back at the top, its first.
        quarvel::test::dragScrollBar(pageArea, wxVERTICAL, pageArea->GetVirtualSize().y);
        EXPECT_TRUE(wxRect(pageArea->GetClientSize()).Contains(searchButton->GetRect()))
            << "\"Deep Search\" at y = " << searchButton->GetPosition().y << " in a client area "
            << pageArea->GetClientSize().y << " high";
        // Back at the top, the complexity box must return to its reference y, proving the bar
        // reaches the first control too.
        quarvel::test::dragScrollBar(pageArea, wxVERTICAL, 0);
        EXPECT_EQ(complexityBox->GetPosition().y, complexityAt.y) << "\"Complexity\" out of reach";
    }
}

namespace {
// Opens the frame's static event table to the test.
struct FrameEventTable : LumbrelFrm {
    // The subclass is never instantiated. It exists only to reach the frame's static table from a
    // test.
    static const wxEventTable& table() { return sm_eventTable; }
};

// The separator id stands in for every separator in the id lists, so that where the separators
// stand is compared as well.
constexpr int kSep = wxID_SEPARATOR;

// Items appear in menu order, one entry each. A submenu's holder appears by its own id, without
// the submenu's contents.
std::vector<int> itemIds(const wxMenu* menu) {
    std::vector<int> ids;
    for (const wxMenuItem* item : menu->GetMenuItems()) ids.push_back(item->IsSeparator() ? kSep : item->GetId());
    return ids;
}
} // namespace

TEST(MainFrameEvents, StaticTableHoldsItsFiftyFiveEntriesInOrder) {
    struct Entry {
        wxEventType type;
        int id;
        // Each handler is wrapped the way the table wraps its own, so IsMatching can compare the
        // two functors.
        std::shared_ptr<wxEventFunctor> handler; // made as the table makes its own
    };
#define QUARVEL_ENTRY(type, id, handler) {type, id, std::shared_ptr<wxEventFunctor>(wxNewEventTableFunctor(type, handler))}
#define QUARVEL_MENU(id, fn) QUARVEL_ENTRY(wxEVT_MENU, id, wxCommandEventHandler(LumbrelFrm::fn))
    const Entry expected[] = {
        QUARVEL_ENTRY(wxEVT_BUTTON, 666, wxCommandEventHandler(LumbrelFrm::undofullscreen)),
        QUARVEL_ENTRY(wxEVT_CLOSE_WINDOW, wxID_ANY, wxCloseEventHandler(LumbrelFrm::OnClose)),
        QUARVEL_MENU(1167, Mnunew1167Click), QUARVEL_MENU(1207, Mnuopenmidifile1207Click),
        QUARVEL_MENU(1005, MenuOpenMIDI), QUARVEL_MENU(1050, Mnuloadtablature1050Click),
        QUARVEL_MENU(1046, Mnusavetablature1046Click), QUARVEL_MENU(1163, Mnuprint1163Click),
        QUARVEL_MENU(1219, Mnupowertabptb1219Click), QUARVEL_MENU(1199, Mnupdf1199Click),
        QUARVEL_MENU(1035, Mnupng1035Click), QUARVEL_MENU(1037, Mnujpeg1037Click),
        QUARVEL_MENU(1038, Mnubmp1038Click), QUARVEL_MENU(1036, Mnuxpm1036Click),
        QUARVEL_MENU(1039, Mnupcx1039Click), QUARVEL_MENU(1040, Mnupnm1040Click),
        QUARVEL_MENU(1171, Mnuclose1171Click), QUARVEL_MENU(1172, Mnucloseall1172Click),
        QUARVEL_MENU(1183, MenuQuit), QUARVEL_MENU(1063, Mnufullscreen1063Click0),
        QUARVEL_MENU(1057, Mnureopenfile1057Click), QUARVEL_MENU(1058, Mnureopentrack1058Click),
        QUARVEL_MENU(1201, Mnuisolatepartofthetablature1201Click), QUARVEL_MENU(1205, Mnusplittablature1205Click),
        QUARVEL_MENU(1209, Mnuchangeinstrument1209Click), QUARVEL_MENU(1189, Mnutranspose1189Click),
        QUARVEL_MENU(1043, Mnuanalysemidi1043Click), QUARVEL_MENU(1067, Mnuscoreproperties1067Click),
        QUARVEL_MENU(1180, Mnulyrics1180Click), QUARVEL_MENU(1176, Mnuoutofrangenotes1176Click),
        QUARVEL_MENU(1031, Mnupreferences1031Click), QUARVEL_MENU(1217, Mnuenglish1217Click),
        QUARVEL_MENU(1218, Mnufrench1218Click), QUARVEL_MENU(1221, Mnudeutsch1221Click),
        QUARVEL_MENU(5105, WxstaticClick), QUARVEL_MENU(1018, Mnuabout1018Click),
        // The tools; 1207 is answered by the menu's entry above.
        QUARVEL_MENU(1212, WxToolButton17Click), QUARVEL_MENU(1206, WxToolButton15Click),
        QUARVEL_MENU(1202, WxToolButton14Click), QUARVEL_MENU(1197, WxToolButton13Click),
        QUARVEL_MENU(1194, WxToolButton12Click), QUARVEL_MENU(1191, WxToolButton11Click),
        QUARVEL_MENU(1181, WxToolButton10Click), QUARVEL_MENU(1178, WxToolButton9Click),
        QUARVEL_MENU(1065, WxToolButton5Click), QUARVEL_MENU(1165, WxToolButton6Click),
        QUARVEL_MENU(1059, WxToolButton4Click), QUARVEL_MENU(1055, WxToolButton3Click),
        QUARVEL_MENU(1054, WxToolButton1Click), QUARVEL_MENU(1053, WxToolButton2Click),
        QUARVEL_MENU(1207, WxToolButton16Click), QUARVEL_MENU(1174, WxToolButton8Click),
        QUARVEL_MENU(1169, WxToolButton7Click), QUARVEL_MENU(1051, WxToolBar1Menu),
        QUARVEL_ENTRY(wxEVT_NOTEBOOK_PAGE_CHANGED, 1166, wxBookCtrlEventHandler(LumbrelFrm::notebookPageChanged)),
    };
#undef QUARVEL_MENU
#undef QUARVEL_ENTRY
    std::vector<const wxEventTableEntry*> entries;
    // The table ends at an entry with no handler, and that terminator is not collected.
    for (const wxEventTableEntry* e = FrameEventTable::table().entries; e->m_fn; ++e) entries.push_back(e);
    // Both counts are checked so that an entry added to or removed from either list fails before
    // the entries are compared one by one.
    ASSERT_EQ(std::size(expected), 55u);
    ASSERT_EQ(entries.size(), 55u);
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i + 1);
        EXPECT_EQ(entries[i]->m_eventType, expected[i].type);
        EXPECT_EQ(entries[i]->m_id, expected[i].id);
        // A last id of wxID_ANY means that the entry matches a single id and not a range.
        EXPECT_EQ(entries[i]->m_lastId, wxID_ANY); // one id each, no ranges
        EXPECT_TRUE(entries[i]->m_fn->IsMatching(*expected[i].handler));
    }
}

TEST_F(MainFrameTest, MenusAndToolsStandInTheirOrderWithTheirSeparators) {
    build();
    wxMenuBar* bar = frame->GetMenuBar();
    // The seven lists follow the menu bar's order from File to Help. Items 1034 and 1215 are the
    // holders of the Export and language submenus.
    const std::vector<int> menus[7] = {
        {1167, kSep, 1207, 1005, kSep, 1050, kSep, 1046, kSep, 1163, kSep, 1034, kSep, 1171, 1172, kSep, 1183},
        {1063},
        {1057, 1058, kSep, 1201, 1205, kSep, 1209},
        {1189, kSep, 1043},
        {1067, kSep, 1180},
        {1176, kSep, 1031},
        {1215, kSep, 5105, kSep, 1018},
    };
    for (size_t m = 0; m < 7; ++m) EXPECT_EQ(itemIds(bar->GetMenu(m)), menus[m]) << bar->GetMenuLabelText(m);
    // The Export submenu holds the Power Tab item, then PDF, then the image formats with 1040 set
    // apart by a separator.
    EXPECT_EQ(itemIds(bar->FindItem(1034)->GetSubMenu()),
              (std::vector<int>{1219, kSep, 1199, kSep, 1035, 1037, 1038, 1036, 1039, kSep, 1040}));
    EXPECT_EQ(itemIds(bar->FindItem(1215)->GetSubMenu()), (std::vector<int>{1217, 1218, 1221}));

    wxToolBar* tools = frame->GetToolBar();
    std::vector<int> toolIds;
    for (size_t pos = 0; pos < tools->GetToolsCount(); ++pos) {
        const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(pos));
        toolIds.push_back(tool->IsSeparator() ? kSep : tool->GetId());
        // Every real tool is a plain button with no long help, and only tool 1053 has a text
        // label, "Open MIDI".
        if (!tool->IsSeparator()) {
            EXPECT_EQ(tool->GetKind(), wxITEM_NORMAL);
            EXPECT_EQ(tool->GetLongHelp(), "");
            EXPECT_EQ(tool->GetLabel(), tool->GetId() == 1053 ? "Open MIDI" : "");
        }
    }
    // The 34 positions hold 17 tools, with most groups divided by two separators in a row.
    EXPECT_EQ(toolIds, (std::vector<int>{1169, 1174, 1207, 1053, kSep, kSep, 1054, 1055, kSep, kSep, 1059, kSep, kSep,
                                         1165, kSep, kSep, 1065, 1178, kSep, 1181, kSep, kSep, 1191, kSep, kSep, 1194,
                                         1197, kSep, kSep, 1202, 1206, kSep, kSep, 1212}));
}
