/*
 * runDialog builds the transpose dialog on fresh AppSettings and queues one action that picks an
 * amount, sets the new-tab box and ends the dialog. It then runs the dialog modally and reads the
 * semitones and the stored new-tab setting. List item i stands for 12 - i semitones, so item 0 is
 * +12, 12 is "None" and 24 is -12. Only OK and Enter write the amount and the setting.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>

#include "app/AppSettings.h"
#include "dialogs/TransposeScreenFrm.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/support/ModalDialogAnswerer.h"

using quarvel::test::ModalDialogAnswerer;

namespace {

// Runs the dialog modally: picks item, sets the check box, then ends it the given way.
struct Outcome {
    // result is the ShowModal code, semitones is written by the dialog, and newTabSetting is read
    // back from the settings afterwards.
    int result = 0;
    int semitones = 0;
    int newTabSetting = 0;
};
enum class End { Ok, Cancel, Close, Escape, Enter };

// settingBefore seeds the stored setting, so a case can see whether the dialog overwrote it.
Outcome runDialog(int item, bool newTab, End end, int settingBefore = 0) {
    AppSettings settings;
    settings.setTransposeToNewTab(settingBefore);
    Outcome run;
    ModalDialogAnswerer answerer;
    answerer.expect([&](wxDialog& d) {
        auto& dialog = static_cast<TransposeScreenFrm&>(d);
        EXPECT_EQ(dialog.amountChoice()->GetSelection(), 12);   // always "None" at first
        // An item of -1 keeps the default selection 12, which is "None".
        if (item >= 0) dialog.amountChoice()->SetSelection(item);
        dialog.newTabBox()->SetValue(newTab);
        switch (end) {
        case End::Ok: ModalDialogAnswerer::clickButton(d, TransposeScreenFrm::ID_OK); break;
        case End::Cancel: ModalDialogAnswerer::clickButton(d, TransposeScreenFrm::ID_CANCEL); break;
        case End::Close: d.Close(); break;
        case End::Escape: quarvel::test::pressKey(d, WXK_ESCAPE); break;
        case End::Enter: quarvel::test::pressKey(d, WXK_RETURN); break;
        }
    });
    // The dialog writes the amount straight into run.semitones.
    auto* dialog = new TransposeScreenFrm(nullptr, &settings, &run.semitones, -1, "Transpose", wxDefaultPosition,
                                          wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX);
    run.result = dialog->ShowModal();
    delete dialog;
    // The setting is read after the dialog is deleted, so it holds only what the dialog stored.
    run.newTabSetting = settings.getTransposeToNewTab();
    EXPECT_TRUE(answerer.allAnswered());
    return run;
}

} // namespace

// The list runs from +12 at index 0 down to -12 at index 24, with "None" at 12 selected. The
// new-tab box starts checked because the setting was 1, and amountOfItem maps no selection (-1) to
// 0 semitones.
TEST(TransposeDialog, ListsTwentyFiveAmountsFromPlusTwelveToMinusTwelve) {
    AppSettings settings;
    settings.setTransposeToNewTab(1);
    auto* dialog = new TransposeScreenFrm(nullptr, &settings, nullptr);
    EXPECT_EQ(dialog->GetTitle(), "Transpose");
    wxChoice* choice = dialog->amountChoice();
    ASSERT_EQ(choice->GetCount(), 25u);
    EXPECT_EQ(choice->GetString(0), "+12");
    EXPECT_EQ(choice->GetString(11), "+1");
    EXPECT_EQ(choice->GetString(12), "None");
    EXPECT_EQ(choice->GetString(13), "-1");
    EXPECT_EQ(choice->GetString(24), "-12");
    EXPECT_EQ(choice->GetSelection(), 12);
    EXPECT_TRUE(dialog->newTabBox()->GetValue());   // from the setting
    EXPECT_EQ(dialog->FindWindow(1002)->GetLabel(), "Transpose score");
    EXPECT_EQ(dialog->FindWindow(1003)->GetLabel(), "Amount of semitones:");
    EXPECT_EQ(dialog->FindWindow(1004)->GetLabel(), "Open in new tab");
    EXPECT_EQ(dialog->FindWindow(1006)->GetLabel(), "OK");
    EXPECT_EQ(dialog->FindWindow(1010)->GetLabel(), "Cancel");
    EXPECT_EQ(TransposeScreenFrm::amountOfItem(-1), 0);   // no selection
    dialog->Destroy();
}

TEST(TransposeDialog, OkWritesTheAmountAndTheSettingCancelWritesNothing) {
    struct Case {
        int item;
        bool newTab;
        End end;
        int result, semitones, setting;
    };
    // Item 0 gives 12 and item 11 gives 1, following 12 - i. The three ways of leaving without OK
    // write neither the amount nor the setting.
    const Case cases[] = {
        {-1, false, End::Ok, wxID_OK, 0, 0},       // confirmed at once: "None"
        {0, false, End::Ok, wxID_OK, 12, 0},
        {11, false, End::Enter, wxID_OK, 1, 0},
        {13, false, End::Ok, wxID_OK, -1, 0},
        {24, false, End::Ok, wxID_OK, -12, 0},
        {12, true, End::Ok, wxID_OK, 0, 1},        // the new-tab choice is stored even for "None"
        {7, true, End::Cancel, wxID_CANCEL, 0, 0}, // "+5" then Cancel: nothing written
        {7, true, End::Close, wxID_CANCEL, 0, 0},
        {7, true, End::Escape, wxID_CANCEL, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const Outcome run = runDialog(c.item, c.newTab, c.end);
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(run.semitones, c.semitones);
        EXPECT_EQ(run.newTabSetting, c.setting);
    }
    // Cancel keeps a setting that was on, OK with the box cleared turns it off.
    EXPECT_EQ(runDialog(3, false, End::Cancel, 1).newTabSetting, 1);
    EXPECT_EQ(runDialog(3, false, End::Ok, 1).newTabSetting, 0);
}
