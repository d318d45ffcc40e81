/*
 * Grows a group box to the union of the given controls' rectangles plus a scaled margin on the
 * right and below, keeping its position.
 */
#include "dialogs/GroupBoxFit.h"

#include <algorithm>

#include <wx/statbox.h>

#include "dialogs/DialogLayout.h"

namespace quarvel {

void encloseInGroupBox(wxStaticBox* box, std::initializer_list<const wxWindow*> controls,
                       const DialogLayout& layout, int designMargin) {
    wxRect inside;
    // The union starts empty, so the first control's rectangle replaces it. Uniting with the empty
    // rectangle would drag the union to the origin.
    for (const wxWindow* control : controls) inside = inside.IsEmpty() ? control->GetRect() : inside.Union(control->GetRect());
    // An empty list, or controls with only empty rectangles, leaves the box as it is.
    if (inside.IsEmpty()) return;
    const wxPoint margin = layout.pos(designMargin, designMargin);
    const wxRect rect = box->GetRect();
    // Example with factor 1: a box at x 11 and width 315, with controls ending at right edge 320,
    // gets width max(315, 320 + 12 - 11) = 321.
    box->SetSize(rect.x, rect.y, std::max(rect.width, inside.GetRight() + margin.x - rect.x),
                 std::max(rect.height, inside.GetBottom() + margin.y - rect.y));
}

} // namespace quarvel
