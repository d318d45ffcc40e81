#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "platform/MessageSink.h"
#include "tests/support/CapturingMessageSink.h"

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
