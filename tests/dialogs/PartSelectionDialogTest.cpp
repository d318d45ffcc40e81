/*
 * Drives the part-selection dialog without showing it, apart from the Cancel test, and checks both
 * what it shows and what it writes back to its caller. Each test builds a PartStepCaller, whose
 * fields the dialog receives by address. It then acts through the DialogDriving helpers (dragTo,
 * type, selectRadio) and reads each start/end pair as a Pair of thumb positions and field texts.
 * Edits to the percent pair leave the note pair at its opening values, and the other way round.
 * The caller's fields are expected to stay at their presets until OK or Enter ends the dialog.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/textctrl.h>

#include "dialogs/PartSelectionFrm.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/support/ModalDialogAnswerer.h"

using namespace quarvel::test;

namespace {

// The caller's variables, preset to values the dialog would never write.
struct PartStepCaller {
    // Percent is the mode the dialog opens in, so a false preset shows whether a confirm wrote the
    // mode.
    bool byPercentage = false;
    // No start or end that the tests drive comes out as -55 or -66, so finding them afterwards
    // means nothing was written.
    int start = -55;
    int end = -66;
    bool toNewTab = false;
    // Starts true so the Cancel test can see it cleared; OkWritesTheFieldsAsTyped sets it false
    // first so it can see OK set it.
    bool ok = true;

    // Passes the addresses of this object's fields, so the caller must outlive the returned
    // dialog. Each test declares the caller before the dialog, so C++ destroys the dialog first.
    // With numNotes notes, the note bars run over indices 0 to numNotes-1.
    std::unique_ptr<PartSelectionFrm> make(int numNotes) {
        return std::make_unique<PartSelectionFrm>(nullptr, &byPercentage, &start, &end, &toNewTab, numNotes, &ok);
    }
};

// Thumb positions and field texts of one start/end pair, so one comparison covers all four
// controls.
struct Pair {
    int startBar, endBar;
    wxString startField, endField;
};

Pair percentPair(const PartSelectionFrm& d) {
    return {d.percentStartBar()->GetThumbPosition(), d.percentEndBar()->GetThumbPosition(),
            d.percentStartField()->GetValue(), d.percentEndField()->GetValue()};
}

Pair notesPair(const PartSelectionFrm& d) {
    return {d.notesStartBar()->GetThumbPosition(), d.notesEndBar()->GetThumbPosition(),
            d.notesStartField()->GetValue(), d.notesEndField()->GetValue()};
}

// Compares member by member so that a failure names the bar or field that differs.
void expectPair(const Pair& got, const Pair& want) {
    EXPECT_EQ(got.startBar, want.startBar);
    EXPECT_EQ(got.endBar, want.endBar);
    EXPECT_EQ(got.startField, want.startField);
    EXPECT_EQ(got.endField, want.endField);
}

} // namespace

TEST(PartSelectionDialog, OpensOnTheWholeRangeInPercent) {
    capturedMessages().clear();
    PartStepCaller caller;
    // With 40 notes the note bars hold indices 0 to 39, while the fields number them 1 to 40.
    auto dialog = caller.make(40);
    EXPECT_EQ(dialog->GetTitle(), "Isolate part of the tablature");
    EXPECT_TRUE(dialog->byPercentButton()->GetValue());
    EXPECT_FALSE(dialog->byNotesButton()->GetValue());
    EXPECT_TRUE(dialog->newTabBox()->GetValue());
    expectPair(percentPair(*dialog), {0, 100, "0", "100"});
    expectPair(notesPair(*dialog), {0, 39, "1", "40"});
    // Only the pair of the selected mode is enabled.
    EXPECT_TRUE(dialog->percentStartField()->IsEnabled());
    EXPECT_TRUE(dialog->percentEndBar()->IsEnabled());
    EXPECT_FALSE(dialog->notesStartField()->IsEnabled());
    EXPECT_FALSE(dialog->notesEndBar()->IsEnabled());
    // A range of 110 with a thumb size of 10 leaves thumb positions 0 to 100, because a
    // wxScrollBar's top position is its range minus its thumb size.
    EXPECT_EQ(dialog->percentStartBar()->GetRange(), 110);
    // For 40 notes, 49 = 39 + 10: the same thumb size of 10 puts the top position at index 39.
    EXPECT_EQ(dialog->notesEndBar()->GetRange(), 49);
    EXPECT_EQ(dialog->percentStartBar()->GetThumbSize(), 10);
    EXPECT_EQ(dialog->percentStartBar()->GetPageSize(), 5);
    // Nothing is written before a button is pressed.
    EXPECT_EQ(caller.start, -55);
    EXPECT_TRUE(caller.ok);
}

TEST(PartSelectionDialog, BarsAndFieldsFollowEachOther) {
    capturedMessages().clear();
    struct Case {
        const char* what;
        std::function<void(PartSelectionFrm&)> act;
        Pair percent;
    };
    // Each case starts from start 30 and end 50 (set by dragging).
    const Case cases[] = {
        {"dragging the start past the end pushes the end",
         [](PartSelectionFrm& d) { dragTo(d.percentStartBar(), 60); }, {60, 60, "60", "60"}},
        {"dragging the end below the start pulls the start",
         [](PartSelectionFrm& d) { dragTo(d.percentEndBar(), 10); }, {10, 10, "10", "10"}},
        {"dragging within the range moves one value",
         [](PartSelectionFrm& d) { dragTo(d.percentStartBar(), 45); }, {45, 50, "45", "50"}},
        {"typing a start past the end pushes the end; the typed text is rewritten",
         [](PartSelectionFrm& d) { type(d.percentStartField(), "070"); }, {70, 70, "70", "70"}},
        {"typing within the range leaves the text as typed",
         [](PartSelectionFrm& d) { type(d.percentStartField(), "040"); }, {40, 50, "040", "50"}},
        {"typing past the top stops the bar and keeps the text",
         [](PartSelectionFrm& d) { type(d.percentEndField(), "150"); }, {30, 100, "30", "150"}},
        {"typing an end below the start pulls the start",
         [](PartSelectionFrm& d) { type(d.percentEndField(), "20"); }, {20, 20, "20", "20"}},
        {"an empty field reads as 0",
         [](PartSelectionFrm& d) { type(d.percentStartField(), ""); }, {0, 50, "", "50"}},
        {"a text without a number reads as 0; pulling the start rewrites it",
         [](PartSelectionFrm& d) { type(d.percentEndField(), "-"); }, {0, 0, "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartStepCaller caller;
        // 10 notes, so the note pair should stay at indices 0..9, shown as 1..10, whatever the
        // percent edits do.
        auto dialog = caller.make(10);
        // Each case gets a fresh dialog, set by dragging to start 30 and end 50 before it acts.
        dragTo(dialog->percentEndBar(), 50);
        dragTo(dialog->percentStartBar(), 30);
        expectPair(percentPair(*dialog), {30, 50, "30", "50"});
        c.act(*dialog);
        expectPair(percentPair(*dialog), c.percent);
        // Confirms that the percent edits left the note pair untouched.
        expectPair(notesPair(*dialog), {0, 9, "1", "10"});
    }
}

TEST(PartSelectionDialog, NoteBarsHoldIndicesAndFieldsNumbersFromOne) {
    capturedMessages().clear();
    PartStepCaller caller;
    auto dialog = caller.make(20);
    // Switching to notes disables the percent controls and enables the note ones.
    selectRadio(dialog->byNotesButton());
    EXPECT_FALSE(dialog->percentStartField()->IsEnabled());
    EXPECT_TRUE(dialog->notesStartField()->IsEnabled());
    EXPECT_TRUE(dialog->notesEndBar()->IsEnabled());
    // With 20 notes the top index is 19, so a drag to 25 stops there and pushes the end along;
    // both fields then show 20.
    dragTo(dialog->notesStartBar(), 25);
    expectPair(notesPair(*dialog), {19, 19, "20", "20"});
    // End field 5 is index 4, which is below the start, so the start is pulled down to 4 as well.
    type(dialog->notesEndField(), "5");
    expectPair(notesPair(*dialog), {4, 4, "5", "5"});
    // An empty start reads as 0, and the bar sits at 0 while the text stays empty.
    type(dialog->notesStartField(), "");
    expectPair(notesPair(*dialog), {0, 4, "", "5"});
    // The fields are written minus one: the empty start gives 0 - 1 = -1 and the end field 5 gives
    // 4.
    EXPECT_EQ(dialog->confirm(), wxID_OK);
    EXPECT_FALSE(caller.byPercentage);
    EXPECT_EQ(caller.start, -1);
    EXPECT_EQ(caller.end, 4);
    // The percent pair kept its values.
    expectPair(percentPair(*dialog), {0, 100, "0", "100"});
}

TEST(PartSelectionDialog, OkWritesTheFieldsAsTyped) {
    capturedMessages().clear();
    struct Case {
        const char* what;
        int numNotes;
        std::function<void(PartSelectionFrm&)> act;
        bool byPercentage;
        int start, end;
        bool toNewTab;
    };
    // Note cases write indices one below the typed numbers, so 5 to 12 gives 4 and 11. A percent
    // end typed as 150 is written as 150 even though its bar stops at 100. After typing in the
    // note pair and switching back, only the percent pair is written.
    const Case cases[] = {
        {"at once", 40, [](PartSelectionFrm&) {}, true, 0, 100, true},
        {"notes at once", 40, [](PartSelectionFrm& d) { selectRadio(d.byNotesButton()); }, false, 0, 39, true},
        {"a single note", 1, [](PartSelectionFrm& d) { selectRadio(d.byNotesButton()); }, false, 0, 0, true},
        {"a percent end past 100", 40,
         [](PartSelectionFrm& d) {
             type(d.percentEndField(), "150");
             d.newTabBox()->SetValue(false);
         },
         true, 0, 150, false},
        {"back to percent after typing notes", 40,
         [](PartSelectionFrm& d) {
             selectRadio(d.byNotesButton());
             type(d.notesStartField(), "7");
             selectRadio(d.byPercentButton());
             type(d.percentStartField(), "25");
         },
         true, 25, 100, true},
        {"notes 5 to 12", 40,
         [](PartSelectionFrm& d) {
             selectRadio(d.byNotesButton());
             type(d.notesStartField(), "5");
             type(d.notesEndField(), "12");
         },
         false, 4, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartStepCaller caller;
        // Cleared first so the test can see OK set it.
        caller.ok = false;
        auto dialog = caller.make(c.numNotes);
        c.act(*dialog);
        EXPECT_EQ(dialog->confirm(), wxID_OK);
        EXPECT_TRUE(caller.ok);
        EXPECT_EQ(caller.byPercentage, c.byPercentage);
        EXPECT_EQ(caller.start, c.start);
        EXPECT_EQ(caller.end, c.end);
        EXPECT_EQ(caller.toNewTab, c.toNewTab);
    }
    // A single note puts both bars at index 0 and both fields at 1.
    PartStepCaller single;
    auto dialog = single.make(1);
    expectPair(notesPair(*dialog), {0, 0, "1", "1"});
}

TEST(PartSelectionDialog, CancelTheCloseBoxAndEscapeOnlyClearTheOkFlag) {
    capturedMessages().clear();
    struct Case {
        const char* what;
        std::function<void(wxDialog&)> leave;
        int result;
    };
    const Case cases[] = {
        {"Cancel", [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, PartSelectionFrm::ID_CANCEL); }, wxID_CANCEL},
        {"close box", [](wxDialog& d) { d.Close(); }, wxID_CANCEL},
        {"Escape", [](wxDialog& d) { pressKey(d, WXK_ESCAPE); }, wxID_CANCEL},
        {"OK", [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, PartSelectionFrm::ID_OK); }, wxID_OK},
        {"Enter", [](wxDialog& d) { pressKey(d, WXK_RETURN); }, wxID_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartStepCaller caller;
        ModalDialogAnswerer answerer;
        // The answer runs while ShowModal below blocks. It types 20 as the start, then leaves the
        // dialog the way the case names.
        answerer.expect([&c](wxDialog& d) {
            type(static_cast<PartSelectionFrm&>(d).percentStartField(), "20");
            c.leave(d);
        });
        // The dialog is made after the answer is queued, because ShowModal does not return until
        // an answer ends it.
        auto dialog = caller.make(30);
        EXPECT_EQ(dialog->ShowModal(), c.result);
        // OK sets the flag; every other way clears it from its preset true.
        EXPECT_EQ(caller.ok, c.result == wxID_OK);
        if (c.result == wxID_OK) {
            EXPECT_EQ(caller.start, 20);
            EXPECT_EQ(caller.end, 100);
        } else {
            // Every way out except OK leaves the typed 20 unwritten and all four fields at their
            // presets.
            EXPECT_EQ(caller.start, -55);
            EXPECT_EQ(caller.end, -66);
            EXPECT_FALSE(caller.byPercentage);
            EXPECT_FALSE(caller.toNewTab);
        }
    }
}
