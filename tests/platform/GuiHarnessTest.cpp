#include <chrono>
#include <thread>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "platform/MessageSink.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/OwnThreads.h"

using quarvel::test::capturedMessages;

TEST(GuiHarness, CreatesWindowsOnTheDisplayAndCapturesMessageBoxes) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "harness");
    frame->Show();
    EXPECT_TRUE(frame->IsShown());
    EXPECT_GT(wxGetDisplaySize().GetWidth(), 0);

    capturedMessages().clear();
    capturedMessages().queueAnswer(wxID_CANCEL);
    const int answer = quarvel::messageSink().show("Proceed?", "Warning", wxOK | wxCANCEL | wxICON_EXCLAMATION);
    EXPECT_EQ(answer, wxID_CANCEL);
    ASSERT_EQ(capturedMessages().messages().size(), 1u);
    EXPECT_EQ(capturedMessages().messages()[0].caption, "Warning");
    frame->Destroy();
}

// The program shows a logged warning or message in a box, as an error: each fails the test
// that caused it.
TEST(GuiHarness, LoggedWarningsAndMessagesFailTheTest) {
    EXPECT_NONFATAL_FAILURE(wxLogWarning("a warning"), "wxWidgets logged a warning");
    EXPECT_NONFATAL_FAILURE(wxLogMessage("a message"), "wxWidgets logged a message");
    EXPECT_NONFATAL_FAILURE(wxLogError("an error"), "wxWidgets logged an error");
    wxLogStatus("the status bar shows this; no box"); // no failure
}

namespace {
// What the harness does when a test ends: wait for the threads the test started, then
// take what they logged.
void endTestWithAThreadStillLogging() {
    const std::set<long> before = quarvel::test::ownThreads();
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        wxLogError("logged by a thread after its test's body");
    }).detach();
    EXPECT_TRUE(quarvel::test::ownThreadsEndedSince(before));
    wxLog::FlushActive();
}
} // namespace

TEST(GuiHarness, AnErrorLoggedByAThreadStillRunningAtTheTestsEndFailsThatTest) {
    EXPECT_NONFATAL_FAILURE(endTestWithAThreadStillLogging(), "logged by a thread after its test's body");
}
