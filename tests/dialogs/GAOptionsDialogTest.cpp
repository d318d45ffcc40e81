/*
 * Tests the GA options dialog: its starting values, how the elitism radio buttons enable the
 * factor box, how the factor is read from that box's text, and how Apply and Close end a modal
 * loop. Each case builds the dialog with no parent and destroys it itself. ModalDialogAnswerer
 * answers a modal loop with the handler queued for it.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>

#include "search/gui/GAOptionsDialogDlg.h"
#include "tests/support/ModalDialogAnswerer.h"

using quarvel::test::ModalDialogAnswerer;

namespace {

// Sets the radio, then sends the radio event by hand, since SetValue alone sends no event; the
// event is what the dialog reacts to.
void selectRadio(wxRadioButton* radio) {
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->ProcessWindowEvent(event);
}

} // namespace

TEST(GAOptionsDialog, StartsWithEveryRuleOnAndAbsoluteElitismOfFactorTwo) {
    auto* dialog = new GAOptionsDialogDlg(nullptr);
    EXPECT_EQ(dialog->GetTitle(), "GA Options");
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(dialog->threeFingerRuleBox()->GetValue());
    EXPECT_TRUE(dialog->aboveTwelveRuleBox()->GetValue());
    EXPECT_TRUE(dialog->adaptiveMutationBox()->GetValue());
    EXPECT_FALSE(dialog->noElitismButton()->GetValue());
    EXPECT_TRUE(dialog->absoluteElitismButton()->GetValue());
    EXPECT_FALSE(dialog->completeElitismButton()->GetValue());
    // The factor starts at "2" in a box of four rows; the last row is "10".
    EXPECT_EQ(dialog->factorBox()->GetValue(), "2");
    EXPECT_EQ(dialog->factorBox()->GetCount(), 4u);
    EXPECT_EQ(dialog->factorBox()->GetString(3), "10");
    EXPECT_TRUE(dialog->factorBox()->IsEnabled());
    // The controls carry their ids and names, so the driver can find them either way.
    EXPECT_EQ(dialog->FindWindow(1002), dialog->threeFingerRuleBox());
    EXPECT_EQ(dialog->FindWindow(1010), dialog->factorBox());
    EXPECT_EQ(dialog->FindWindow(1008)->GetName(), "radioRelativeElitism");
    dialog->Destroy();
}

TEST(GAOptionsDialog, OnlyAbsoluteElitismEnablesTheFactor) {
    auto* dialog = new GAOptionsDialogDlg(nullptr);
    selectRadio(dialog->noElitismButton());
    EXPECT_FALSE(dialog->factorBox()->IsEnabled());
    // Selecting one elitism button clears absolute, so all three belong to one radio group.
    EXPECT_FALSE(dialog->absoluteElitismButton()->GetValue()); // one group
    selectRadio(dialog->absoluteElitismButton());
    EXPECT_TRUE(dialog->factorBox()->IsEnabled());
    selectRadio(dialog->completeElitismButton());
    EXPECT_FALSE(dialog->factorBox()->IsEnabled());
    dialog->Destroy();
}

TEST(GAOptionsDialog, ApplyChangesEndsAModalLoopWithOk) {
    ModalDialogAnswerer answerer;
    // Button 1003 applies the changes; clicking it ends the modal loop with wxID_OK.
    answerer.expect([](wxDialog& d) { ModalDialogAnswerer::clickButton(d, 1003); });
    auto* dialog = new GAOptionsDialogDlg(nullptr);
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_TRUE(answerer.allAnswered());
    dialog->Destroy();
}

// elitismFactor reads the leading number of the text: leading spaces are skipped and trailing
// letters ignored. Row 3 "10" gives 10, and "  12abc" gives 12.
TEST(GAOptionsDialog, FactorIsTheLeadingNumberOfTheText) {
    auto* dialog = new GAOptionsDialogDlg(nullptr);
    EXPECT_EQ(dialog->elitismFactor(), 2);
    dialog->factorBox()->SetSelection(3);
    EXPECT_EQ(dialog->elitismFactor(), 10);
    dialog->factorBox()->SetValue("  12abc");
    EXPECT_EQ(dialog->elitismFactor(), 12);
    dialog->Destroy();
}

TEST(GAOptionsDialog, ClosingHidesTheDialogItsOwnerStillHolds) {
    auto* dialog = new GAOptionsDialogDlg(nullptr);
    dialog->Show();
    dialog->Close(true);
    wxTheApp->ProcessIdle(); // a destroyed dialog would be deleted here
    // The dialog is still a top-level window after idle time, so Close hid it rather than
    // destroying it, and its settings stay.
    EXPECT_NE(wxTopLevelWindows.Find(dialog), nullptr);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(dialog->threeFingerRuleBox()->GetValue());

    ModalDialogAnswerer answerer;
    // Closing during a modal loop ends it with wxID_CANCEL, and the dialog again outlives the
    // close.
    answerer.expect([](wxDialog& d) { d.Close(); });
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    EXPECT_NE(wxTopLevelWindows.Find(dialog), nullptr);
    dialog->Destroy();
}
