#include "app/LumbrelApp.h"

#include <wx/splash.h>
#include <wx/utils.h>

#include "app/LumbrelFrm.h"
#include "platform/DialogMessageSink.h"
#include "platform/FileSizeSignal.h"
#include "platform/MessageSink.h"

LumbrelFrmApp::~LumbrelFrmApp() = default;

bool LumbrelFrmApp::OnInit() {
    quarvel::ignoreFileSizeSignal();
    static quarvel::DialogMessageSink messageBoxes;
    quarvel::setMessageSink(&messageBoxes);
    // The frame can be resized: the window manager ignores maximising a window that cannot.
    frame = new LumbrelFrm(nullptr, 1, "Lumbrel", wxDefaultPosition, wxDefaultSize,
                           wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxRESIZE_BORDER);
    SetTopWindow(frame);
    frame->Show(true);
    // The splash stays above the window even where no window manager keeps it on top.
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<wxSplashScreen*>(window)) window->Raise();
    return true;
}

int LumbrelFrmApp::OnExit() { return 0; }

bool LumbrelFrmApp::isTabCycleKey(const wxEvent& event, bool controlDown) {
    return event.GetEventType() == wxEVT_KEY_DOWN && static_cast<const wxKeyEvent&>(event).GetKeyCode() == WXK_TAB &&
           controlDown;
}

int LumbrelFrmApp::FilterEvent(wxEvent& event) {
    // The keyboard is asked, not the event: the toolkit's own key handling may strip it.
    if (event.GetEventType() == wxEVT_KEY_DOWN && isTabCycleKey(event, wxGetKeyState(WXK_CONTROL))) {
        // While a conversion or a modal dialog runs, the key is the dialog's own.
        if (frame && wxTopLevelWindows.Find(frame) && !frame->isTabSwitchingLocked()) {
            frame->advanceTabSelection();
            return Event_Processed; // the key goes to no other handler
        }
    }
    event.Skip();
    return Event_Skip;
}
