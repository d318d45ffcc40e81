// "MIDI Analyzer..." from the Tools menu and its tool: only a tab converted from a MIDI
// file opens it, on that file.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/notebook.h>

#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/odcombo.h>
#include <wx/radiobut.h>

#include "analyzer/MIDI_AnalyzerFrm.h"
#include "analyzer/MIDI_Analyzer_GeneralFrm.h"
#include "analyzer/MIDI_Analyzer_TracksFrm.h"
#include "dialogs/InstrumentSelectorFrm.h"
#include "dialogs/OpenMIDIDialog.h"
#include "dialogs/SelectPartFrm.h"
#include "search/gui/QuarvelLoadingScreenFrm.h"
#include "tests/app/gui/ConversionTestSupport.h"
#include "app/AppPaths.h"
#include "app/LumbrelFrm.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/analyzer/AnalyzerFiles.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ModalDialogAnswerer.h"
#include "tests/support/TestPaths.h"

using quarvel::test::capturedMessages;
using quarvel::test::ModalDialogAnswerer;

namespace {

// Builds and shows a real main frame over a fresh temporary directory. Each test sends commands to
// it and scripts the modal dialogs those commands open.
class AnalyzerCommandTest : public testing::Test {
protected:
    void SetUp() override {
        dir = quarvel::test::makeTempDir();
        // Settings go to dir/config/settings.qvs and data goes to dir, so every test starts from
        // its own empty directory.
        quarvel::setAppPaths({wxFileName(wxString::FromUTF8(dir) + "/config", "settings.qvs").GetFullPath(),
                              wxString::FromUTF8(dir)});
        // Clears messages left over from an earlier test before the frame is built.
        capturedMessages().clear();
        frame = new LumbrelFrm(nullptr, 1, "Lumbrel", wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER);
        frame->Show(true);
        capturedMessages().clear();  // the missing settings file's notice
    }
    void TearDown() override {
        // The close is forced, so no prompt can veto it.
        frame->Close(true);
        // Events queued by the close are handled before the paths are reset, so their handlers
        // still see this test's paths.
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessPendingEvents();
        quarvel::resetAppPaths();
    }
    void command(int id) {
        // Sends the id through the frame's own handlers, as the menu or toolbar would, without
        // touching any UI.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    wxString midiFile() {
        const std::string path = dir + "/shanty.mid";
        const quarvel::test::Bytes bytes = quarvel::test::threeTrackFile();
        // Binary mode writes the bytes untranslated. Every call writes the file again, so a
        // removed file comes back.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return wxString::FromUTF8(path.c_str());
    }

    std::string dir;
    LumbrelFrm* frame = nullptr;
};

} // namespace

TEST_F(AnalyzerCommandTest, OnlyATabConvertedFromMidiOpensTheAnalyzer) {
    TablatureControl* tab = frame->getCurrentTab();
    ASSERT_NE(tab, nullptr);
    // Dialogs are answered in the order the expect() calls queued them; shown() counts the dialogs
    // that appeared.
    ModalDialogAnswerer answers;
    // An empty tab, and a loaded tablature: nothing to analyse.
    command(LumbrelFrm::ID_MNU_MIDI_ANALYZER);
    // A filename alone is not enough: while the state is STATE_TABLATURE the command still
    // refuses.
    tab->getContext()->setState(STATE_TABLATURE);
    tab->getContext()->setFilename(midiFile());
    command(LumbrelFrm::ID_TOOL_MIDI_ANALYZER);
    // One refusal for each of the two commands, and neither opens a dialog.
    EXPECT_EQ(capturedMessages().texts(),
              (std::vector<wxString>{"No MIDI file open or selected.", "No MIDI file open or selected."}));
    EXPECT_EQ(answers.shown(), 0);

    // A converted tab: the analyzer on the tab's file, twice, each time reading it afresh.
    capturedMessages().clear();
    // Only the state changes here; the tab was never converted, yet the analyzer opens on its
    // filename.
    tab->getContext()->setState(STATE_MIDI);
    // The first pass goes through the menu id and the second through the tool id, so both routes
    // are covered.
    for (int time = 0; time < 2; ++time) {
        answers.expect([](wxDialog& d) {
            auto* analyzer = dynamic_cast<MIDI_AnalyzerFrm*>(&d);
            ASSERT_NE(analyzer, nullptr);
            EXPECT_EQ(analyzer->GetTitle(), "MIDI Analyzer");
            EXPECT_EQ(analyzer->GetParent(), nullptr);
            EXPECT_EQ(analyzer->generalPage()->filenameLabel->GetLabel(), "shanty.mid");
            EXPECT_EQ(analyzer->generalPage()->titleLabel->GetLabel(), "Sea Shanty");
            // Closing the dialog ends its modal loop so that command() returns.
            d.Close();
        });
        command(time == 0 ? LumbrelFrm::ID_MNU_MIDI_ANALYZER : LumbrelFrm::ID_TOOL_MIDI_ANALYZER);
    }
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_TRUE(capturedMessages().texts().empty());

    // The tab's file gone since: the analyzer says so and still opens, empty.
    wxRemoveFile(tab->getContext()->getFilename());
    answers.expect([](wxDialog& d) {
        auto* analyzer = dynamic_cast<MIDI_AnalyzerFrm*>(&d);
        ASSERT_NE(analyzer, nullptr);
        EXPECT_EQ(analyzer->generalPage()->filenameLabel->GetLabel(), "");
        d.Close();
    });
    command(LumbrelFrm::ID_MNU_MIDI_ANALYZER);
    EXPECT_EQ(capturedMessages().texts(), (std::vector<wxString>{"File could not be opened."}));
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(AnalyzerCommandTest, OpensFromTheMenuOnATabJustConverted) {
    // "Open MIDI file..." with the program's own dialogs, answered as a user would.
    const wxString song = quarvel::test::writeSongFile(wxString::FromUTF8(dir));
    ModalDialogAnswerer answers;
    answers.expect([song](wxDialog& dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_TRUE(ModalDialogAnswerer::choosePath(*files, song)) << song;
    });
    answers.expect([](wxDialog&) {});  // the file dialog passes the hook twice
    answers.expect([](wxDialog& dialog) {
        auto* tracks = dynamic_cast<OpenMIDIDialog*>(&dialog);
        ASSERT_NE(tracks, nullptr);
        // Picks the second row of the track list before confirming.
        tracks->trackList()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        ModalDialogAnswerer::clickButton(dialog, OpenMIDIDialog::ID_CONFIRM);
    });
    answers.expect([](wxDialog& dialog) { ModalDialogAnswerer::clickButton(dialog, InstrumentSelectorFrm::ID_CONFIRM); });
    answers.expect([](wxDialog& dialog) {  // the part step: the entire score
        auto* part = dynamic_cast<SelectPartFrm*>(&dialog);
        ASSERT_NE(part, nullptr);
        part->entireButton()->SetValue(true);
        // SetValue on a radio button sends no event, so the event its click would send is built by
        // hand. This lets the dialog's handler see "entire" before Finish is pressed.
        wxCommandEvent picked(wxEVT_RADIOBUTTON, SelectPartFrm::ID_ENTIRE);
        picked.SetEventObject(part->entireButton());
        picked.SetInt(1);
        part->entireButton()->ProcessWindowEvent(picked);
        ModalDialogAnswerer::clickButton(dialog, SelectPartFrm::ID_FINISH);
    });
    answers.expect([](wxDialog& dialog) {  // the progress dialog runs its worker to the end
        // The loading screen is left to close itself. Any other dialog fails the test and is
        // cancelled so the command cannot hang.
        if (!dynamic_cast<QuarvelLoadingScreenFrm*>(&dialog)) {
            ADD_FAILURE() << "unexpected " << dialog.GetTitle();
            dialog.EndModal(wxID_CANCEL);
        }
    });
    command(LumbrelFrm::ID_MNU_OPEN_MIDI);
    ASSERT_TRUE(answers.allAnswered());
    // STATE_MIDI is the state the analyzer command requires.
    ASSERT_EQ(frame->getCurrentTab()->getContext()->getState(), STATE_MIDI);
    // Drops the conversion's messages, so the last check sees only the analyzer's.
    capturedMessages().clear();

    answers.expect([](wxDialog& d) {
        auto* analyzer = dynamic_cast<MIDI_AnalyzerFrm*>(&d);
        ASSERT_NE(analyzer, nullptr);
        EXPECT_EQ(analyzer->generalPage()->filenameLabel->GetLabel(), "song.mid");
        EXPECT_EQ(analyzer->generalPage()->titleLabel->GetLabel(), "Song");
        EXPECT_EQ(analyzer->generalPage()->timesigLabel->GetLabel(), "3/4");
        auto* tracks = analyzer->tracksPage()->tracksListBox;
        // Three entries; only the names in rows 1 and 2 are checked.
        ASSERT_EQ(tracks->GetCount(), 3u);
        EXPECT_EQ(tracks->GetString(1), "Lead");
        EXPECT_EQ(tracks->GetString(2), "Bass");
        d.Close();
    });
    command(LumbrelFrm::ID_MNU_MIDI_ANALYZER);
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_TRUE(capturedMessages().texts().empty());
}
