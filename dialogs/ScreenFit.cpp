#include "dialogs/ScreenFit.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/statbox.h>
#include <wx/toplevel.h>

namespace quarvel {

void fitToScreenHeight(wxTopLevelWindow* dialog, wxWindow* panel, wxWindow* stretchable, int minHeight,
                       int availableHeight) {
    if (availableHeight < 0) {
        const int index = wxDisplay::GetFromWindow(dialog);
        const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
        availableHeight = area.height - kWindowFrameAllowance;
    }
    // The panel has the size the layout wanted; the window may already be cut to the screen.
    const wxSize client = panel->GetSize();
    const wxRect flexible = stretchable->GetRect();
    const int cut = std::min(client.y - availableHeight, flexible.height - minHeight);
    if (cut <= 0) return;
    for (wxWindow* child : panel->GetChildren()) {
        if (child == stretchable) continue;
        wxRect r = child->GetRect();
        if (r.y >= flexible.GetBottom()) {
            r.y -= cut;  // below it: moves up
        } else if (dynamic_cast<wxStaticBox*>(child) && r.Contains(flexible)) {
            r.height -= cut;  // a box around it: shrinks with it
        } else {
            continue;
        }
        child->SetSize(r);
    }
    stretchable->SetSize(flexible.x, flexible.y, flexible.width, flexible.height - cut);
    const wxSize smaller(client.x, client.y - cut);
    dialog->SetClientSize(smaller);
    panel->SetSize(wxRect(wxPoint(0, 0), smaller));
    dialog->Centre(wxBOTH);
}

} // namespace quarvel
