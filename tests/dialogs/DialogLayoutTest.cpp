#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/radiobut.h>
#include <wx/panel.h>
#include <wx/statbox.h>

#include "dialogs/DialogLayout.h"
#include "tests/dialogs/LayoutCases.h"

namespace quarvel::test {

std::vector<LayoutCase>& layoutCases() {
    static std::vector<LayoutCase> cases;
    return cases;
}

} // namespace quarvel::test

namespace {

bool isContainerOrBox(const wxWindow* w) {
    return dynamic_cast<const wxStaticBox*>(w) || dynamic_cast<const wxPanel*>(w);
}

// Lists and multi-line fields scroll what they hold: they may be smaller than their best
// size (which asks for room for everything), as on a small screen.
bool scrollsItsContent(const wxWindow* w) {
    if (dynamic_cast<const wxListCtrl*>(w)) return true;
    const auto* text = dynamic_cast<const wxTextCtrl*>(w);
    return text && text->IsMultiLine();
}

// A window inside a control (a list's header and rows) rather than on a panel.
bool isPartOfAControl(const wxWindow* w, const wxWindow* top) {
    for (const wxWindow* p = w->GetParent(); p && p != top; p = p->GetParent())
        if (!isContainerOrBox(p)) return true;
    return false;
}

// The window's rectangle in the client coordinates of top.
wxRect rectIn(const wxWindow* w, const wxWindow* top) {
    wxRect r = w->GetRect();
    for (const wxWindow* p = w->GetParent(); p && p != top; p = p->GetParent()) r.Offset(p->GetPosition());
    return r;
}

void collect(const wxWindow* parent, std::vector<const wxWindow*>& out) {
    for (const wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel()) continue;
        out.push_back(child);
        collect(child, out);
    }
}

void checkLayout(const std::string& name, wxDialog* dialog) {
    SCOPED_TRACE(name);
    const wxSize client = dialog->GetClientSize();
    std::vector<const wxWindow*> all;
    collect(dialog, all);
    ASSERT_FALSE(all.empty());
    for (const wxWindow* w : all) {
        if (!w->IsShown()) continue;
        const wxRect r = rectIn(w, dialog);
        EXPECT_TRUE(wxRect(wxPoint(0, 0), client).Contains(r))
            << w->GetClassInfo()->GetClassName() << " '" << w->GetLabel() << "' id " << w->GetId() << " at ("
            << r.x << ", " << r.y << ") " << r.width << " x " << r.height << " outside the client area " << client.x
            << " x " << client.y;
        if (isContainerOrBox(w) || scrollsItsContent(w) || isPartOfAControl(w, dialog)) continue;
        const wxSize best = w->GetBestSize();
        EXPECT_TRUE(r.width >= best.x && r.height >= best.y)
            << "'" << w->GetLabel() << "' id " << w->GetId() << " is smaller than its best size";
    }
    // Controls that hold windows of their own (a list's header and rows) lay those out
    // themselves: only the children of the dialog, its panels and group boxes are compared.
    std::vector<const wxWindow*> containers{dialog};
    for (const wxWindow* w : all)
        if (isContainerOrBox(w)) containers.push_back(w);
    for (const wxWindow* parent : containers) {
        std::vector<const wxWindow*> siblings;
        for (const wxWindow* c : parent->GetChildren())
            if (c->IsShown() && !c->IsTopLevel() && !isContainerOrBox(c)) siblings.push_back(c);
        for (std::size_t i = 0; i < siblings.size(); ++i)
            for (std::size_t j = i + 1; j < siblings.size(); ++j)
                EXPECT_FALSE(siblings[i]->GetRect().Intersects(siblings[j]->GetRect()))
                    << "'" << siblings[i]->GetLabel() << "' id " << siblings[i]->GetId() << " overlaps '"
                    << siblings[j]->GetLabel() << "' id " << siblings[j]->GetId();
    }
}

} // namespace

TEST(DialogLayout, EveryDialogKeepsItsControlsInsideAndApart) {
    const auto& cases = quarvel::test::layoutCases();
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        wxDialog* dialog = c.make();
        ASSERT_NE(dialog, nullptr) << c.name;
        checkLayout(c.name, dialog);
        dialog->Destroy();
    }
}

TEST(DialogLayout, ScalesDesignPositionsButNeverShrinks) {
    const quarvel::DialogLayout small(0.5, 0.8);
    EXPECT_EQ(small.factorX(), 1.0);
    EXPECT_EQ(small.factorY(), 1.0);
    EXPECT_EQ(small.pos(10, 20), wxPoint(10, 20));
    const quarvel::DialogLayout large(1.5, 2.0);
    EXPECT_EQ(large.pos(10, 20), wxPoint(15, 40));
    EXPECT_EQ(large.size(100, -1), wxSize(150, -1));
}

TEST(DialogLayout, HiddenControlsPushNothingAway) {
    // A dialog that keeps a hidden button in the place of a shown one, and a hidden radio
    // button in front of its group, as the GTK radio groups need.
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "Hidden controls");
    const quarvel::DialogLayout layout(dialog);
    auto* panel = new wxPanel(dialog, 1001);
    auto* pause = new wxButton(panel, 1002, "Pause", layout.pos(16, 16), layout.size(90, 30));
    auto* resume = new wxButton(panel, 1003, "Resume", layout.pos(16, 16), layout.size(90, 30));
    auto* hiddenRadio = new wxRadioButton(panel, 1004, "", layout.pos(16, 60), wxDefaultSize, wxRB_GROUP);
    auto* first = new wxRadioButton(panel, 1005, "First", layout.pos(16, 60), layout.size(90, 20));
    resume->Hide();
    hiddenRadio->Hide();
    layout.place(pause, 16, 16, 90, 30);
    layout.place(resume, 16, 16, 90, 30);
    layout.place(first, 16, 60, 90, 20);
    const wxPoint pauseAt = pause->GetPosition();
    const wxPoint firstAt = first->GetPosition();
    layout.fit(dialog, panel, 200, 120);
    EXPECT_EQ(pause->GetPosition(), pauseAt);
    EXPECT_EQ(resume->GetPosition(), pauseAt);
    EXPECT_EQ(first->GetPosition(), firstAt);
    EXPECT_EQ(hiddenRadio->GetPosition(), firstAt);
    dialog->Destroy();
}
