/*
 * Tests the two MIDI track choosers against files built in memory with TrackBuilder and smf,
 * written to a temp file and parsed. Each dialog gets the address of the caller's track index, the
 * MIDIFile and the AppSettings, and lists one row per track. A confirm looks only at the topmost
 * selected row, refusing with a message when no row is selected or that track has no notes. Only
 * an accepted confirm writes the index and stores the new-tab box in the settings. Some tests call
 * confirm() directly, others act through ModalDialogAnswerer inside ShowModal.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>

#include "app/AppSettings.h"
#include "dialogs/OpenMIDIDialog.h"
#include "dialogs/OpenMIDIDialog2.h"
#include "music/MIDIFile.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/music/SmfBuilder.h"
#include "tests/support/ModalDialogAnswerer.h"

using namespace quarvel::test;

namespace {

// Six tracks: 0 "Conductor" without notes, 1 "Lead" with 3 notes, 2 unnamed with 2,
// 3 "Drums" without notes, 4 "Bass" with 1, 5 "Pad" with 4.
std::unique_ptr<MIDIFile> sixTracks() {
    // Builds one track: its name text when one is given, then the given number of notes, each a
    // note on at 0 and a note off at 96, on pitches from 60 upward.
    auto track = [](const char* name, int notes) {
        TrackBuilder t;
        if (name) t.text(0, 0x03, name);
        for (int i = 0; i < notes; ++i) t.noteOn(0, 60 + i).noteOff(96, 60 + i);
        return t.end();
    };
    const Bytes bytes = smf(1, 96, {track("Conductor", 0), track("Lead", 3), track(nullptr, 2), track("Drums", 0),
                                    track("Bass", 1), track("Pad", 4)});
    auto file = std::make_unique<MIDIFile>();
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value; a
    // failed open or parse still fails the test.
    EXPECT_TRUE(file->open(writeTempFile(bytes, "six-tracks.mid")));
    EXPECT_TRUE(file->parse());
    return file;
}

// Clears every row first, then selects the given ones, so an empty list leaves nothing selected.
void select(wxListCtrl* list, std::initializer_list<long> rows) {
    for (long row = 0; row < list->GetItemCount(); ++row) list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    for (long row : rows) list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

} // namespace

TEST(OpenMIDIDialog, ListsEveryTrackFromZeroWithNameAndNoteCount) {
    capturedMessages().clear();
    auto file = sixTracks();
    AppSettings settings;
    // Preset to a value the dialog never writes, so any write would show.
    int track = -7;
    OpenMIDIDialog dialog(&track, file.get(), &settings, false, nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Select MIDI track...");
    EXPECT_EQ(dialog.FindWindow(OpenMIDIDialog::ID_CONFIRM)->GetLabel(), "Next");
    EXPECT_EQ(dialog.FindWindow(OpenMIDIDialog::ID_CANCEL)->GetLabel(), "Cancel");
    wxListCtrl* list = dialog.trackList();
    ASSERT_EQ(list->GetItemCount(), 6);
    EXPECT_EQ(list->GetColumnCount(), 3);
    // The unnamed track is listed as Untitled; the counts are the notes built into each track,
    // shown as text.
    const char* names[] = {"Conductor", "Lead", "Untitled", "Drums", "Bass", "Pad"};
    const char* counts[] = {"0", "3", "2", "0", "1", "4"};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(list->GetItemText(row, 0), wxString::Format("%i", row));
        EXPECT_EQ(list->GetItemText(row, 1), names[row]);
        EXPECT_EQ(list->GetItemText(row, 2), counts[row]);
    }
    EXPECT_EQ(quarvel::test::takeMessages().size(), 0u);
    // No row is selected when the dialog opens, and the new-tab box follows the default settings,
    // unticked.
    EXPECT_EQ(list->GetSelectedItemCount(), 0);
    EXPECT_FALSE(dialog.newTabBox()->GetValue());

    // The quick form differs only in the confirm label.
    OpenMIDIDialog quick(&track, file.get(), &settings, true, nullptr);
    EXPECT_EQ(quick.FindWindow(OpenMIDIDialog::ID_CONFIRM)->GetLabel(), "Select track");
}

TEST(OpenMIDIDialog, ATrackNameWithLineBreaksIsListedOnOneLine) {
    TrackBuilder lead;
    lead.text(0, 0x03, "Lead\nGuitar\r\nPart\x0b").noteOn(0, 60).noteOff(96, 60).end();
    MIDIFile file;
    ASSERT_TRUE(file.open(writeTempFile(smf(1, 96, {lead}), "lines.mid")));
    ASSERT_TRUE(file.parse());
    AppSettings settings;
    int track = -1;
    OpenMIDIDialog dialog(&track, &file, &settings, false, nullptr);
    // LF, CR LF and vertical tab each become one space, the trailing one included, but only in the
    // list; the file keeps the name as read.
    EXPECT_EQ(dialog.trackList()->GetItemText(0, 1), "Lead Guitar Part ");
    EXPECT_EQ(file.getTrack(0).getTrackName(), "Lead\nGuitar\r\nPart\x0b");
}

TEST(OpenMIDIDialog, ALongNameIsShortenedToItsColumnWithTheEllipsisAtItsCut) {
    // Two names too wide for the name column, one of multi-byte UTF-8 text and one plain ASCII.
    const std::string names[] = {
        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85 "
        "\xD8\xA7\xD9\x84\xD8\xAC\xD9\x85\xD9\x8A\xD9\x84 \xD9\x87\xD8\xB0\xD8\xA7 \xD8\xA7\xD8\xB3\xD9\x85 "
        "\xD8\xB7\xD9\x88\xD9\x8A\xD9\x84 \xD8\xAC\xD8\xAF\xD8\xA7 \xD9\x84\xD9\x84\xD9\x85\xD8\xB3\xD8\xA7\xD8\xB1",
        "A rather long name for the lead guitar of the second verse"};
    std::vector<TrackBuilder> tracks;
    for (const std::string& name : names) {
        TrackBuilder track;
        track.text(0, 0x03, name).noteOn(0, 60).noteOff(96, 60).end();
        tracks.push_back(track);
    }
    MIDIFile file;
    ASSERT_TRUE(file.open(writeTempFile(smf(1, 96, tracks), "long_names.mid")));
    ASSERT_TRUE(file.parse());
    AppSettings settings;
    int track = -1;
    OpenMIDIDialog dialog(&track, &file, &settings, false, nullptr);
    wxListCtrl* list = dialog.trackList();
    for (long row = 0; row < 2; ++row) {
        const wxString shown = list->GetItemText(row, 1);
        const wxString name = wxString::FromUTF8(names[row]);
        SCOPED_TRACE(names[row]);
        // The start of the name, then the ellipsis, inside the column.
        EXPECT_LT(shown.length(), name.length());
        EXPECT_TRUE(shown.EndsWith(wxString(wxUniChar(0x2026))));
        EXPECT_TRUE(name.StartsWith(shown.Left(shown.length() - 1).Strip(wxString::trailing)));
        EXPECT_LE(list->GetTextExtent(shown).x, list->GetColumnWidth(1));
    }
}

TEST(OpenMIDIDialog, ConfirmWritesTheTopmostTrackWithNotesAndTheNewTabChoice) {
    capturedMessages().clear();
    struct Case {
        const char* what;
        std::vector<long> rows;
        bool tick;
        int result;
        int track;       // the caller's index afterwards (preset -7)
        int newTab;      // the setting afterwards (preset 0)
        const char* message;
    };
    // Rows {2, 5} give 2 and rows {0, 4} are refused, since only the topmost selected row counts;
    // the new-tab setting changes only on wxID_OK, so a ticked box on a refusal leaves 0.
    const Case cases[] = {
        {"nothing selected", {}, true, wxID_NONE, -7, 0, "No track selected"},
        {"a track without notes", {3}, true, wxID_NONE, -7, 0, "No notes in selected track"},
        {"one track", {1}, false, wxID_OK, 1, 0, nullptr},
        {"rows 2 and 5 choose 2", {2, 5}, true, wxID_OK, 2, 1, nullptr},
        {"the topmost row decides even without notes", {0, 4}, true, wxID_NONE, -7, 0, "No notes in selected track"},
    };
    auto file = sixTracks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings settings;
        settings.setOpenMIDIInNewTab(0);
        int track = -7;
        OpenMIDIDialog dialog(&track, file.get(), &settings, false, nullptr);
        // Clears whatever the dialog selected itself; the case's rows are then added without
        // clearing.
        select(dialog.trackList(), {});
        for (long row : c.rows) dialog.trackList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        dialog.newTabBox()->SetValue(c.tick);
        EXPECT_EQ(dialog.confirm(), c.result);
        EXPECT_EQ(track, c.track);
        EXPECT_EQ(settings.getOpenMIDIInNewTab(), c.newTab);
        const auto messages = takeMessages();
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], c.message);
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST(OpenMIDIDialog, StaysOpenOnAnEmptyTrackAndTakesAnotherChoiceAfterwards) {
    capturedMessages().clear();
    auto file = sixTracks();
    AppSettings settings;
    settings.setOpenMIDIInNewTab(1);
    int track = -1;
    ModalDialogAnswerer answerer;
    // All inside one modal loop: the refused choice must leave the loop running for a second
    // choice.
    answerer.expect([](wxDialog& d) {
        auto& dialog = static_cast<OpenMIDIDialog&>(d);
        EXPECT_TRUE(dialog.newTabBox()->GetValue()) << "opens as the setting stands";
        select(dialog.trackList(), {0});
        ModalDialogAnswerer::clickButton(d, OpenMIDIDialog::ID_CONFIRM);
        EXPECT_TRUE(d.IsModal()) << "still open after the message";
        select(dialog.trackList(), {5});
        dialog.newTabBox()->SetValue(false);
        ModalDialogAnswerer::clickButton(d, OpenMIDIDialog::ID_CONFIRM);
    });
    auto* dialog = new OpenMIDIDialog(&track, file.get(), &settings, false, nullptr);
    // Only the second, accepted choice counts: track 5, and the unticked box turns the setting
    // from 1 to 0.
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    delete dialog;
    EXPECT_EQ(track, 5);
    EXPECT_EQ(settings.getOpenMIDIInNewTab(), 0);
    EXPECT_EQ(takeMessages(), std::vector<wxString>{"No notes in selected track"});
}

TEST(OpenMIDIDialog, CancelTheCloseBoxAndEscapeWriteNothingWhileEnterConfirms) {
    capturedMessages().clear();
    auto file = sixTracks();
    struct Case {
        const char* what;
        std::function<void(wxDialog&)> leave;
        int result;
    };
    const Case cases[] = {
        {"Cancel", [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, OpenMIDIDialog::ID_CANCEL); }, wxID_CANCEL},
        {"close box", [](wxDialog& d) { d.Close(); }, wxID_CANCEL},
        {"Escape", [](wxDialog& d) { pressKey(d, WXK_ESCAPE); }, wxID_CANCEL},
        {"Enter", [](wxDialog& d) { pressKey(d, WXK_RETURN); }, wxID_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings settings;
        settings.setOpenMIDIInNewTab(0);
        int track = -1;
        ModalDialogAnswerer answerer;
        answerer.expect([&c](wxDialog& d) {
            auto& dialog = static_cast<OpenMIDIDialog&>(d);
            select(dialog.trackList(), {4});
            dialog.newTabBox()->SetValue(true);
            c.leave(d);
        });
        // The quick form here; Enter confirms it like the button does, taking row 4 and the ticked
        // box.
        auto* dialog = new OpenMIDIDialog(&track, file.get(), &settings, true, nullptr);
        EXPECT_EQ(dialog->ShowModal(), c.result);
        delete dialog;
        EXPECT_EQ(track, c.result == wxID_OK ? 4 : -1);
        EXPECT_EQ(settings.getOpenMIDIInNewTab(), c.result == wxID_OK ? 1 : 0);
        // The action ran, so each result comes from its own leave path.
        EXPECT_TRUE(answerer.allAnswered());
    }
}

TEST(OpenMIDIDialog, AFileWithoutTracksListsNothingAndOnlyCancelLeaves) {
    capturedMessages().clear();
    // A MIDIFile never opened has no tracks, so the list is empty and every confirm is refused.
    MIDIFile empty;
    AppSettings settings;
    int track = 3;
    OpenMIDIDialog dialog(&track, &empty, &settings, false, nullptr);
    EXPECT_EQ(dialog.trackList()->GetItemCount(), 0);
    EXPECT_EQ(dialog.confirm(), wxID_NONE);
    EXPECT_EQ(takeMessages(), std::vector<wxString>{"No track selected"});
    EXPECT_EQ(track, 3);
}

TEST(OpenMIDIDialog, TheSecondFormChoosesAlikeAndItsCancelCancels) {
    capturedMessages().clear();
    auto file = sixTracks();
    AppSettings settings;
    settings.setOpenMIDIInNewTab(0);
    int track = -1;
    {
        // Without a quick flag, this form lists, refuses and accepts like the first one.
        OpenMIDIDialog2 dialog(&track, file.get(), &settings, nullptr);
        EXPECT_EQ(dialog.GetTitle(), "Select MIDI track...");
        EXPECT_EQ(dialog.FindWindow(OpenMIDIDialog2::ID_CONFIRM)->GetLabel(), "Next");
        EXPECT_EQ(dialog.trackList()->GetItemCount(), 6);
        EXPECT_EQ(dialog.confirm(), wxID_NONE);
        select(dialog.trackList(), {3});
        EXPECT_EQ(dialog.confirm(), wxID_NONE);
        EXPECT_EQ(takeMessages(), (std::vector<wxString>{"No track selected", "No notes in selected track"}));
        // Rows 4 and 5 give 4, the topmost.
        select(dialog.trackList(), {4, 5});
        dialog.newTabBox()->SetValue(true);
        EXPECT_EQ(dialog.confirm(), wxID_OK);
        EXPECT_EQ(track, 4);
        EXPECT_EQ(settings.getOpenMIDIInNewTab(), 1);
    }
    // The first dialog was destroyed at the end of the block; this one is shown modally and
    // cancelled.
    ModalDialogAnswerer answerer;
    answerer.expect([](wxDialog& d) { ModalDialogAnswerer::clickButton(d, OpenMIDIDialog2::ID_CANCEL); });
    auto* dialog = new OpenMIDIDialog2(&track, file.get(), &settings, nullptr);
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    delete dialog;
    // Cancel keeps the index from the earlier accepted confirm.
    EXPECT_EQ(track, 4);
}
