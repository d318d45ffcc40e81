/*
 * Places analyzer controls at designed coordinates, scaled by a DialogLayout whose vertical factor
 * is limited so the window fits the screen, then fixes what taller native controls break. A page
 * creates its controls through box, caption, value and button, registers each group box with its
 * controls and the footer buttons, and then calls arrange once. arrange walks the groups from top
 * to bottom: it pushes each box below the one above, pushes its controls below its label,
 * separates overlapping rows, grows the box around them, aligns the right edges and moves the
 * footer down. setValue fills value labels afterwards.
 */
#include "analyzer/AnalyzerLayout.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "platform/OneLine.h"

namespace quarvel::analyzer {

namespace {
// The analyzer window's designed height with its caption, and the room the window
// manager, the notebook's tabs and GTK's taller buttons take beyond the scaled design.
constexpr double kDesignedHeight = 506.0;
// Taken from the display's client height before dividing. A 768-pixel area gives a fitting factor
// of (768 - 110) / 506, which is about 1.30.
constexpr int kExtraHeight = 110;

void moveBy(wxWindow* w, int dy) {
    if (dy != 0) w->Move(w->GetPosition().x, w->GetPosition().y + dy);
}
// A control taller than designed (GTK's buttons) can reach into the row below it: that row
// (every control that starts at about its height) and every row under it move down until
// nothing overlaps.
void separateRows(std::vector<wxWindow*> controls, int gap) {
    // The stable sort keeps the designed order among controls whose tops are equal.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const wxWindow* a, const wxWindow* b) { return a->GetPosition().y < b->GetPosition().y; });
    for (std::size_t i = 1; i < controls.size(); ++i) {
        const wxRect r = controls[i]->GetRect();
        int dy = 0;
        for (std::size_t j = 0; j < i; ++j) {
            const wxRect above = controls[j]->GetRect();
            // Only controls that start strictly higher count, so two controls on one row never
            // push each other apart. Example: a control above with its bottom at 40, a gap of 4
            // and r.y = 38 gives dy = 40 + 1 + 4 - 38 = 7.
            if (above.y < r.y && above.Intersects(r)) dy = std::max(dy, above.GetBottom() + 1 + gap - r.y);
        }
        if (dy == 0) continue;
        // The row reaches a third of this control's height (at least 2 pixels) above its top, so
        // slightly higher neighbours move with it. A height of 24 gives rowTop = r.y - 8, and
        // everything below rowTop moves by dy.
        const int rowTop = r.y - std::max(2, r.height / 3);
        for (wxWindow* c : controls)
            if (c->GetPosition().y >= rowTop) moveBy(c, dy);
    }
}

} // namespace

DialogLayout analyzerScale(const wxWindow* window) {
    const DialogLayout font(window);
    // GetFromWindow gives a negative index when the window is on no display; clamping to 0 falls
    // back to the first display, and a zero height falls back to 768.
    int display = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(window)))).GetClientArea().height;
    if (display <= 0) display = 768;
    const double fitting = (display - kExtraHeight) / kDesignedHeight;
    // The width keeps the font's factor. The height takes the smaller of the font's factor and the
    // fitting factor, so a large font cannot push the window past the screen.
    return DialogLayout(font.factorX(), std::min(font.factorY(), fitting));
}

wxStaticBox* AnalyzerLayout::box(wxWindow* parent, int id, const wxString& text, int x, int y, int width, int height) {
    return new wxStaticBox(parent, id, text, scale_.pos(x, y), scale_.size(width, height));
}

wxStaticText* AnalyzerLayout::caption(wxWindow* parent, int id, const wxString& text, int x, int y, const char* name) {
    auto* label = new wxStaticText(parent, id, text, scale_.pos(x, y), wxDefaultSize, 0, name);
    scale_.place(label, x, y);
    return label;
}

wxStaticText* AnalyzerLayout::value(wxWindow* parent, int id, const char* name, int x, int y, int right,
                                    const wxString& widest) {
    auto* label = new wxStaticText(parent, id, wxString(), scale_.pos(x, y), wxDefaultSize,
                                   wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, name);
    // The designed span, scaled, widened to the sample text plus 2 pixels, so the longest expected
    // value shows without an ellipsis.
    int width = scale_.size(right - x, 0).x;
    if (!widest.empty()) width = std::max(width, label->GetTextExtent(widest).x + 2);
    // wxST_NO_AUTORESIZE keeps the label from sizing itself, so its height is set here to one text
    // line.
    label->SetSize(wxRect(scale_.pos(x, y), wxSize(width, label->GetCharHeight() + 2)));
    return label;
}

wxButton* AnalyzerLayout::button(wxWindow* parent, int id, const wxString& text, int x, int y, int width, int height,
                                 const char* name) {
    auto* button = new wxButton(parent, id, text, scale_.pos(x, y), scale_.size(width, height), 0,
                                wxDefaultValidator, name);
    scale_.place(button, x, y, width, height);
    return button;
}

void AnalyzerLayout::place(wxWindow* control, int x, int y, int width, int height) const {
    scale_.place(control, x, y, width, height);
}

void AnalyzerLayout::group(wxStaticBox* box, std::vector<wxWindow*> controls) {
    groups_.push_back({box, std::move(controls)});
}

wxSize AnalyzerLayout::arrange() {
    // Sorting by top lets each box depend only on the bottom of the box processed before it, kept
    // in lowest.
    std::sort(groups_.begin(), groups_.end(),
              [](const Group& a, const Group& b) { return a.box->GetPosition().y < b.box->GetPosition().y; });
    // Design margins in scaled pixels: 10 at the sides, 8 below the controls and a gap of 4
    // between boxes and rows.
    const int side = scale_.size(10, 0).x;
    const int bottom = scale_.size(0, 8).y;
    const int gap = scale_.size(0, 4).y;
    int lowest = 0;
    wxWindow* parent = nullptr;
    for (Group& g : groups_) {
        parent = g.box->GetParent();
        // Below the box above, as far as the design had it below.
        const int shift = std::max(0, lowest + gap - g.box->GetPosition().y);
        moveBy(g.box, shift);
        for (wxWindow* c : g.controls) moveBy(c, shift);
        // Around its controls: label on top, a margin at the sides and below.
        wxRect outer = g.box->GetRect();
        int top = 0, left = 0, height = 0, width = 0;
        g.box->GetBordersForSizer(&top, &left);
        // The label band is the larger of the sizer's top border and one text line. Every control
        // moves down by the largest overlap, so the top row clears the label by gap.
        const int labelBottom = outer.y + std::max(top, g.box->GetCharHeight());
        int push = 0;
        for (wxWindow* c : g.controls) push = std::max(push, labelBottom + gap - c->GetPosition().y);
        for (wxWindow* c : g.controls) moveBy(c, push);
        separateRows(g.controls, gap);
        for (wxWindow* c : g.controls) {
            const wxRect r = c->GetRect();
            // Measured from the box's own top-left; with the max against outer below, a box only
            // grows and never shrinks below its designed size.
            width = std::max(width, r.GetRight() + 1 + side - outer.x);
            height = std::max(height, r.GetBottom() + 1 + bottom - outer.y);
        }
        outer.width = std::max(outer.width, width);
        outer.height = std::max(outer.height, height);
        g.box->SetSize(outer);
        lowest = outer.GetBottom() + 1;
    }
    // Boxes designed side by side in one column end at one right edge.
    int right = 0;
    for (const Group& g : groups_) right = std::max(right, g.box->GetRect().GetRight());
    for (Group& g : groups_) {
        const wxRect r = g.box->GetRect();
        // Every box ends at the rightmost box's edge; positions and heights stay as they are.
        g.box->SetSize(r.x, r.y, right + 1 - r.x, r.height);
    }
    // All footer controls move by the same amount, the most any of them needs to sit gap below the
    // lowest box, so their row stays level; the shift is never negative.
    const int footerShift = std::max(0, [&] {
        int shift = 0;
        for (wxWindow* c : footer_) shift = std::max(shift, lowest + gap - c->GetPosition().y);
        return shift;
    }());
    for (wxWindow* c : footer_) moveBy(c, footerShift);
    // With no groups the parent comes from the footer; with neither, the extent stays 0 by 0.
    if (!parent && !footer_.empty()) parent = footer_.front()->GetParent();
    wxSize extent(0, 0);
    if (parent) {
        const int margin = scale_.size(DialogLayout::kMargin, 0).x;
        for (const wxWindow* child : parent->GetChildren()) {
            // Top-level children are skipped because their rectangles are not in this parent's
            // coordinates.
            if (child->IsTopLevel()) continue;
            const wxRect r = child->GetRect();
            extent.x = std::max(extent.x, r.GetRight() + 1 + margin);
            extent.y = std::max(extent.y, r.GetBottom() + 1 + margin);
        }
    }
    return extent;
}

void setValue(wxStaticText* label, const wxString& text) {
    // A label holds one line, and shows '&' as it is.
    const wxString line = oneLine(text);
    label->SetLabelText(line);
    // The tool tip is removed when the text fits, so a tip left from an earlier, longer value does
    // not stay.
    if (label->GetTextExtent(line).x > label->GetSize().x)
        label->SetToolTip(line);
    else
        label->UnsetToolTip();
}

} // namespace quarvel::analyzer
