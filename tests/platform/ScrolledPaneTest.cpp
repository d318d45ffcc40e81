#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "platform/ScrolledPane.h"
#include "tests/support/ScrollInput.h"
#include "tests/support/TimeoutScale.h"

using quarvel::test::dragScrollBar;

namespace {

// Resizes the pane and waits (a watchdog, not a time limit) until the toolkit has
// allocated the new size and the scroll bars have followed.
void resizePane(wxWindow* pane, const wxSize& size) {
    pane->SetSize(size);
    const wxLongLong deadline = wxGetLocalTimeMillis() + 10000 * quarvel::test::timeoutScale();
    do {
        for (int i = 0; i < 20; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    } while (pane->GetSize() != size && wxGetLocalTimeMillis() < deadline);
    ASSERT_EQ(pane->GetSize(), size);
}

} // namespace

// Whether the pane moves its children or its owner lays them out again, they stand
// where the view start says: at every scroll position (one puts a child's edge at exactly
// -1, which the toolkit reads as "keep"), and after a resize that clamps the view start,
// back to the top left where nothing needs to scroll any more.
TEST(ScrolledPane, ChildrenStayInStepWithTheViewStartThroughScrollsAndResizes) {
    for (const bool relaysOut : {false, true}) {
        SCOPED_TRACE(relaysOut ? "laid out again by the owner" : "moved by the pane");
        auto* frame = new wxFrame(nullptr, wxID_ANY, "scrolled pane", wxPoint(0, 0), wxSize(700, 800));
        auto* pane = new quarvel::ScrolledPane(frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 200),
                                               wxHSCROLL | wxVSCROLL | wxNO_BORDER);
        const std::vector<wxRect> places = {{29, 9, 50, 50}, {150, 250, 60, 40}, {330, 540, 60, 50}};
        std::vector<wxWindow*> children;
        for (const wxRect& r : places) children.push_back(new wxPanel(pane, wxID_ANY, r.GetPosition(), r.GetSize()));
        auto layOut = [&] {
            for (size_t i = 0; i < children.size(); ++i) pane->place(children[i], places[i]);
        };
        if (relaysOut) pane->relayOutOnScroll(layOut);
        pane->SetScrollRate(10, 10);
        pane->SetVirtualSize(400, 600);
        frame->Show();
        resizePane(pane, wxSize(200, 200));

        auto expectInStep = [&](const char* where) {
            for (size_t i = 0; i < children.size(); ++i) {
                const wxPoint at = pane->CalcUnscrolledPosition(children[i]->GetPosition());
                EXPECT_EQ(std::make_pair(at.x, at.y), std::make_pair(places[i].x, places[i].y))
                    << where << ": child " << i << ", view start (" << pane->GetViewStart().x << ", "
                    << pane->GetViewStart().y << ")";
            }
        };
        auto dragTo = [&](int x, int y) {
            dragScrollBar(pane, wxHORIZONTAL, x);
            dragScrollBar(pane, wxVERTICAL, y);
        };

        dragTo(3, 1); // the first child's left edge at -1
        ASSERT_EQ(pane->GetViewStart(), wxPoint(3, 1));
        expectInStep("scrolled");
        dragTo(100, 100); // past the end: the last child shows whole
        EXPECT_TRUE(wxRect(pane->GetClientSize()).Contains(children.back()->GetRect()));
        expectInStep("scrolled to the end");

        resizePane(pane, wxSize(500, 700));
        EXPECT_EQ(pane->GetViewStart(), wxPoint(0, 0));
        expectInStep("grown past the content");
        for (wxWindow* child : children) EXPECT_TRUE(wxRect(pane->GetClientSize()).Contains(child->GetRect()));

        resizePane(pane, wxSize(200, 200));
        dragTo(100, 100);
        resizePane(pane, wxSize(450, 400)); // still too short: the view start clamps
        EXPECT_EQ(pane->GetViewStart().x, 0);
        expectInStep("grown, still scrolling");
        dragTo(0, 100);
        EXPECT_TRUE(wxRect(pane->GetClientSize()).Contains(children.back()->GetRect()));
        dragTo(0, 0);
        EXPECT_EQ(children.front()->GetPosition(), places.front().GetPosition());
        frame->Destroy();
        wxYield();
    }
}
