/*
 * Drives the instrument selector dialog through its combo boxes, check box and buttons, and checks
 * what it writes back. InstrumentStepCaller owns the four variables whose addresses the dialog
 * gets, so a test can tell whether a confirm wrote them; a caller must outlive its dialog. Some
 * tests call confirm() directly, others run ShowModal with a ModalDialogAnswerer action that acts
 * inside the modal loop, and the last one sends real keys. Each test first clears the shared
 * message capture, and takeMessages() drains what the dialog reported, so each check sees only new
 * messages.
 */
#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "dialogs/InstrumentSelectorFrm.h"
#include "music/Instrument.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/support/ModalDialogAnswerer.h"

using namespace quarvel::test;

namespace {

// The caller's variables, preset to values the dialog would never write.
struct InstrumentStepCaller {
    // Owned here: the destructor deletes whatever Instrument the dialog stored, so each confirmed
    // case frees its own.
    Instrument* instrument = nullptr;
    wxString name = "old name";
    wxString tuning = "old tuning";
    bool asDefault = false;
    ~InstrumentStepCaller() { delete instrument; }

    // Returns a new dialog bound to this caller's variables; the caller must be destroyed after
    // it, which is why the tests declare the caller first.
    InstrumentSelectorFrm* make(bool wizardStep) {
        return new InstrumentSelectorFrm(nullptr, instrument, &name, &tuning, wizardStep, &asDefault);
    }
    // True only while none of the four variables has moved from its preset, which is how the tests
    // show that a refused or cancelled dialog wrote nothing.
    bool untouched() const {
        return instrument == nullptr && name == "old name" && tuning == "old tuning" && !asDefault;
    }
};

// Copies the box's rows in order, so a whole list compares at once with EXPECT_EQ.
std::vector<wxString> rowsOf(const wxComboBox* box) {
    std::vector<wxString> rows;
    for (unsigned i = 0; i < box->GetCount(); ++i) rows.push_back(box->GetString(i));
    return rows;
}

// Collects each string's tuning value in string order, e.g. {16, 21, 26, 31, 36} for the
// five-string bass case below.
std::vector<int> openNotes(const Instrument& instrument) {
    std::vector<int> notes;
    for (int i = 0; i < instrument.getNumStrings(); ++i) notes.push_back(instrument.getIndividualTuning(i));
    return notes;
}

} // namespace

TEST(InstrumentSelector, OpensOnTheStandardGuitar) {
    capturedMessages().clear();
    // Both modes open alike except for the confirm label: Next in the wizard, OK outside it; Back
    // shows in both.
    for (bool wizard : {true, false}) {
        InstrumentStepCaller caller;
        std::unique_ptr<InstrumentSelectorFrm> dialog(caller.make(wizard));
        EXPECT_EQ(dialog->GetTitle(), "Select instrument");
        EXPECT_EQ(dialog->FindWindow(InstrumentSelectorFrm::ID_CONFIRM)->GetLabel(), wizard ? "Next" : "OK");
        EXPECT_TRUE(dialog->FindWindow(InstrumentSelectorFrm::ID_BACK)->IsShown());
        // Row 5 of the 26 instrument rows is a separator line, not a choice.
        EXPECT_EQ(dialog->instrumentList()->GetCount(), 26u);
        EXPECT_EQ(dialog->instrumentList()->GetValue(), "Guitar (6 strings)");
        EXPECT_EQ(dialog->instrumentList()->GetString(5), "-------------------");
        EXPECT_EQ(dialog->tuningList()->GetValue(), "Standard tuning - EADGBE");
        EXPECT_EQ(dialog->tuningList()->GetCount(), 37u);
        EXPECT_EQ(dialog->fretList()->GetValue(), "22");
        std::vector<wxString> frets;
        // Expected fret rows are 17 through 32, sixteen rows, with 22 chosen.
        for (int f = 17; f <= 32; ++f) frets.push_back(wxString::Format("%d", f));
        EXPECT_EQ(rowsOf(dialog->fretList()), frets);
        EXPECT_FALSE(dialog->defaultBox()->GetValue());
        EXPECT_TRUE(caller.untouched());
    }
}

TEST(InstrumentSelector, PickingAnInstrumentFillsItsTuningsAndFretCounts) {
    capturedMessages().clear();
    struct Case {
        const char* instrument;
        unsigned tuningRows;
        const char* firstTuning;
        std::vector<wxString> frets;
        const char* defaultFrets;
    };
    // The default fret count is not always the last row: 22 of 17..25 and 12 of 10..14, while
    // Mandobass and both bouzoukis take their last.
    const Case cases[] = {
        {"Guitar (10 strings)", 7, "Baroque tuning - ABCDEADGBE",
         {"17", "18", "19", "20", "21", "22", "23", "24", "25"}, "22"},
        {"Mandobass (4 strings)", 3, "Standard tuning - EADG", {"15", "16", "17"}, "17"},
        {"Bouzouki (3 courses)", 1, "Standard bouzouki tuning - DAD", {"22", "23", "24", "25", "26"}, "26"},
        {"Bouzouki (4 courses)", 7, "Standard bouzouki tuning - CFAD", {"22", "23", "24", "25", "26"}, "26"},
        {"Lute (9 courses)", 2, "Standard tuning in G - DD#FGCFADG", {"10", "11", "12", "13", "14"}, "12"},
    };
    InstrumentStepCaller caller;
    // One dialog serves every case, so each pick must replace the previous instrument's tuning and
    // fret lists, not add to them.
    std::unique_ptr<InstrumentSelectorFrm> dialog(caller.make(true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument);
        pickText(dialog->instrumentList(), c.instrument);
        EXPECT_EQ(dialog->tuningList()->GetCount(), c.tuningRows);
        EXPECT_EQ(dialog->tuningList()->GetValue(), c.firstTuning);
        EXPECT_EQ(rowsOf(dialog->fretList()), c.frets);
        EXPECT_EQ(dialog->fretList()->GetValue(), c.defaultFrets);
    }
    // Picking the same instrument again resets its tuning and fret count.
    pickText(dialog->instrumentList(), "Bass (5 strings)");
    // Moving off the first tuning and the default 24 frets makes the reset after the repeated pick
    // visible.
    pickText(dialog->tuningList(), "C standard tuning - EADGC");
    pickText(dialog->fretList(), "20");
    pickText(dialog->instrumentList(), "Bass (5 strings)");
    EXPECT_EQ(dialog->tuningList()->GetValue(), "Standard tuning - BEADG");
    EXPECT_EQ(dialog->fretList()->GetValue(), "24");
}

TEST(InstrumentSelector, ConfirmBuildsTheChosenInstrument) {
    capturedMessages().clear();
    struct Case {
        const char* instrument;
        const char* tuning;
        const char* frets;
        bool asDefault;
        std::vector<int> notes;
    };
    // Each case checks the string count against the note list, e.g. six notes for the guitar and
    // ten for the E9 tuning.
    const Case cases[] = {
        {"Bass (5 strings)", "C standard tuning - EADGC", "20", false, {16, 21, 26, 31, 36}},
        {"Guitar (6 strings)", "Standard tuning - EADGBE", "22", true, {40, 45, 50, 55, 59, 64}},
        {"Mandobass (4 strings)", "Standard tuning - EADG", "17", false, {28, 33, 38, 43}},
        {"Guitar (10 strings)", "E9 tuning - BDEF#G#BEG#D#F#", "25", true, {23, 38, 40, 42, 44, 47, 52, 56, 63, 66}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tuning);
        // A fresh caller per case starts from a null instrument; declared before the dialog, it is
        // destroyed after it.
        InstrumentStepCaller caller;
        std::unique_ptr<InstrumentSelectorFrm> dialog(caller.make(true));
        pickText(dialog->instrumentList(), c.instrument);
        pickText(dialog->tuningList(), c.tuning);
        pickText(dialog->fretList(), c.frets);
        dialog->defaultBox()->SetValue(c.asDefault);
        // In the wizard, a valid confirm returns wxID_OK at once, with no warning and no message.
        EXPECT_EQ(dialog->confirm(), wxID_OK);
        ASSERT_NE(caller.instrument, nullptr);
        EXPECT_EQ(caller.instrument->getNumStrings(), static_cast<int>(c.notes.size()));
        EXPECT_EQ(caller.instrument->getNumFrets(), wxAtoi(c.frets));
        // The chosen fret count goes to the instrument and to every one of its strings.
        for (int s = 0; s < caller.instrument->getNumStrings(); ++s)
            EXPECT_EQ(caller.instrument->getString(s)->getNumFrets(), wxAtoi(c.frets));
        EXPECT_EQ(openNotes(*caller.instrument), c.notes);
        // The name and tuning written back are the row texts exactly as listed.
        EXPECT_EQ(caller.name, c.instrument);
        EXPECT_EQ(caller.tuning, c.tuning);
        EXPECT_EQ(caller.asDefault, c.asDefault);
        EXPECT_TRUE(takeMessages().empty());
    }
}

TEST(InstrumentSelector, SeparatorsAreNoChoice) {
    capturedMessages().clear();
    InstrumentStepCaller caller;
    std::unique_ptr<InstrumentSelectorFrm> dialog(caller.make(true));
    pickText(dialog->instrumentList(), "Lute (9 courses)");
    // A separator of the instrument list clears that list's choice; the others stay.
    pickRow(dialog->instrumentList(), 9);
    EXPECT_EQ(dialog->instrumentList()->GetValue(), "");
    EXPECT_EQ(dialog->instrumentList()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(dialog->tuningList()->GetCount(), 2u);
    EXPECT_EQ(dialog->tuningList()->GetValue(), "Standard tuning in G - DD#FGCFADG");
    // wxID_NONE keeps the dialog open: the refusal shows one message and writes nothing.
    EXPECT_EQ(dialog->confirm(), wxID_NONE);
    EXPECT_EQ(takeMessages(), std::vector<wxString>{"Invalid selection. Please choose again."});
    EXPECT_TRUE(caller.untouched());

    // A separator of the tuning list.
    pickText(dialog->instrumentList(), "Guitar (7 strings)");
    // Row 3 of the seven-string guitar's tunings is a separator; unlike the instrument list, this
    // box keeps showing the dashes.
    pickRow(dialog->tuningList(), 3);
    EXPECT_EQ(dialog->tuningList()->GetValue(), "-------------------");
    EXPECT_EQ(dialog->confirm(), wxID_NONE);
    EXPECT_EQ(takeMessages(), std::vector<wxString>{"Invalid selection. Please choose again."});
    EXPECT_TRUE(caller.untouched());
    EXPECT_EQ(dialog->tuningList()->GetValue(), "-------------------") << "the choices stay";
}

TEST(InstrumentSelector, OutsideTheWizardConfirmingWarnsFirst) {
    capturedMessages().clear();
    InstrumentStepCaller caller;
    // Outside the wizard, every confirm first asks, under the caption Warning, whether to discard
    // the current tablature.
    std::unique_ptr<InstrumentSelectorFrm> dialog(caller.make(false));
    // Warning answered Cancel: nothing, not even the selection check.
    pickRow(dialog->tuningList(), 6);
    // The queued Cancel answers the next message box; with no answer queued, the later warnings
    // let the confirm go on.
    capturedMessages().queueAnswer(wxID_CANCEL);
    EXPECT_EQ(dialog->confirm(), wxID_NONE);
    // Only the warning was shown, which proves Cancel stops before the selection check.
    ASSERT_EQ(capturedMessages().messages().size(), 1u);
    EXPECT_EQ(capturedMessages().messages()[0].caption, "Warning");
    EXPECT_EQ(takeMessages(),
              std::vector<wxString>{"This will discard all changes on the current tablature. Do you want to continue?"});
    // Warning answered OK: then the separator is refused.
    EXPECT_EQ(dialog->confirm(), wxID_NONE);
    EXPECT_EQ(takeMessages(),
              (std::vector<wxString>{"This will discard all changes on the current tablature. Do you want to continue?",
                                     "Invalid selection. Please choose again."}));
    EXPECT_TRUE(caller.untouched());
    pickRow(dialog->tuningList(), 0);
    EXPECT_EQ(dialog->confirm(), wxID_OK);
    // A valid confirm outside the wizard still shows the warning, and only it.
    EXPECT_EQ(takeMessages().size(), 1u);
    ASSERT_NE(caller.instrument, nullptr);
    EXPECT_EQ(caller.name, "Guitar (6 strings)");
}

TEST(InstrumentSelector, ButtonsKeysAndTheCloseBoxEndTheLoop) {
    capturedMessages().clear();
    struct Case {
        const char* what;
        bool wizard;
        std::function<void(wxDialog&)> leave;
        int result;
    };
    // Only the Next button and Enter confirm; Back ends with 666 in both modes and, like Cancel,
    // Escape and the close box, writes nothing.
    const Case cases[] = {
        {"Next", true, [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, InstrumentSelectorFrm::ID_CONFIRM); },
         wxID_OK},
        {"Back in the wizard", true,
         [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, InstrumentSelectorFrm::ID_BACK); }, 666},
        {"Back outside it", false,
         [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, InstrumentSelectorFrm::ID_BACK); }, 666},
        {"Cancel", true, [](wxDialog& d) { ModalDialogAnswerer::clickButton(d, InstrumentSelectorFrm::ID_CANCEL); },
         wxID_CANCEL},
        {"close box", false, [](wxDialog& d) { d.Close(); }, wxID_CANCEL},
        {"Escape", true, [](wxDialog& d) { pressKey(d, WXK_ESCAPE); }, wxID_CANCEL},
        {"Enter", true, [](wxDialog& d) { pressKey(d, WXK_RETURN); }, wxID_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentStepCaller caller;
        ModalDialogAnswerer answerer;
        // Runs inside the modal loop: picks the mandolin and ticks the default box before leaving,
        // so any path that wrote something would show it.
        answerer.expect([&c](wxDialog& d) {
            auto& dialog = static_cast<InstrumentSelectorFrm&>(d);
            pickText(dialog.instrumentList(), "Mandolin (4 courses)");
            dialog.defaultBox()->SetValue(true);
            c.leave(d);
        });
        // A raw pointer here, deleted as soon as ShowModal returns.
        auto* dialog = caller.make(c.wizard);
        EXPECT_EQ(dialog->ShowModal(), c.result);
        delete dialog;
        if (c.result == wxID_OK) {
            ASSERT_NE(caller.instrument, nullptr);
            // The mandolin's first tuning and default 14 frets, with open notes rising by 7 from
            // string to string.
            EXPECT_EQ(openNotes(*caller.instrument), (std::vector<int>{55, 62, 69, 76}));
            EXPECT_EQ(caller.instrument->getNumFrets(), 14);
            EXPECT_TRUE(caller.asDefault);
        } else {
            EXPECT_TRUE(caller.untouched());
        }
        // Every case either runs in the wizard or leaves without confirming, so no warning is
        // expected.
        EXPECT_TRUE(takeMessages().empty());
    }
}

namespace {
// Lets the X server and the toolkit catch up with real input.
void settle() {
    // Thirty rounds of yield and a 10 ms sleep, about 300 ms in all, let queued events be handled
    // before the next step or check.
    for (int i = 0; i < 30; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
}
} // namespace

// GTK sends no selection event when the row already chosen is picked again: the dialog
// must still reset that instrument's tuning and fret count, as for any row, and only
// then. Driven with real keys, since only the toolkit's own list shows the fault.
TEST(InstrumentSelector, PickingTheChosenInstrumentAgainResetsItsLists) {
    capturedMessages().clear();
    InstrumentStepCaller caller;
    std::unique_ptr<InstrumentSelectorFrm> dialog(caller.make(true));
    // Shown, since simulated keys and pointer moves reach only a window on screen.
    dialog->Show();
    wxComboBox* box = dialog->instrumentList();
    wxUIActionSimulator input;
    // Point (0, height - 1) of the client area is its bottom-left corner.
    input.MouseMove(dialog->ClientToScreen(wxPoint(0, dialog->GetClientSize().y - 1)));  // away from the list
    settle();
    // Moves the bass off its first tuning and 24 frets, so a later reset shows.
    auto chooseOwnTuning = [&dialog] {
        pickText(dialog->tuningList(), "C standard tuning - EADGC");
        pickText(dialog->fretList(), "20");
    };
    auto openTheListAndPress = [&](std::initializer_list<int> keys) {
        // Keys go to the focused window, so the instrument box takes focus before each sequence.
        box->SetFocus();
        settle();
        input.Char(WXK_DOWN, wxMOD_ALT);  // opens the list with the chosen row highlighted
        settle();
        for (const int key : keys) {
            input.Char(key);
            settle();
        }
    };
    pickText(box, "Bass (5 strings)");
    chooseOwnTuning();

    // A list closed without a choice changes nothing.
    openTheListAndPress({WXK_ESCAPE});
    EXPECT_EQ(box->GetValue(), "Bass (5 strings)");
    // The selection index must still match the shown row, not only the text.
    EXPECT_EQ(box->GetSelection(), box->FindString("Bass (5 strings)", true));
    EXPECT_EQ(dialog->tuningList()->GetValue(), "C standard tuning - EADGC");
    EXPECT_EQ(dialog->fretList()->GetValue(), "20");

    // The chosen row picked again: its first tuning and default fret count.
    openTheListAndPress({WXK_RETURN});
    EXPECT_EQ(box->GetValue(), "Bass (5 strings)");
    EXPECT_EQ(box->GetSelection(), box->FindString("Bass (5 strings)", true));
    EXPECT_EQ(dialog->tuningList()->GetValue(), "Standard tuning - BEADG");
    EXPECT_EQ(dialog->fretList()->GetValue(), "24");

    // Another row, as before.
    chooseOwnTuning();
    // Down moves from the chosen row to the next one, Bass (6 strings), which fills its own
    // tunings as any other choice does.
    openTheListAndPress({WXK_DOWN, WXK_RETURN});
    EXPECT_EQ(box->GetValue(), "Bass (6 strings)");
    EXPECT_EQ(dialog->tuningList()->GetValue(), "Standard tuning - BEADGC");

    // A separator row still leaves nothing chosen.
    openTheListAndPress({WXK_DOWN, WXK_RETURN});
    EXPECT_EQ(box->GetValue(), "");
    EXPECT_EQ(box->GetSelection(), wxNOT_FOUND);
    // Nothing was confirmed, so the caller's variables keep their presets.
    EXPECT_TRUE(caller.untouched());
    // Hidden again before the unique_ptr destroys the dialog.
    dialog->Hide();
}
