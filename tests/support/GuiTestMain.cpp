// Main of the GUI tests: starts wxWidgets on the (Xvfb) display, turns wx assertion
// failures into test failures and captures message boxes instead of showing them.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "tests/support/CapturingMessageSink.h"

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
    ADD_FAILURE_AT(static_cast<const char*>(file.utf8_str()), line)
        << "wx assertion failed in " << func.utf8_str() << ": " << cond.utf8_str() << " " << msg.utf8_str();
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests to register each suite with ctest: no display there.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start wxWidgets (is there a display?)\n");
        return 2;
    }
    if (!wxTheApp->CallOnInit()) return 2;
    wxSetAssertHandler(failOnAssert);
    // A logged error would otherwise open a modal box at the next idle time that nobody
    // closes: the test would hang instead of showing the message.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    quarvel::setMessageSink(&quarvel::test::capturedMessages());
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
