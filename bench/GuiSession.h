#pragma once
// wxWidgets with a display, for the benchmarks that open windows. Where there is no
// desktop, run them under Xvfb: xvfb-run -a build/release/bench/analyzer_bench
#include <cstdio>

#include <wx/app.h>
#include <wx/init.h>

namespace quarvel::bench {

class GuiSession {
public:
    GuiSession(int& argc, char** argv) {
        wxApp::SetInstance(new Application);
        started_ = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
        if (!started_) std::fprintf(stderr, "cannot start wxWidgets (is there a display?)\n");
    }
    ~GuiSession() {
        if (!started_) return;
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

    bool started() const { return started_; }

private:
    class Application : public wxApp {
    public:
        bool OnInit() override { return true; }
    };

    bool started_ = false;
};

} // namespace quarvel::bench
