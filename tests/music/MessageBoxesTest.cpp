/*
 * Checks the message-box helpers against a capturing sink that records each box's text, caption
 * and style and returns queued answers instead of showing a window. The sink is shared, so the
 * fixture empties it around every test and counts stay per test. The tests cover how the error
 * overloads format their values, the buttons returned by warnings and infos, the debug step
 * counter, and the exit code of a critical error.
 */
#include <functional>

#include <gtest/gtest.h>

#include "music/MessageBoxes.h"
#include "tests/support/CapturingMessageSink.h"

using quarvel::test::capturedMessages;

namespace {

// This is the style every error box and every debug box is expected to carry.
constexpr long kError = wxOK | wxICON_ERROR;

class MessageBoxes : public testing::Test {
protected:
    // capturedMessages() returns one shared record, so it is cleared before and after each test.
    void SetUp() override { capturedMessages().clear(); }
    void TearDown() override { capturedMessages().clear(); }
};

} // namespace

// Formatting rules: a text and a value are joined by " : ", and two values by ", ". Floats get six
// decimals, and a lone value shows as itself. Expected texts are read one character per byte.
TEST_F(MessageBoxes, ErrorOverloadsFormatTheirValues) {
    struct Case { std::function<void()> call; const char* text; };
    const Case cases[] = {
        {[] { errorMessage("File could not be opened."); }, "File could not be opened."},
        {[] { errorMessage("Missing", "notes.mid"); }, "Missing : notes.mid"},
        {[] { errorMessage("Too many notes", 8193); }, "Too many notes : 8193"},
        {[] { errorMessage(42); }, "42"},
        {[] { errorMessage(3, -4); }, "3, -4"},
        {[] { errorMessage(7, 0.25f); }, "7, 0.250000"},
        {[] { errorMessage("Range", 1, 2); }, "Range : 1, 2"},
        {[] { errorMessage("Key", 'x'); }, "Key : x"},
        {[] { errorMessage(1.5f); }, "1.500000"},
        {[] { errorMessage("Length", 0.375f); }, "Length : 0.375000"},
        {[] { errorMessage(wxString::FromUTF8("Übung 100%")); }, "\xDC" "bung 100%"},
        {[] { errorMessage(""); }, ""},
        {[] { errorMessage("caf\xE9"); }, "caf\xE9"},  // one byte per character
    };
    for (const Case& c : cases) {
        // Cleared for each case, so exactly one box belongs to the call being checked.
        capturedMessages().clear();
        c.call();
        ASSERT_EQ(capturedMessages().messages().size(), 1u);
        const auto& box = capturedMessages().messages().front();
        EXPECT_EQ(box.text, wxString(c.text, wxConvISO8859_1));
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.style, kError);
    }
}

// A 5000-character text plus its value reaches the box whole.
TEST_F(MessageBoxes, LongFormattedTextIsNotCut) {
    const std::string longText(5000, 'a');
    errorMessage(longText.c_str(), 12345);
    ASSERT_EQ(capturedMessages().messages().size(), 1u);
    EXPECT_EQ(capturedMessages().messages()[0].text, wxString(longText + " : 12345"));
}

// warningMessage returns whichever answer was queued. infoMessage returns wxID_OK here, and its
// box also carries the caption Warning, with the information icon.
TEST_F(MessageBoxes, WarningAndInfoReturnTheButton) {
    capturedMessages().queueAnswer(wxID_CANCEL);  // e.g. the close box
    EXPECT_EQ(warningMessage("Really?"), wxID_CANCEL);
    capturedMessages().queueAnswer(wxID_OK);
    EXPECT_EQ(warningMessage("Really?"), wxID_OK);
    EXPECT_EQ(infoMessage("Done"), wxID_OK);
    const auto& boxes = capturedMessages().messages();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, "Warning");
    EXPECT_EQ(boxes[0].style, wxOK | wxCANCEL | wxICON_EXCLAMATION);
    EXPECT_EQ(boxes[2].text, "Done");
    EXPECT_EQ(boxes[2].caption, "Warning");
    EXPECT_EQ(boxes[2].style, wxOK | wxICON_INFORMATION);
}

// Each call shows the next step number, starting at 0 in this test. Debug boxes use the error
// style with the caption Debug.
TEST_F(MessageBoxes, DebugStepsCountFromZero) {
    debugMessage();
    debugMessage();
    const auto& boxes = capturedMessages().messages();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "DEBUG STEP 0");
    EXPECT_EQ(boxes[1].text, "DEBUG STEP 1");
    EXPECT_EQ(boxes[0].caption, "Debug");
    EXPECT_EQ(boxes[0].style, kError);
}

TEST_F(MessageBoxes, CriticalErrorEndsTheProcessWithCodeOne) {
    // The threadsafe style runs each death test in a fresh run of the test binary. Every overload
    // must exit with code 1, and the empty pattern accepts any output.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(criticalErrorMessage("Fatal"), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(criticalErrorMessage("Fatal", "detail"), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(criticalErrorMessage("Fatal", 3), testing::ExitedWithCode(1), "");
}
