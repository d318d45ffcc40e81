/*
 * Checks the preferences dialog that edits an AppSettings object's starting-position index: the
 * item it opens on, what OK and Enter write, and that Cancel, the close box and Escape write
 * nothing. Most tests queue answers with ModalDialogAnswerer before calling ShowModal, because
 * that call blocks until an answer ends the dialog. One test builds the dialog without showing it
 * and confirms it directly.
 */
#include <gtest/gtest.h>
#include <wx/choice.h>

#include "app/AppSettings.h"
#include "app/PreferencesFrm.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/support/ModalDialogAnswerer.h"

using quarvel::test::ModalDialogAnswerer;

namespace {

// wxChoice::SetSelection sends no selection event, so the dialog only sees the new item through
// the control's state.
void choose(wxDialog& dialog, int item) {
    auto* choice = static_cast<PreferencesFrm&>(dialog).positionChoice();
    choice->SetSelection(item);
}

} // namespace

TEST(PreferencesDialog, ShowsTheStoredPositionAndOkWritesTheChoice) {
    AppSettings settings;
    settings.setInitialPositionIndex(2);
    ModalDialogAnswerer answerer;
    // Two answers for the two dialogs below, in order: the first confirms the stored item
    // unchanged, the second picks item 1.
    answerer.expect([](wxDialog& d) {
        EXPECT_EQ(static_cast<PreferencesFrm&>(d).positionChoice()->GetStringSelection(), "Middle-area");
        EXPECT_EQ(d.GetTitle(), "Preferred starting position");
        ModalDialogAnswerer::clickButton(d, 1005);
    });
    answerer.expect([](wxDialog& d) {
        choose(d, 1);
        ModalDialogAnswerer::clickButton(d, 1005);
    });
    auto* first = new PreferencesFrm(nullptr, &settings);
    EXPECT_EQ(first->ShowModal(), wxID_OK);
    delete first;
    EXPECT_EQ(settings.getInitialPositionIndex(), 2);
    auto* second = new PreferencesFrm(nullptr, &settings);
    EXPECT_EQ(second->ShowModal(), wxID_OK);
    delete second;
    EXPECT_EQ(settings.getInitialPositionIndex(), 1);
    // Index 1 corresponds to starting position 0 in AppSettings.
    EXPECT_EQ(settings.getInitialPosition(), 0);
}

TEST(PreferencesDialog, CancelAndTheCloseBoxWriteNothing) {
    AppSettings settings;
    settings.setInitialPositionIndex(2);
    ModalDialogAnswerer answerer;
    answerer.expect([](wxDialog& d) {
        choose(d, 3);
        ModalDialogAnswerer::clickButton(d, 1010);
    });
    answerer.expect([](wxDialog& d) {
        choose(d, 3);
        d.Close();
    });
    // Each pass shows a new dialog that takes the next answer, first Cancel and then the close
    // box; both pick item 3 before leaving.
    for (int k = 0; k < 2; ++k) {
        auto* dialog = new PreferencesFrm(nullptr, &settings);
        EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
        delete dialog;
        EXPECT_EQ(settings.getInitialPositionIndex(), 2);
    }
}

TEST(PreferencesDialog, AnIndexOutsideTheListSelectsNothingAndOkStoresMinusOne) {
    AppSettings settings;
    settings.setInitialPositionIndex(7);
    PreferencesFrm dialog(nullptr, &settings);
    // Index 7 lies past the list, so nothing is selected. Confirming then stores -1, and the
    // derived position still falls within 0..15.
    EXPECT_EQ(dialog.positionChoice()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(dialog.confirm(), wxID_OK);
    EXPECT_EQ(settings.getInitialPositionIndex(), -1);
    const int fret = settings.getInitialPosition();
    EXPECT_TRUE(fret >= 0 && fret <= 15);
}

TEST(PreferencesDialog, EscapeCancelsAndEnterConfirms) {
    AppSettings settings;
    settings.setInitialPositionIndex(2);
    ModalDialogAnswerer answerer;
    answerer.expect([](wxDialog& d) {
        choose(d, 3);
        quarvel::test::pressKey(d, WXK_ESCAPE);
        // If the key did not end the dialog, ending it here lets ShowModal return, so the test
        // fails on the result instead of hanging.
        if (d.IsModal()) d.EndModal(wxID_NONE); // the key did nothing
    });
    answerer.expect([](wxDialog& d) {
        choose(d, 1);
        quarvel::test::pressKey(d, WXK_RETURN);
        if (d.IsModal()) d.EndModal(wxID_NONE);
    });
    auto* first = new PreferencesFrm(nullptr, &settings);
    EXPECT_EQ(first->ShowModal(), wxID_CANCEL);
    delete first;
    EXPECT_EQ(settings.getInitialPositionIndex(), 2);
    auto* second = new PreferencesFrm(nullptr, &settings);
    EXPECT_EQ(second->ShowModal(), wxID_OK);
    delete second;
    EXPECT_EQ(settings.getInitialPositionIndex(), 1);
    EXPECT_TRUE(answerer.allAnswered());
}
