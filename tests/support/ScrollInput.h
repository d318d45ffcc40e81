#pragma once
// Scrolling a window as the user does on GTK: the wheel or a drag moves the native scroll
// bar, which then sends the toolkit's scroll event.
#include <wx/scrolwin.h>

namespace quarvel::test {

inline void sendScrollEvent(wxScrolledWindow* window, wxEventType type, int orientation) {
    wxScrollWinEvent event(type, window->GetScrollPos(orientation), orientation);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// Turns the wheel over the window by notches (down for a positive count), each of
// which moves the vertical bar by 3 lines.
inline void turnWheel(wxScrolledWindow* window, int notches) {
    for (int n = 0; n < (notches < 0 ? -notches : notches); ++n) {
        window->SetScrollPos(wxVERTICAL, window->GetScrollPos(wxVERTICAL) + (notches < 0 ? -3 : 3));
        sendScrollEvent(window, wxEVT_SCROLLWIN_THUMBTRACK, wxVERTICAL);
    }
}

// Drags the bar's thumb to position (in scroll units; a drag past the end stops there).
inline void dragScrollBar(wxScrolledWindow* window, int orientation, int position) {
    window->SetScrollPos(orientation, position);
    sendScrollEvent(window, wxEVT_SCROLLWIN_THUMBTRACK, orientation);
    sendScrollEvent(window, wxEVT_SCROLLWIN_THUMBRELEASE, orientation);
}

} // namespace quarvel::test
