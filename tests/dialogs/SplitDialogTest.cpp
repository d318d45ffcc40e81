/*
 * Checks the split dialog, which writes the part count through the int pointer and the OK flag
 * through the bool pointer it is given. Most cases call confirm directly. The last test runs the
 * dialog modally to compare what each way of leaving writes to the count and the flag.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "dialogs/SplitTablatureFrm.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/support/ModalDialogAnswerer.h"

using namespace quarvel::test;

// No radio is selected at first, all four are shown, and the count field starts enabled and empty.
TEST(SplitDialog, OpensWithNoOptionAndAnEmptyField) {
    capturedMessages().clear();
    int parts = 0;
    bool ok = false;
    SplitTablatureFrm dialog(nullptr, &parts, &ok);
    EXPECT_EQ(dialog.GetTitle(), "Split tablature");
    for (wxRadioButton* r : {dialog.twoPartsButton(), dialog.threePartsButton(), dialog.fourPartsButton(),
                             dialog.specifyButton()}) {
        EXPECT_FALSE(r->GetValue()) << r->GetLabel();
        EXPECT_TRUE(r->IsShown());
    }
    EXPECT_TRUE(dialog.countField()->IsEnabled());
    EXPECT_EQ(dialog.countField()->GetValue(), "");
    EXPECT_EQ(dialog.FindWindow(SplitTablatureFrm::ID_SPECIFY)->GetLabel(), "Or specify:");
}

// A fixed-count radio disables the field, and specify enables it again with its text kept. Only
// the leading integer of the field is read: "12.5" gives 12, and an empty field gives 0.
TEST(SplitDialog, OkWritesTheChosenCount) {
    capturedMessages().clear();
    struct Case {
        const char* what;
        std::function<void(SplitTablatureFrm&)> act;
        int parts;
        bool fieldEnabled;
    };
    const Case cases[] = {
        {"at once", [](SplitTablatureFrm&) {}, 0, true},
        {"2", [](SplitTablatureFrm& d) { selectRadio(d.twoPartsButton()); }, 2, false},
        {"4", [](SplitTablatureFrm& d) { selectRadio(d.fourPartsButton()); }, 4, false},
        {"3 after typing 7",
         [](SplitTablatureFrm& d) {
             type(d.countField(), "7");
             selectRadio(d.threePartsButton());
         },
         3, false},
        {"specify again keeps the 7",
         [](SplitTablatureFrm& d) {
             type(d.countField(), "7");
             selectRadio(d.threePartsButton());
             selectRadio(d.specifyButton());
         },
         7, true},
        {"7 typed without an option", [](SplitTablatureFrm& d) { type(d.countField(), "7"); }, 7, true},
        {"the leading number counts", [](SplitTablatureFrm& d) { type(d.countField(), "12.5"); }, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting at -9 shows that every case writes the count.
        int parts = -9;
        bool ok = false;
        SplitTablatureFrm dialog(nullptr, &parts, &ok);
        c.act(dialog);
        EXPECT_EQ(dialog.countField()->IsEnabled(), c.fieldEnabled);
        EXPECT_EQ(dialog.confirm(), wxID_OK);
        EXPECT_EQ(parts, c.parts);
        EXPECT_TRUE(ok);
    }
}

// Cancel and Escape clear the flag and leave the count at 5. The close box leaves both untouched.
// OK and Enter write 3 from the three-parts radio and keep the flag true.
TEST(SplitDialog, CancelClearsTheOkFlagAndTheCloseBoxWritesNothing) {
    capturedMessages().clear();
    struct Case {
        const char* what;
        std::function<void(wxDialog&)> leave;
        int result;
        bool ok;
        int parts;
    };
    const Case cases[] = {
        {"Cancel", [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, SplitTablatureFrm::ID_CANCEL); },
         wxID_CANCEL, false, 5},
        {"Escape", [](wxDialog& d) { pressKey(d, WXK_ESCAPE); }, wxID_CANCEL, false, 5},
        {"close box", [](wxDialog& d) { d.Close(); }, wxID_CANCEL, true, 5},
        {"OK", [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, SplitTablatureFrm::ID_OK); }, wxID_OK, true, 3},
        {"Enter", [](wxDialog& d) { pressKey(d, WXK_RETURN); }, wxID_OK, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int parts = 5;
        bool ok = true;  // shows whether the close box touches it
        ModalDialogAnswerer answerer;
        answerer.expect([&c](wxDialog& d) {
            selectRadio(static_cast<SplitTablatureFrm&>(d).threePartsButton());
            c.leave(d);
        });
        auto dialog = std::make_unique<SplitTablatureFrm>(nullptr, &parts, &ok);
        EXPECT_EQ(dialog->ShowModal(), c.result);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(parts, c.parts);
    }
}
