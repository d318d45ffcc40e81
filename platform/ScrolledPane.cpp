#include "platform/ScrolledPane.h"

#include <algorithm>

#include "platform/ClassicScrollbars.h"

namespace quarvel {

ScrolledPane::ScrolledPane(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name)
    : wxScrolledWindow(parent, id, pos, size, style, name) {
    showClassicScrollbars(this); // a pane too small for its content shows that it scrolls
}

void ScrolledPane::place(wxWindow* child, const wxRect& unscrolled) {
    const wxPoint at = CalcScrolledPosition(unscrolled.GetPosition());
    // Without the flag, a child scrolled to exactly -1 would keep its old coordinate.
    child->SetSize(at.x, at.y, std::max(1, unscrolled.width), std::max(1, unscrolled.height), wxSIZE_ALLOW_MINUS_ONE);
}

void ScrolledPane::ScrollWindow(int dx, int dy, const wxRect*) {
    childrenOffset_ += wxPoint(dx, dy);
    if (relayout_) {
        relayout_();
    } else {
        for (wxWindow* child : GetChildren()) {
            const wxRect r = child->GetRect();
            child->SetSize(r.x + dx, r.y + dy, r.width, r.height, wxSIZE_ALLOW_MINUS_ONE);
        }
    }
    Refresh();
}

void ScrolledPane::AdjustScrollbars() {
    wxScrolledWindow::AdjustScrollbars();
    // The toolkit may have clamped the view start without scrolling.
    const wxPoint wanted = CalcScrolledPosition(wxPoint(0, 0));
    if (wanted != childrenOffset_) ScrollWindow(wanted.x - childrenOffset_.x, wanted.y - childrenOffset_.y);
}

} // namespace quarvel
