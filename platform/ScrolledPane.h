#pragma once
#include <functional>
#include <utility>

#include <wx/scrolwin.h>

namespace quarvel {

// A scrolled window whose children always stand where its view start says, with classic
// scroll bars. The toolkit's own scrolling fails it on GTK twice: a resize or a smaller
// scrolled area clamps the view start (back to 0 once nothing needs to scroll) without
// moving the children, which keep the old offset out of reach of the scroll bar; and
// children it moves while GTK allocates sizes (a window being maximised) are not drawn.
// So the pane moves its children itself, or has its owner lay them out again.
class ScrolledPane : public wxScrolledWindow {
public:
    ScrolledPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                 const wxString& name = wxASCII_STR(wxPanelNameStr));

    // Scrolling calls relayout, which places the children itself (through
    // CalcScrolledPosition), instead of moving them.
    void relayOutOnScroll(std::function<void()> relayout) { relayout_ = std::move(relayout); }
    // Gives child the rectangle unscrolled in the scrolled area, at the current view start.
    void place(wxWindow* child, const wxRect& unscrolled);

    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;
    void AdjustScrollbars() override;

private:
    wxPoint childrenOffset_; // how far scrolling has moved the children, in pixels
    std::function<void()> relayout_;
};

} // namespace quarvel
