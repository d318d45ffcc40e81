#include "dialogs/DialogLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <wx/panel.h>
#include <wx/statbox.h>

#include <wx/toplevel.h>
#include <wx/window.h>

namespace quarvel {

namespace {
// The average character width is measured the way dialog units are defined: over the
// 52 letters of the alphabet.
const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

int scaled(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

// The language's own checked cast: wxDynamicCast first converts the pointer to the target
// type and only then asks whether it is one, which is undefined for any other window.
bool isBoxOrPanel(const wxWindow* w) {
    return dynamic_cast<const wxStaticBox*>(w) || dynamic_cast<const wxPanel*>(w);
}

// Some designs let neighbouring controls touch by a pixel or two, and best sizes can make
// a control reach into the next one. The earlier control is trimmed back toward its best
// size; what still overlaps moves the later control away, along the axis on which the two
// stand apart in the design. Hidden controls take no part: a dialog may keep one in the
// place of another (a button that replaces another, the hidden first button of a radio
// group), and neither may be pushed away by it.
void separateSiblings(wxWindow* parent) {
    std::vector<wxWindow*> controls;
    for (wxWindow* child : parent->GetChildren())
        if (!child->IsTopLevel() && !isBoxOrPanel(child) && child->IsShown()) controls.push_back(child);
    for (int pass = 0; pass < 4; ++pass) {
        bool moved = false;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = 0; j < controls.size(); ++j) {
                if (i == j) continue;
                wxRect a = controls[i]->GetRect();
                wxRect b = controls[j]->GetRect();
                if (!a.Intersects(b)) continue;
                const bool vertical = std::abs(b.y - a.y) >= std::abs(b.x - a.x);
                if (vertical ? b.y < a.y || (b.y == a.y && j < i) : b.x < a.x || (b.x == a.x && j < i)) continue;
                const wxSize best = controls[i]->GetBestSize();
                if (vertical) {
                    a.height = std::max(best.y, std::min(a.height, b.y - a.y));
                    if (a.GetBottom() >= b.y) b.y = a.GetBottom() + 1;
                } else {
                    a.width = std::max(best.x, std::min(a.width, b.x - a.x));
                    if (a.GetRight() >= b.x) b.x = a.GetRight() + 1;
                }
                controls[i]->SetSize(a);
                controls[j]->SetSize(b);
                moved = true;
            }
        }
        if (!moved) break;
    }
}
} // namespace

DialogLayout::DialogLayout(const wxWindow* window) {
    int width = 0, height = 0;
    window->GetTextExtent(kAlphabet, &width, &height);
    const double charWidth = width / 52.0;
    const double charHeight = std::max(height, window->GetCharHeight());
    fx_ = std::max(1.0, charWidth / kDesignCharWidth);
    fy_ = std::max(1.0, charHeight / kDesignCharHeight);
}

DialogLayout::DialogLayout(double factorX, double factorY)
    : fx_(std::max(1.0, factorX)), fy_(std::max(1.0, factorY)) {}

wxPoint DialogLayout::pos(int x, int y) const { return wxPoint(scaled(x, fx_), scaled(y, fy_)); }

wxSize DialogLayout::size(int width, int height) const {
    return wxSize(width < 0 ? -1 : scaled(width, fx_), height < 0 ? -1 : scaled(height, fy_));
}

void DialogLayout::place(wxWindow* control, int x, int y, int width, int height) const {
    const wxSize best = control->GetBestSize();
    wxSize wanted = size(width, height);
    wanted.x = std::max(wanted.x, best.x);
    wanted.y = std::max(wanted.y, best.y);
    control->SetSize(wxRect(pos(x, y), wanted));
}

void DialogLayout::fit(wxTopLevelWindow* dialog, wxWindow* panel, int designClientWidth,
                       int designClientHeight) const {
    separateSiblings(panel);
    wxSize client = size(designClientWidth, designClientHeight);
    const int margin = scaled(kMargin, std::min(fx_, fy_));
    for (const wxWindow* child : panel->GetChildren()) {
        const wxRect r = child->GetRect();
        client.x = std::max(client.x, r.GetRight() + 1 + margin);
        client.y = std::max(client.y, r.GetBottom() + 1 + margin);
    }
    dialog->SetClientSize(client);
    panel->SetSize(wxRect(wxPoint(0, 0), client));
    dialog->Centre(wxBOTH);
}

} // namespace quarvel
