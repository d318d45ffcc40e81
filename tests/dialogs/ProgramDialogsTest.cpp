// The out-of-range, unsaved-tablatures, About, General Info, score properties, Power Tab
// warning and welcome dialogs: what they show, what each way of closing them writes, and
// their keys.
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/uiaction.h>

#include "app/AppSettings.h"
#include "app/ProductPage.h"
#include "dialogs/AboutDlgDlg.h"
#include "dialogs/GeneralInfoDlg.h"
#include "dialogs/ImpossibleSettingsFrm.h"
#include "dialogs/LyricsScreenFrm.h"
#include "dialogs/PTBWarningDlg.h"
#include "dialogs/Project3Frm.h"
#include "dialogs/ScoreOptionsFrm.h"
#include "dialogs/WelcomeFullDlg.h"
#include "dialogs/userSavePromptFrm.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/ModalDialogAnswerer.h"

using quarvel::test::capturedMessages;
using quarvel::test::ModalDialogAnswerer;
using quarvel::test::pressKey;

namespace {

// Sets a check box or radio button and sends the event a click would.
void click(wxCheckBox* box, bool value) {
    // SetValue alone sends no event, so the click event is built by hand. SetInt carries the new
    // state that the handler reads.
    box->SetValue(value);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetInt(value);
    event.SetEventObject(box);
    // ProcessWindowEvent runs the box's own handlers, and as a command event it then rises to the
    // dialog's handlers.
    box->ProcessWindowEvent(event);
}
void click(wxRadioButton* button) {
    // The button is selected before the event is sent, so a handler that reads the control sees it
    // chosen. The event's int is 1 for a selected button.
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetInt(1);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// Shows a dialog modally, answers it with action and returns the modal result.
template <typename Dialog>
int runModal(Dialog* dialog, ModalDialogAnswerer::Action action) {
    // The answer must be queued before ShowModal, because that call does not return until
    // something ends the modal loop.
    ModalDialogAnswerer answerer;
    answerer.expect(std::move(action));
    const int result = dialog->ShowModal();
    // Checks that every queued answer was used.
    EXPECT_TRUE(answerer.allAnswered());
    // The dialog is deleted here, so callers must not touch it after this returns; only the result
    // survives.
    delete dialog;
    return result;
}

} // namespace

// ----------------------------------------------------------------------------------------
// Out-of-range notes

TEST(OutOfRangeDialog, OpensFromTheSettingsAndOkWritesThem) {
    // Each row gives a stored mode and threshold, what the controls should show, and what OK
    // writes back. Row 4 stores mode 2, which opens with allow selected, so OK writes 0. Row 5
    // stores 35 in convert mode, yet No limit shows ticked and OK writes 16384.
    const struct {
        int convert, threshold;
        bool convertSelected, noLimit, noLimitEnabled;
        const char* field;
        bool fieldEnabled;
        int writtenConvert, writtenThreshold;
    } cases[] = {
        {1, 20, true, true, false, "", false, 1, 16384},          // the defaults
        {0, 20, false, false, true, "20", true, 0, 20},           // allow, with a maximum
        {0, 16384, false, true, true, "", false, 0, 16384},       // allow, no limit
        {2, 20, false, false, true, "20", true, 0, 20},           // a stored 2 opens in allow mode
        {1, 35, true, true, false, "", false, 1, 16384},          // convert keeps "No limit" ticked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.convert << ", " << c.threshold);
        // A fresh AppSettings for each row, so no row sees another's writes.
        AppSettings settings;
        settings.setConvertImpossibleNotes(c.convert);
        settings.setImpossibleThreshold(c.threshold);
        // Built but never shown; confirm() runs the OK path directly.
        ImpossibleSettingsFrm dialog(nullptr, &settings);
        EXPECT_EQ(dialog.GetTitle(), "Out-of-range notes");
        EXPECT_EQ(dialog.convertButton()->GetValue(), c.convertSelected);
        EXPECT_EQ(dialog.allowButton()->GetValue(), !c.convertSelected);
        EXPECT_EQ(dialog.noLimitBox()->GetValue(), c.noLimit);
        EXPECT_EQ(dialog.noLimitBox()->IsEnabled(), c.noLimitEnabled);
        EXPECT_EQ(dialog.maximumField()->GetValue(), c.field);
        EXPECT_EQ(dialog.maximumField()->IsEnabled(), c.fieldEnabled);
        EXPECT_EQ(dialog.confirm(), wxID_OK);
        EXPECT_EQ(settings.getConvertImpossibleNotes(), c.writtenConvert);
        EXPECT_EQ(settings.getImpossibleThreshold(), c.writtenThreshold);
    }
}

TEST(OutOfRangeDialog, EditsWriteWhatTheControlsShow) {
    // One settings object across the three blocks, so each dialog opens on what the previous
    // block's OK wrote.
    AppSettings settings;
    settings.setConvertImpossibleNotes(0);
    settings.setImpossibleThreshold(16384);
    {
        // Allow mode, "No limit" cleared and the field left empty: 0.
        ImpossibleSettingsFrm dialog(nullptr, &settings);
        // The helper sends the click event, and that event is what enables the field. The field is
        // left empty, so 0 is written.
        click(dialog.noLimitBox(), false);
        EXPECT_TRUE(dialog.maximumField()->IsEnabled());
        EXPECT_EQ(dialog.confirm(), wxID_OK);
        EXPECT_EQ(settings.getImpossibleThreshold(), 0);
    }
    {
        // 35 typed, then convert mode: both controls disabled, the number still written.
        ImpossibleSettingsFrm dialog(nullptr, &settings);
        // ChangeValue sends no text event, yet the value is still read when confirming.
        dialog.maximumField()->ChangeValue("35");
        click(dialog.convertButton());
        EXPECT_FALSE(dialog.noLimitBox()->IsEnabled());
        EXPECT_FALSE(dialog.maximumField()->IsEnabled());
        EXPECT_EQ(dialog.confirm(), wxID_OK);
        EXPECT_EQ(settings.getConvertImpossibleNotes(), 1);
        // Convert mode still writes the number typed before the switch.
        EXPECT_EQ(settings.getImpossibleThreshold(), 35);
    }
    {
        // Back to allow mode: "No limit" enabled again, the field with it while cleared;
        // the leading number counts.
        ImpossibleSettingsFrm dialog(nullptr, &settings);
        // The dialog opens in convert mode, left there by the previous block.
        EXPECT_TRUE(dialog.convertButton()->GetValue());
        click(dialog.allowButton());
        EXPECT_TRUE(dialog.noLimitBox()->IsEnabled());
        click(dialog.noLimitBox(), false);
        // Only the leading digits count, so 12abc is written as 12.
        dialog.maximumField()->ChangeValue("12abc");
        EXPECT_EQ(dialog.confirm(), wxID_OK);
        EXPECT_EQ(settings.getConvertImpossibleNotes(), 0);
        EXPECT_EQ(settings.getImpossibleThreshold(), 12);
    }
}

TEST(OutOfRangeDialog, ANegativeMaximumIsRefusedAndTheDialogStaysOpen) {
    AppSettings settings;
    settings.setConvertImpossibleNotes(0);
    settings.setImpossibleThreshold(20);
    // Cleared so that the count below holds only this dialog's messages.
    capturedMessages().clear();
    const int result = runModal(new ImpossibleSettingsFrm(nullptr, &settings), [](wxDialog& d) {
        auto& dialog = static_cast<ImpossibleSettingsFrm&>(d);
        dialog.maximumField()->ChangeValue("-5");
        ModalDialogAnswerer::clickButton(d, ImpossibleSettingsFrm::ID_OK);
        // The refused OK must leave the modal loop running, so the second click can still confirm.
        EXPECT_TRUE(d.IsModal()) << "the dialog closed on a negative maximum";
        dialog.maximumField()->ChangeValue("7");
        ModalDialogAnswerer::clickButton(d, ImpossibleSettingsFrm::ID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    // Exactly one message, the refusal of -5; the OK with 7 adds none.
    ASSERT_EQ(capturedMessages().texts().size(), 1u);
    EXPECT_EQ(capturedMessages().texts()[0], "The maximum number of out-of-range notes cannot be negative.");
    EXPECT_EQ(settings.getImpossibleThreshold(), 7);
}

TEST(OutOfRangeDialog, CancelTheCloseBoxAndEscapeWriteNothingEnterConfirms) {
    // Each way runs after edits that would write allow mode and 3 if the dialog were confirmed.
    const std::vector<std::pair<const char*, ModalDialogAnswerer::Action>> ways = {
        {"Cancel", [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, ImpossibleSettingsFrm::ID_CANCEL); }},
        {"close box", [](wxDialog& d) { d.Close(); }},
        {"Escape", [](wxDialog& d) { pressKey(d, WXK_ESCAPE); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        // Default settings: convert mode 1 and threshold 20, as the first row of the opening test
        // also shows.
        AppSettings settings;
        const int result = runModal(new ImpossibleSettingsFrm(nullptr, &settings), [&way](wxDialog& d) {
            click(static_cast<ImpossibleSettingsFrm&>(d).allowButton());
            click(static_cast<ImpossibleSettingsFrm&>(d).noLimitBox(), false);
            static_cast<ImpossibleSettingsFrm&>(d).maximumField()->ChangeValue("3");
            way.second(d);
        });
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(settings.getConvertImpossibleNotes(), 1);
        EXPECT_EQ(settings.getImpossibleThreshold(), 20);
    }
    AppSettings settings;
    const int result = runModal(new ImpossibleSettingsFrm(nullptr, &settings), [](wxDialog& d) {
        click(static_cast<ImpossibleSettingsFrm&>(d).allowButton());
        // Enter is pressed while the radio button has the focus, not the number field, and it
        // still confirms.
        static_cast<ImpossibleSettingsFrm&>(d).allowButton()->SetFocus();
        pressKey(d, WXK_RETURN);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(settings.getConvertImpossibleNotes(), 0);
    // Allow mode with No limit still ticked from the defaults writes 16384.
    EXPECT_EQ(settings.getImpossibleThreshold(), 16384);
}

// Keys pressed on the keyboard (through the X server), not events made up by the test:
// Escape cancels; Enter in the number field confirms.
TEST(OutOfRangeDialog, RealKeysEscapeCancelsEnterConfirms) {
    // Escape leaves the stored 20 alone; Enter writes the 9 typed into the field.
    const struct {
        int key;
        int result;
        int threshold;
    } cases[] = {{WXK_ESCAPE, wxID_CANCEL, 20}, {WXK_RETURN, wxID_OK, 9}};
    for (const auto& c : cases) {
        AppSettings settings;
        // Allow mode with a stored threshold of 20 keeps the number field enabled, so it can take
        // the focus.
        settings.setConvertImpossibleNotes(0);
        const int result = runModal(new ImpossibleSettingsFrm(nullptr, &settings), [&c](wxDialog& d) {
            auto& dialog = static_cast<ImpossibleSettingsFrm&>(d);
            dialog.maximumField()->ChangeValue("9");
            // Simulated key presses reach whichever window holds the input focus, so the dialog is
            // raised and the field focused first.
            dialog.Raise();
            dialog.maximumField()->SetFocus();
            wxUIActionSimulator keyboard;
            // Waits until the focus has actually arrived before sending the key, because focus may
            // settle only after pending events run.
            ModalDialogAnswerer::yieldUntil([&] { return wxWindow::FindFocus() == dialog.maximumField(); });
            keyboard.Char(c.key);
            // Then waits for the key to end the modal loop.
            ModalDialogAnswerer::yieldUntil([&] { return !d.IsModal(); });
            if (d.IsModal()) {
                ADD_FAILURE() << "the key did not close the dialog";
                // Ending the loop here lets ShowModal return, so a key that did nothing fails this
                // case instead of hanging the run.
                d.EndModal(wxID_ABORT);
            }
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(settings.getImpossibleThreshold(), c.threshold);
    }
}

// ----------------------------------------------------------------------------------------
// Unsaved tablatures

TEST(UnsavedPrompt, ListsEveryNameAsGivenOneLineEach) {
    const std::vector<std::vector<wxString>> lists = {
        {"Piano"},
        {"Bass", "Bass"},            // equal names: two equal lines
        {"", "Lead"},                // an empty name: "- "
        {"Rock & Roll"},             // an ampersand is shown, not taken as a mnemonic
    };
    for (const auto& names : lists) {
        // A null flag pointer is passed: these dialogs are only built and inspected, never closed
        // by a button. A few names are shown as separate lines, so nameList() is null.
        userSavePromptFrm dialog(nullptr, static_cast<int>(names.size()), names.data(), nullptr);
        EXPECT_EQ(dialog.GetTitle(), "Unsaved tablatures");
        EXPECT_EQ(dialog.nameList(), nullptr);
        const wxArrayString lines = dialog.shownLines();
        ASSERT_EQ(lines.size(), names.size());
        // Each line is the name unchanged, with "- " in front.
        for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(lines[i], "- " + names[i]);
        if (names[0] == "Rock & Roll") {
            // GetLabelText strips mnemonic markers, so getting the ampersand back means it is
            // shown as a plain character.
            auto* line = dynamic_cast<wxStaticText*>(dialog.FindWindow(userSavePromptFrm::ID_NAME));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->GetLabelText(), "- Rock & Roll");
        }
        // The lines stand one below the other, above the buttons.
        std::vector<int> ys;
        // Collects the y position of every name line on the inner panel, in child order.
        for (const wxWindow* child : dialog.FindWindow(userSavePromptFrm::ID_PANEL)->GetChildren())
            if (child->GetId() == userSavePromptFrm::ID_NAME) ys.push_back(child->GetPosition().y);
        // Strictly increasing y, so each line sits below the one before it.
        for (size_t i = 1; i < ys.size(); ++i) EXPECT_GT(ys[i], ys[i - 1]);
        // The OK button sits below the last name line.
        EXPECT_GT(dialog.FindWindow(userSavePromptFrm::ID_OK)->GetPosition().y, ys.back());
    }
    // A name with line breaks takes one line, as a line and in the list of many.
    std::vector<wxString> names(300, "Lead\nGuitar\r\nPart");
    // Both \n and the two-character \r\n become a single space each, so "Lead\nGuitar\r\nPart"
    // shows as "Lead Guitar Part".
    userSavePromptFrm one(nullptr, 1, names.data(), nullptr);
    EXPECT_EQ(one.shownLines()[0], "- Lead Guitar Part");
    // 300 names switch the dialog to its list form, which joins the lines in the same way.
    userSavePromptFrm many(nullptr, 300, names.data(), nullptr);
    ASSERT_NE(many.nameList(), nullptr);
    EXPECT_EQ(many.shownLines()[299], "- Lead Guitar Part");
}

TEST(UnsavedPrompt, ManyNamesAllListedAndTheButtonsStayOnTheScreen) {
    std::vector<wxString> names;
    for (int i = 0; i < 300; ++i) names.push_back(wxString::Format("Track %d", i + 1));
    userSavePromptFrm dialog(nullptr, 300, names.data(), nullptr);
    ASSERT_NE(dialog.nameList(), nullptr);
    const wxArrayString lines = dialog.shownLines();
    ASSERT_EQ(lines.size(), 300u);
    EXPECT_EQ(lines[0], "- Track 1");
    EXPECT_EQ(lines[299], "- Track 300");
    // Client area of the first display, which leaves out areas such as task bars.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_LE(dialog.GetSize().y, screen.height);
    const wxRect ok = dialog.FindWindow(userSavePromptFrm::ID_OK)->GetRect();
    // The dialog fits within the screen height and the OK button lies inside its client area, so
    // the buttons stay reachable even with 300 names.
    EXPECT_LE(ok.GetBottom(), dialog.GetClientSize().y);
}

TEST(UnsavedPrompt, OkQuitsCancelAndTheCloseBoxKeepTheProgram) {
    const wxString names[] = {"Lead", "Bass"};
    const struct {
        const char* way;
        ModalDialogAnswerer::Action action;
        int result;
        bool quit;
    } cases[] = {
        {"OK", [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, userSavePromptFrm::ID_OK); }, wxID_OK, true},
        {"Cancel", [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, userSavePromptFrm::ID_CANCEL); }, wxID_CANCEL, false},
        {"Escape", [](wxDialog& d) { pressKey(d, WXK_ESCAPE); }, wxID_CANCEL, false},
        {"close box", [](wxDialog& d) { d.Close(); }, wxID_CANCEL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Starts false, so only OK can be seen writing; the lines after the loop check a flag
        // preset to true.
        bool quit = false;
        auto* dialog = new userSavePromptFrm(nullptr, 2, names, &quit);
        EXPECT_EQ(runModal(dialog, c.action), c.result);
        EXPECT_EQ(quit, c.quit);
    }
    // Cancel also clears a flag the caller left set; the close box leaves it.
    bool quit = true;
    // Cancel writes false over the caller's true.
    EXPECT_EQ(runModal(new userSavePromptFrm(nullptr, 2, names, &quit),
                       [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, userSavePromptFrm::ID_CANCEL); }),
              wxID_CANCEL);
    EXPECT_FALSE(quit);
    quit = true;
    // The close box writes nothing and leaves true in place.
    EXPECT_EQ(runModal(new userSavePromptFrm(nullptr, 2, names, &quit), [](wxDialog& d) { d.Close(); }), wxID_CANCEL);
    EXPECT_TRUE(quit);
}

// ----------------------------------------------------------------------------------------
// About and General Info

TEST(InfoBoxes, AboutShowsTheVersionAndCloses) {
    {
        // Built without being shown, so its labels can be read by id.
        AboutDlgDlg about(nullptr);
        EXPECT_EQ(about.GetTitle(), "About Quarvel");
        EXPECT_EQ(about.FindWindow(AboutDlgDlg::ID_VERSION_CAPTION)->GetLabel(), "Version:");
        EXPECT_EQ(about.FindWindow(AboutDlgDlg::ID_VERSION)->GetLabel(), "v. 1.0, build April 2014");
        EXPECT_EQ(about.FindWindow(AboutDlgDlg::ID_OK)->GetLabel(), "Ok");
    }
    EXPECT_EQ(runModal(new AboutDlgDlg(nullptr), [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, AboutDlgDlg::ID_OK); }),
              wxID_OK);
    // The close box and Escape both end the dialog with wxID_CANCEL.
    EXPECT_EQ(runModal(new AboutDlgDlg(nullptr), [](wxDialog& d) { d.Close(); }), wxID_CANCEL);
    EXPECT_EQ(runModal(new AboutDlgDlg(nullptr), [](wxDialog& d) { pressKey(d, WXK_ESCAPE); }), wxID_CANCEL);
}

TEST(InfoBoxes, GeneralInfoHoldsItsParagraphReadOnly) {
    GeneralInfoDlg info(nullptr);
    EXPECT_EQ(info.GetTitle(), "General Info");
    // The text control is disabled, so the paragraph cannot be edited.
    EXPECT_FALSE(info.textView()->IsEnabled());
    // The paragraph is compared exactly as stored, spacing included.
    EXPECT_EQ(info.textView()->GetValue(),
              "This is a program demonstrating the genetic algorithm implemented to solve the tablature problem. "
              "It also contains a full MIDI parsing algorithm and many more features.Please use with "
              "consideration as this is not a final product in the proper sense of the term. There is still much "
              "to be done and is currently in active development.The parameters of the genetic algorithm can be "
              "set in the Options menu.");
    EXPECT_EQ(runModal(new GeneralInfoDlg(nullptr), [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, GeneralInfoDlg::ID_OK); }),
              wxID_OK);
    EXPECT_EQ(runModal(new GeneralInfoDlg(nullptr), [](wxDialog& d) { pressKey(d, WXK_ESCAPE); }), wxID_CANCEL);
}

// ----------------------------------------------------------------------------------------
// Score properties

TEST(ScorePropertiesDialog, ShowsTheTabsTextsAndOkWritesBothFieldsAsTheyStand) {
    // Preset to "unchanged", so a case that writes nothing can be told apart from one that writes
    // empty text.
    wxString titleOut = "unchanged", trackOut = "unchanged";
    {
        // Built unshown to see which fields accept edits: the title and track name can be edited,
        // the instrument and tuning cannot.
        ScoreOptionsFrm dialog(nullptr, "Song", "Lead", "Bass (4 strings)", "Standard tuning - EADG", "la la",
                               &titleOut, &trackOut);
        EXPECT_EQ(dialog.GetTitle(), "Score properties");
        EXPECT_EQ(dialog.titleField()->GetValue(), "Song");
        EXPECT_EQ(dialog.trackNameField()->GetValue(), "Lead");
        EXPECT_EQ(dialog.instrumentField()->GetValue(), "Bass (4 strings)");
        EXPECT_EQ(dialog.tuningField()->GetValue(), "Standard tuning - EADG");
        EXPECT_TRUE(dialog.titleField()->IsEnabled());
        EXPECT_FALSE(dialog.instrumentField()->IsEnabled());
        EXPECT_FALSE(dialog.tuningField()->IsEnabled());
        EXPECT_EQ(dialog.FindWindow(ScoreOptionsFrm::ID_VIEW_LYRICS)->GetLabel(), "View lyrics...");
    }
    const struct {
        const char* way;
        ModalDialogAnswerer::Action action;
        int result;
        const char* title;
        const char* track;
    } cases[] = {
        {"OK unchanged", [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_OK); }, wxID_OK,
         "Song", "Lead"},
        {"OK with both emptied",
         [](wxDialog& d) {
             // Emptied fields are written as empty text, not replaced by the texts the dialog was
             // opened with.
             static_cast<ScoreOptionsFrm&>(d).titleField()->ChangeValue("");
             static_cast<ScoreOptionsFrm&>(d).trackNameField()->ChangeValue("");
             ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_OK);
         },
         wxID_OK, "", ""},
        {"Enter in the title field",
         [](wxDialog& d) {
             static_cast<ScoreOptionsFrm&>(d).titleField()->ChangeValue("New title");
             // Enter with the title field focused confirms and writes the edited title.
             static_cast<ScoreOptionsFrm&>(d).titleField()->SetFocus();
             pressKey(d, WXK_RETURN);
         },
         wxID_OK, "New title", "Lead"},
        {"Cancel after editing",
         [](wxDialog& d) {
             // Cancel after an edit leaves both outputs at their presets.
             static_cast<ScoreOptionsFrm&>(d).titleField()->ChangeValue("Edited");
             ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_CANCEL);
         },
         wxID_CANCEL, "unchanged", "unchanged"},
        {"Escape", [](wxDialog& d) { pressKey(d, WXK_ESCAPE); }, wxID_CANCEL, "unchanged", "unchanged"},
        {"close box", [](wxDialog& d) { d.Close(); }, wxID_CANCEL, "unchanged", "unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // Reset for each case, so an earlier write cannot hide a missing one.
        titleOut = trackOut = "unchanged";
        auto* dialog = new ScoreOptionsFrm(nullptr, "Song", "Lead", "Guitar (6 strings)", "Standard tuning - EADGBE", "",
                                           &titleOut, &trackOut);
        EXPECT_EQ(runModal(dialog, c.action), c.result);
        EXPECT_EQ(titleOut, c.title);
        EXPECT_EQ(trackOut, c.track);
    }
}

// Names with line breaks show on one line in the fields; OK gives a name back as it was stored
// unless the user edited it.
TEST(ScorePropertiesDialog, NamesWithLineBreaksShowOnOneLineAndComeBackUnchangedUnlessEdited) {
    // Line breaks, tabs and \v each show as one space: "Lead\r\nGuitar\tPart" becomes "Lead Guitar
    // Part" and "Standard\vtuning" becomes "Standard tuning".
    const wxString title = "Morning\nSong", track = "Lead\r\nGuitar\tPart";
    wxString titleOut, trackOut;
    const wxString instrument = "Guitar\n(6 strings)", tuning = "Standard\vtuning";
    // Captures by reference, so every dialog it opens writes into the same titleOut and trackOut.
    auto open = [&] { return new ScoreOptionsFrm(nullptr, title, track, instrument, tuning, "", &titleOut, &trackOut); };
    {
        ScoreOptionsFrm dialog(nullptr, title, track, instrument, tuning, "", &titleOut, &trackOut);
        EXPECT_EQ(dialog.titleField()->GetValue(), "Morning Song");
        EXPECT_EQ(dialog.trackNameField()->GetValue(), "Lead Guitar Part");
        EXPECT_EQ(dialog.instrumentField()->GetValue(), "Guitar (6 strings)");
        EXPECT_EQ(dialog.tuningField()->GetValue(), "Standard tuning");
    }
    EXPECT_EQ(runModal(open(), [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_OK); }), wxID_OK);
    // Unedited, OK gives back the stored text with its breaks, not the one-line form shown in the
    // field.
    EXPECT_EQ(titleOut, title);
    EXPECT_EQ(trackOut, track);
    EXPECT_EQ(runModal(open(),
                       [](wxDialog& d) {
                           static_cast<ScoreOptionsFrm&>(d).trackNameField()->ChangeValue("Lead Guitar Part 2");
                           ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_OK);
                       }),
              wxID_OK);
    // Editing one field changes only that output; the title still comes back with its line break.
    EXPECT_EQ(titleOut, title);
    EXPECT_EQ(trackOut, "Lead Guitar Part 2");
}

TEST(ScorePropertiesDialog, ViewLyricsShowsTheTextsItWasOpenedWithNotTheEdits) {
    // Runs once with two-line lyrics and once with none.
    for (const wxString& lyrics : {wxString("first line\r\nsecond line"), wxString()}) {
        wxString titleOut, trackOut;
        wxString seenName, seenLyrics;
        ModalDialogAnswerer answerer;
        // First answer, for the score dialog: edit the title, open the viewer, then cancel.
        answerer.expect([](wxDialog& d) {
            static_cast<ScoreOptionsFrm&>(d).titleField()->ChangeValue("Edited title");
            // The viewer is shown modally from inside this click, so the second answer handles it
            // before the click returns.
            ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_VIEW_LYRICS);
            EXPECT_TRUE(d.IsModal()); // the dialog stays open
            ModalDialogAnswerer::clickButton(d, ScoreOptionsFrm::ID_CANCEL);
        });
        // Second answer, for the viewer: records what it shows and closes it with its own OK.
        answerer.expect([&](wxDialog& d) {
            auto* viewer = dynamic_cast<LyricsScreenFrm*>(&d);
            ASSERT_NE(viewer, nullptr);
            seenName = viewer->nameLabel()->GetLabelText();
            seenLyrics = viewer->lyricsField()->GetValue();
            ModalDialogAnswerer::clickButton(d, LyricsScreenFrm::ID_OK);
        });
        auto* dialog = new ScoreOptionsFrm(nullptr, "Song", "Lead", "Guitar (6 strings)", "Standard tuning - EADGBE",
                                           lyrics, &titleOut, &trackOut);
        EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
        delete dialog;
        EXPECT_TRUE(answerer.allAnswered());
        // The viewer's name comes from the title the dialog was opened with, not from the edited
        // field.
        EXPECT_TRUE(seenName.Contains("Song")) << seenName;
        EXPECT_FALSE(seenName.Contains("Edited")) << seenName;
        // With no lyrics the viewer shows a fixed placeholder text.
        if (lyrics.empty())
            EXPECT_EQ(seenLyrics, "No lyrics for current track");
        else
            EXPECT_TRUE(seenLyrics.Contains("second line"));
        // Cancel ended the score dialog, so no title was written.
        EXPECT_TRUE(titleOut.empty());
    }
}

// ----------------------------------------------------------------------------------------
// Power Tab warning and welcome screen: a "don't show again" box written only on the button.

TEST(NoticeDialogs, TheButtonWritesTheBoxTheCloseBoxAndEscapeWriteNothing) {
    // The two notice dialogs differ only in constructor, button id, box id and title, so the same
    // checks run over both.
    struct Kind {
        const char* name;
        std::function<wxDialog*(bool*)> make;
        int button;
        int box;
        const char* title;
    };
    const Kind kinds[] = {
        {"Power Tab warning", [](bool* f) { return new PTBWarningDlg(nullptr, f); }, PTBWarningDlg::ID_OK,
         PTBWarningDlg::ID_DONT_SHOW, "Save PowerTab file"},
        {"welcome", [](bool* f) { return new WelcomeFullDlg(nullptr, f); }, WelcomeFullDlg::ID_GREAT,
         WelcomeFullDlg::ID_DONT_SHOW, "Welcome to Quarvel v1.0"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        for (bool ticked : {false, true}) {
            // Preset to the opposite of what the box will hold, so the test can see whether the
            // button wrote it.
            bool flag = !ticked;
            wxDialog* dialog = kind.make(&flag);
            EXPECT_EQ(dialog->GetTitle(), kind.title);
            // The box opens cleared whatever the flag holds, including when the flag is true.
            EXPECT_FALSE(static_cast<wxCheckBox*>(dialog->FindWindow(kind.box))->GetValue()); // starts cleared
            EXPECT_EQ(runModal(dialog,
                               [&](wxDialog& d) {
                                   // SetValue sends no event, so the flag must come from reading
                                   // the box when the button is pressed.
                                   static_cast<wxCheckBox*>(d.FindWindow(kind.box))->SetValue(ticked);
                                   ModalDialogAnswerer::clickButton(d, kind.button);
                               }),
                      wxID_OK);
            EXPECT_EQ(flag, ticked);
        }
        // In this loop 0 stands for the close box and WXK_ESCAPE for the key.
        for (int key : {0, static_cast<int>(WXK_ESCAPE)}) {
            bool flag = false;
            EXPECT_EQ(runModal(kind.make(&flag),
                               [&](wxDialog& d) {
                                   // The box is ticked, yet leaving without the button must leave
                                   // the flag false.
                                   static_cast<wxCheckBox*>(d.FindWindow(kind.box))->SetValue(true);
                                   if (key)
                                       pressKey(d, key);
                                   else
                                       d.Close();
                               }),
                      wxID_CANCEL);
            EXPECT_FALSE(flag);
        }
    }
}

TEST(NoticeDialogs, TheWarningAndWelcomeTextsStandAsWritten) {
    bool flag = false;
    PTBWarningDlg warning(nullptr, &flag);
    // Labels are compared exactly as stored, including the double space and the trailing space.
    EXPECT_EQ(warning.FindWindow(PTBWarningDlg::ID_LINE1)->GetLabel(),
              "Unfortunately, the newer version of PowerTab Editor no  longer");
    EXPECT_EQ(warning.FindWindow(PTBWarningDlg::ID_LINE2)->GetLabel(), "supports this version of the .ptb file. ");
    EXPECT_EQ(warning.FindWindow(PTBWarningDlg::ID_LINE4)->GetLabel(), "Tux Guitar, and many more.");
    EXPECT_EQ(warning.FindWindow(PTBWarningDlg::ID_DONT_SHOW)->GetLabel(), "Don't show this message again");

    WelcomeFullDlg welcome(nullptr, &flag);
    // The heading is checked for its text, bold weight and point size 9.
    auto* heading = static_cast<wxStaticText*>(welcome.FindWindow(WelcomeFullDlg::ID_HEADING));
    EXPECT_EQ(heading->GetLabel(), "Welcome to Quarvel v1.0!");
    EXPECT_EQ(heading->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(heading->GetFont().GetPointSize(), 9);
    EXPECT_EQ(static_cast<wxStaticText*>(welcome.FindWindow(WelcomeFullDlg::ID_ADDRESS))->GetLabelText(),
              "For any further information visit " + quarvel::productPageUrl() + ".");
    EXPECT_TRUE(quarvel::productPageUrl().StartsWith("file://"));
    EXPECT_TRUE(quarvel::productPageUrl().EndsWith("/quarvel.html"));
}

// ----------------------------------------------------------------------------------------
// The panel that nothing in the program creates.

TEST(Project3Panel, BuildsItsBoxAndButtonOnAnInnerPanel) {
    // A frame hosts a notebook, and the notebook is the panel's parent.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "host");
    auto* book = new wxNotebook(frame, wxID_ANY);
    auto* panel = new Project3Frm(book);
    EXPECT_TRUE(panel->HasFlag(wxSUNKEN_BORDER));
    EXPECT_EQ(panel->GetName(), "panel");
    // FindWindow searches all descendants, so the group, button and inner panel are all found from
    // the outer panel; the button's parent is the inner panel.
    wxWindow* inner = panel->FindWindow(Project3Frm::ID_INNER_PANEL);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(panel->FindWindow(Project3Frm::ID_GROUP)->GetLabel(), "WxStaticBox1");
    EXPECT_EQ(panel->FindWindow(Project3Frm::ID_BUTTON)->GetLabel(), "WxButton1");
    EXPECT_EQ(panel->FindWindow(Project3Frm::ID_BUTTON)->GetParent(), inner);
    // The panel is at least 270 pixels wide.
    EXPECT_GE(panel->GetSize().x, 270);
    // Destroying the frame also takes down the notebook and the panel, which are its children.
    frame->Destroy();
}
