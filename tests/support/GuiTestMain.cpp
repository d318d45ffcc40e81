// Main of the GUI tests: starts wxWidgets on the (Xvfb) display, turns wx assertion
// failures and logged errors into test failures and captures message boxes instead of
// showing them.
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

// Logs to standard error: a logged error would otherwise open a modal box at the next idle
// time that nobody closes, and the test would hang. The program shows such an error in a
// box, so it fails the running test. A test that provokes one on purpose says so: it
// silences the log (wxLogNull) or logs to a target of its own while it does.
class FailingLog : public wxLogStderr {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override {
        wxLogStderr::DoLogRecord(level, message, info);
        if (level <= wxLOG_Error)
            ADD_FAILURE() << "wxWidgets logged an error (the program would show it in a box): " << message.utf8_str();
    }
};

// Errors logged by other threads reach the log when the GUI thread flushes it: flushed
// before a test's result is final, they fail that test.
class FlushLogAtTestEnd : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { wxLog::FlushActive(); }
};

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
    delete wxLog::SetActiveTarget(new FailingLog);
    // Appended after the result printer, it hears of a test's end before the printer does.
    ::testing::UnitTest::GetInstance()->listeners().Append(new FlushLogAtTestEnd);
    quarvel::setMessageSink(&quarvel::test::capturedMessages());
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
