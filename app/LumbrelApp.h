#pragma once
#include <wx/app.h>

class LumbrelFrm;
class wxEvent;

// The application object: builds the main window and makes Ctrl+Tab select the next tab
// in every window of the program.
class LumbrelFrmApp : public wxApp {
public:
    ~LumbrelFrmApp() override;
    bool OnInit() override;
    int OnExit() override;
    int FilterEvent(wxEvent& event) override;

    // Whether event is the Tab key pressed while Control is held.
    static bool isTabCycleKey(const wxEvent& event, bool controlDown);

private:
    LumbrelFrm* frame = nullptr;
};

wxDECLARE_APP(LumbrelFrmApp);
