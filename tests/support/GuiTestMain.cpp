// Main of the GUI tests: starts wxWidgets on the (Xvfb) display, turns wx assertion
// failures and logged errors, warnings and messages into test failures and captures
// message boxes instead of showing them.
#include <set>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "tests/support/CapturingMessageSink.h"
#include "tests/support/OwnThreads.h"

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
    ADD_FAILURE_AT(static_cast<const char*>(file.utf8_str()), line)
        << "wx assertion failed in " << func.utf8_str() << ": " << cond.utf8_str() << " " << msg.utf8_str();
}

// Logs to standard error: a logged error, warning or message would otherwise open a modal
// box at the next idle time that nobody closes, and the test would hang. The program shows
// each of them in a box, so it fails the running test. A test that provokes one on purpose
// says so: it silences the log (wxLogNull) or logs to a target of its own while it does.
class FailingLog : public wxLogStderr {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override {
        wxLogStderr::DoLogRecord(level, message, info);
        if (level <= wxLOG_Message)
            ADD_FAILURE() << "wxWidgets logged " << kindOf(level)
                          << " (the program would show it in a box): " << message.utf8_str();
    }

private:
    static const char* kindOf(wxLogLevel level) {
        if (level <= wxLOG_Error) return "an error";
        return level == wxLOG_Warning ? "a warning" : "a message";
    }
};

// Messages logged by other threads reach the log when the GUI thread flushes it. A test's
// own threads may still be ending when its body returns: the test waits for them, then
// flushes, so that what they logged fails this test and not the next one.
class ChargeThreadsToTheirTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { before_ = quarvel::test::ownThreads(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (!quarvel::test::ownThreadsEndedSince(before_))
            ADD_FAILURE() << "a thread that this test started still runs after it";
        wxLog::FlushActive();
    }

    std::set<long> before_;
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new ChargeThreadsToTheirTest);
    quarvel::setMessageSink(&quarvel::test::capturedMessages());
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
