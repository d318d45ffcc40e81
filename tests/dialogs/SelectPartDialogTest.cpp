/*
 * Drives the select-part dialog and the two sub-dialogs it opens, the range dialog and the split
 * dialog, through ModalDialogAnswerer. The answerer answers each modal sub-dialog with the next
 * queued action, in order. SelectPartCaller holds the caller's variables preset to sentinel
 * values, so each test can see which ones the dialog wrote. Most cases act on the dialog, call
 * confirm, then compare the result code, the written variables, the two radio labels and the
 * messages shown. The last test runs the dialog modally to check which ways of leaving it write
 * the mode.
 */
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "dialogs/PartSelectionFrm.h"
#include "dialogs/SelectPartFrm.h"
#include "dialogs/SplitTablatureFrm.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/support/ModalDialogAnswerer.h"

using namespace quarvel::test;

namespace {

// The caller's variables, preset to values the dialog would never write.
struct SelectPartCaller {
    // Building the dialog overwrites start and numParts with -1. Mode keeps -9 until a valid
    // confirm writes it, and end keeps 88 unless a part is isolated.
    int mode = -9;
    bool byPercentage = false;
    int start = 77;
    int end = 88;
    bool toNewTab = false;
    int numParts = 99;

    // The dialog writes its results into these fields. numNotes is the track size that bounds the
    // split count: with 100 notes, 100 parts pass and 101 are refused.
    std::unique_ptr<SelectPartFrm> make(int numNotes) {
        return std::make_unique<SelectPartFrm>(nullptr, mode, byPercentage, start, end, toNewTab, numNotes, numParts);
    }
};

void click(wxDialog& dialog, int id) { ModalDialogAnswerer::clickButton(dialog, id); }

// Answers the isolate-range dialog: by percent from..to, or by note numbers.
ModalDialogAnswerer::Action isolate(bool percent, const char* from, const char* to) {
    // Percent needs no radio click: the "a part in percent" case ends with byPercentage true
    // without one. Only the note-number option switches the radio first.
    return [=](wxDialog& d) {
        auto& range = static_cast<PartSelectionFrm&>(d);
        if (!percent) selectRadio(range.byNotesButton());
        type(percent ? range.percentEndField() : range.notesEndField(), to);
        type(percent ? range.percentStartField() : range.notesStartField(), from);
        click(d, PartSelectionFrm::ID_OK);
    };
}

ModalDialogAnswerer::Action split(const char* count) {
    // The specify radio is chosen before the count is typed, then OK closes the split dialog.
    return [=](wxDialog& d) {
        auto& parts = static_cast<SplitTablatureFrm&>(d);
        selectRadio(parts.specifyButton());
        type(parts.countField(), count);
        click(d, SplitTablatureFrm::ID_OK);
    };
}

// Takes the id because each sub-dialog has its own cancel id.
ModalDialogAnswerer::Action cancelIt(int cancelId) {
    return [=](wxDialog& d) { click(d, cancelId); };
}

} // namespace

// A fresh dialog has no radio selected and shows "(-)" in both labels. Both choose buttons are
// enabled, so a choice can be made before its option is selected.
TEST(SelectPartDialog, OpensWithNoChoiceAndResetsStartAndParts) {
    capturedMessages().clear();
    SelectPartCaller caller;
    auto dialog = caller.make(50);
    EXPECT_EQ(dialog->GetTitle(), "Select part");
    EXPECT_EQ(caller.start, -1);
    EXPECT_EQ(caller.numParts, -1);
    EXPECT_EQ(caller.end, 88);
    EXPECT_EQ(caller.mode, -9);
    for (wxRadioButton* r : {dialog->entireButton(), dialog->partButton(), dialog->equalPartsButton()})
        EXPECT_FALSE(r->GetValue()) << r->GetLabel();
    EXPECT_EQ(dialog->partButton()->GetLabel(), "Select part of the score (-)");
    EXPECT_EQ(dialog->equalPartsButton()->GetLabel(), "Split score into equal parts (-)");
    EXPECT_TRUE(dialog->choosePartButton()->IsEnabled());
    EXPECT_TRUE(dialog->choosePartsButton()->IsEnabled());
}

// The three radios form one group. Each enables only its own choose button, and the entire-score
// option disables both.
TEST(SelectPartDialog, TheOptionsEnableTheirButtons) {
    capturedMessages().clear();
    SelectPartCaller caller;
    auto dialog = caller.make(50);
    selectRadio(dialog->partButton());
    EXPECT_TRUE(dialog->choosePartButton()->IsEnabled());
    EXPECT_FALSE(dialog->choosePartsButton()->IsEnabled());
    selectRadio(dialog->equalPartsButton());
    EXPECT_FALSE(dialog->choosePartButton()->IsEnabled());
    EXPECT_TRUE(dialog->choosePartsButton()->IsEnabled());
    EXPECT_FALSE(dialog->partButton()->GetValue()) << "one group";
    selectRadio(dialog->entireButton());
    EXPECT_FALSE(dialog->choosePartButton()->IsEnabled());
    EXPECT_FALSE(dialog->choosePartsButton()->IsEnabled());
    EXPECT_FALSE(dialog->equalPartsButton()->GetValue());
}

// Each case lists its sub-dialog answers in the order act opens them. A refused choice returns
// wxID_NONE, leaves mode at -9 and shows the invalid message last.
TEST(SelectPartDialog, FinishWritesTheModeOfAValidChoice) {
    capturedMessages().clear();
    struct Case {
        const char* what;
        std::vector<ModalDialogAnswerer::Action> subDialogs;  // in the order they open
        std::function<void(SelectPartFrm&)> act;
        int result;
        int mode;
        int start, end, numParts;
        bool byPercentage;
        const char* partLabel;
        const char* partsLabel;
        std::vector<wxString> messages;
    };
    const char* const invalid = "Invalid choice. Please select a part to transcribe.";
    const Case cases[] = {
        {"nothing selected", {}, [](SelectPartFrm&) {}, wxID_NONE, -9, -1, 88, -1, false,
         "Select part of the score (-)", "Split score into equal parts (-)", {invalid}},
        {"the entire score", {}, [](SelectPartFrm& d) { selectRadio(d.entireButton()); }, wxID_OK, 0, -1, 88, -1, false,
         "Select part of the score (-)", "Split score into equal parts (-)", {}},
        {"a part option without a part", {}, [](SelectPartFrm& d) { selectRadio(d.partButton()); }, wxID_NONE, -9, -1,
         88, -1, false, "Select part of the score (-)", "Split score into equal parts (-)", {invalid}},
        {"a part in percent", {isolate(true, "10", "50")},
         [](SelectPartFrm& d) {
             selectRadio(d.partButton());
             click(d, SelectPartFrm::ID_CHOOSE_PART);
         },
         wxID_OK, 1, 10, 50, -1, true, "Select part of the score (10%-50%)", "Split score into equal parts (-)", {}},
        {"a part by note numbers", {isolate(false, "1", "100")},
         [](SelectPartFrm& d) {
             // Notes 1 to 100 come back as start 0 and end 99, with byPercentage false.
             selectRadio(d.partButton());
             click(d, SelectPartFrm::ID_CHOOSE_PART);
         },
         wxID_OK, 1, 0, 99, -1, false, "Select part of the score (1-100)", "Split score into equal parts (-)", {}},
        {"a part chosen before its option selects the option", {isolate(true, "0", "50")},
         [](SelectPartFrm& d) { click(d, SelectPartFrm::ID_CHOOSE_PART); }, wxID_OK, 1, 0, 50, -1, true,
         "Select part of the score (0%-50%)", "Split score into equal parts (-)", {}},
        {"parts chosen before their option select the option", {split("3")},
         [](SelectPartFrm& d) { click(d, SelectPartFrm::ID_CHOOSE_PARTS); }, wxID_OK, 2, -1, 88, 3, false,
         "Select part of the score (-)", "Split score into equal parts (3)", {}},
        {"a cancelled part leaves start at -1", {cancelIt(PartSelectionFrm::ID_CANCEL)},
         [](SelectPartFrm& d) {
             // Cancelling the range dialog leaves start at -1, so the part option is refused.
             selectRadio(d.partButton());
             click(d, SelectPartFrm::ID_CHOOSE_PART);
         },
         wxID_NONE, -9, -1, 88, -1, false, "Select part of the score (-)", "Split score into equal parts (-)",
         {invalid}},
        {"a part, then the entire score", {isolate(true, "20", "30")},
         [](SelectPartFrm& d) {
             selectRadio(d.partButton());
             click(d, SelectPartFrm::ID_CHOOSE_PART);
             // The entire score wins with mode 0. The 20 to 30 range, the percent flag and the
             // part label written by the sub-dialog all stay.
             selectRadio(d.entireButton());
         },
         wxID_OK, 0, 20, 30, -1, true, "Select part of the score (20%-30%)", "Split score into equal parts (-)", {}},
        {"three equal parts", {split("3")},
         [](SelectPartFrm& d) {
             selectRadio(d.equalPartsButton());
             click(d, SelectPartFrm::ID_CHOOSE_PARTS);
         },
         wxID_OK, 2, -1, 88, 3, false, "Select part of the score (-)", "Split score into equal parts (3)", {}},
        // No parts chosen is no split: Finish refuses it rather than converting the whole
        // score as if the split had been asked for.
        {"a cancelled split leaves 0 parts and is refused", {cancelIt(SplitTablatureFrm::ID_CANCEL)},
         [](SelectPartFrm& d) {
             // A cancelled split writes numParts 0, not -1, and that 0 is refused.
             selectRadio(d.equalPartsButton());
             click(d, SelectPartFrm::ID_CHOOSE_PARTS);
         },
         wxID_NONE, -9, -1, 88, 0, false, "Select part of the score (-)", "Split score into equal parts (-)",
         {invalid}},
        {"a split cancelled after a count undoes the count", {split("3"), cancelIt(SplitTablatureFrm::ID_CANCEL)},
         [](SelectPartFrm& d) {
             // The second click opens the split dialog again. Cancelling it drops the accepted 3
             // back to 0 and the label back to "(-)".
             selectRadio(d.equalPartsButton());
             click(d, SelectPartFrm::ID_CHOOSE_PARTS);
             click(d, SelectPartFrm::ID_CHOOSE_PARTS);
         },
         wxID_NONE, -9, -1, 88, 0, false, "Select part of the score (-)", "Split score into equal parts (-)",
         {invalid}},
        {"a count of 0 is refused", {split("0")},
         [](SelectPartFrm& d) {
             selectRadio(d.equalPartsButton());
             click(d, SelectPartFrm::ID_CHOOSE_PARTS);
         },
         wxID_NONE, -9, -1, 88, 0, false, "Select part of the score (-)", "Split score into equal parts (-)",
         {invalid}},
        {"a negative count is refused", {split("-2")},
         [](SelectPartFrm& d) {
             // The -2 is written to numParts as typed, yet the choice is still refused.
             selectRadio(d.equalPartsButton());
             click(d, SelectPartFrm::ID_CHOOSE_PARTS);
         },
         wxID_NONE, -9, -1, 88, -2, false, "Select part of the score (-)", "Split score into equal parts (-)",
         {invalid}},
        {"as many parts as notes", {split("100")},
         [](SelectPartFrm& d) {
             // The bound includes the note count: 100 parts for 100 notes is accepted and shown in
             // the label.
             selectRadio(d.equalPartsButton());
             click(d, SelectPartFrm::ID_CHOOSE_PARTS);
         },
         wxID_OK, 2, -1, 88, 100, false, "Select part of the score (-)", "Split score into equal parts (100)", {}},
        {"more parts than notes are refused", {split("101")},
         [](SelectPartFrm& d) {
             // 101 exceeds the 100 notes. The dialog shows a message naming both numbers and
             // resets numParts to -1, and confirm then refuses as well.
             selectRadio(d.equalPartsButton());
             click(d, SelectPartFrm::ID_CHOOSE_PARTS);
         },
         wxID_NONE, -9, -1, 88, -1, false, "Select part of the score (-)", "Split score into equal parts (-)",
         {"The track has 100 notes: it cannot be split into 101 parts.", invalid}},
        {"a refused count undoes an earlier one", {split("4"), split("1000")},
         [](SelectPartFrm& d) {
             // The refused 1000 also undoes the accepted 4, leaving numParts at -1 and the label
             // at "(-)".
             selectRadio(d.equalPartsButton());
             click(d, SelectPartFrm::ID_CHOOSE_PARTS);
             click(d, SelectPartFrm::ID_CHOOSE_PARTS);
         },
         wxID_NONE, -9, -1, 88, -1, false, "Select part of the score (-)", "Split score into equal parts (-)",
         {"The track has 100 notes: it cannot be split into 1000 parts.", invalid}},
    };
    // Each case gets a fresh caller, answerer and 100-note dialog, so no state carries between
    // cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectPartCaller caller;
        ModalDialogAnswerer answerer;
        for (const auto& action : c.subDialogs) answerer.expect(action);
        auto dialog = caller.make(100);
        c.act(*dialog);
        // allAnswered checks that every queued action ran, and unexpected counts sub-dialogs that
        // opened with no action left.
        EXPECT_TRUE(answerer.allAnswered());
        EXPECT_EQ(answerer.unexpected(), 0);
        // confirm is called directly, without a modal loop, and returns wxID_OK for a valid choice
        // or wxID_NONE for a refused one.
        EXPECT_EQ(dialog->confirm(), c.result);
        EXPECT_EQ(caller.mode, c.mode);
        EXPECT_EQ(caller.start, c.start);
        EXPECT_EQ(caller.end, c.end);
        EXPECT_EQ(caller.numParts, c.numParts);
        EXPECT_EQ(caller.byPercentage, c.byPercentage);
        EXPECT_EQ(dialog->partButton()->GetLabel(), c.partLabel);
        EXPECT_EQ(dialog->equalPartsButton()->GetLabel(), c.partsLabel);
        EXPECT_EQ(takeMessages(), c.messages);
    }
}

TEST(SelectPartDialog, ALongerLabelStaysInsideTheDialog) {
    capturedMessages().clear();
    SelectPartCaller caller;
    ModalDialogAnswerer answerer;
    // These are the int limits, which gives the longest text the part label can show.
    answerer.expect(isolate(true, "-2147483648", "2147483647"));
    auto dialog = caller.make(10);
    // Clicking choose also selects the part option, then the label is relaid out with the long
    // range.
    click(*dialog, SelectPartFrm::ID_CHOOSE_PART);
    const wxRect label = dialog->partButton()->GetRect();
    EXPECT_GE(label.width, dialog->partButton()->GetBestSize().x);
    EXPECT_LE(label.GetRight(), dialog->GetClientSize().x);
}

// Only Finish and Enter return wxID_OK and write mode 0. Back returns 666, and Cancel, the close
// box and Escape return wxID_CANCEL with mode left at -9. No way of leaving shows a message.
TEST(SelectPartDialog, BackCancelTheCloseBoxAndKeysEndTheLoop) {
    capturedMessages().clear();
    struct Case {
        const char* what;
        std::function<void(wxDialog&)> leave;
        int result;
    };
    const Case cases[] = {
        {"Finish", [](wxDialog& d) { click(d, SelectPartFrm::ID_FINISH); }, wxID_OK},
        {"Enter", [](wxDialog& d) { pressKey(d, WXK_RETURN); }, wxID_OK},
        {"Back", [](wxDialog& d) { click(d, SelectPartFrm::ID_BACK); }, 666},
        {"Cancel", [](wxDialog& d) { click(d, SelectPartFrm::ID_CANCEL); }, wxID_CANCEL},
        {"close box", [](wxDialog& d) { d.Close(); }, wxID_CANCEL},
        {"Escape", [](wxDialog& d) { pressKey(d, WXK_ESCAPE); }, wxID_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectPartCaller caller;
        ModalDialogAnswerer answerer;
        // The action captures the case by reference; the cases array lives through the whole loop.
        answerer.expect([&c](wxDialog& d) {
            selectRadio(static_cast<SelectPartFrm&>(d).entireButton());
            c.leave(d);
        });
        auto dialog = caller.make(10);
        EXPECT_EQ(dialog->ShowModal(), c.result);
        EXPECT_EQ(caller.mode, c.result == wxID_OK ? 0 : -9);
        EXPECT_EQ(caller.start, -1);
        EXPECT_EQ(caller.numParts, -1);
        EXPECT_TRUE(takeMessages().empty());
    }
}
