// The names of OddNames.h as the title and as the track name of a tab exported as an image
// at two widths, read from the image's ink: each on one line inside its room and the
// margins, as wide as its one line (no code box, no tab stop's gap), and a shortened
// name's "…" at the end where it was cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <wx/frame.h>
#include <wx/image.h>

#include "tabview/PageLayout.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TextWidth.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/OddNames.h"
#include "tests/tabview/TabFixtures.h"
#include "tests/tabview/gui/ImageInk.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

const wxString kFiller = "Quarvel";  // the other name of the page
constexpr int kHeaderBottom = 122;   // the header's rows end above the clef

// A run of inked columns in a band of rows, and the rows its ink takes.
struct InkRun {
    int left, right, top, bottom;  // right, bottom one past
};

std::vector<InkRun> inkRuns(const wxImage& image, int x0, int x1, int y0, int y1) {
    std::vector<InkRun> runs;
    bool inRun = false;
    for (int x = std::max(0, x0); x < std::min(image.GetWidth(), x1); ++x) {
        int top = INT_MAX, bottom = INT_MIN;
        for (int y = std::max(0, y0); y < std::min(image.GetHeight(), y1); ++y) {
            if (!inked(image, x, y)) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
        if (top == INT_MAX) {
            inRun = false;
            continue;
        }
        if (!inRun) runs.push_back({x, x, top, bottom});
        InkRun& run = runs.back();
        run.right = x + 1;
        run.top = std::min(run.top, top);
        run.bottom = std::max(run.bottom, bottom);
        inRun = true;
    }
    return runs;
}

// Whether the ink at one end of a line is an ellipsis: its two outer dots, small and side
// by side on one line (the inner dot may touch the letter beside it).
bool endsInDots(const std::vector<InkRun>& runs, bool atLeft, double em) {
    if (runs.size() < 3) return false;
    const InkRun& outer = atLeft ? runs[0] : runs[runs.size() - 1];
    const InkRun& next = atLeft ? runs[1] : runs[runs.size() - 2];
    for (const InkRun* dot : {&outer, &next})
        if (dot->right - dot->left > 0.25 * em || dot->bottom - dot->top > 0.25 * em) return false;
    const int gap = atLeft ? next.left - outer.right : outer.left - next.right;
    return std::abs(outer.bottom - next.bottom) <= 1 && gap <= 0.3 * em;
}

// The tab's page exported as an image at the control's width.
wxImage exported(TablatureControl& control, const wxString& path) {
    EXPECT_TRUE(control.exportToImage(path, wxBITMAP_TYPE_PNG));
    return wxImage(path, wxBITMAP_TYPE_PNG);
}

void name(TablatureControl& control, const wxString& title, const wxString& track) {
    TablatureDocument& doc = control.document();
    doc.setTitle(title);
    doc.setTrackName(track);
    control.finalise();
}

// The first row of the header where two images differ; -1 when the headers are alike,
// pixel by pixel.
int firstDifferentRow(const wxImage& a, const wxImage& b) {
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() < kHeaderBottom || b.GetHeight() < kHeaderBottom) return 0;
    for (int y = 0; y < kHeaderBottom; ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) || a.GetBlue(x, y) != b.GetBlue(x, y))
                return y;
    return -1;
}

} // namespace

TEST(NamesOnOneLineOnScreen, EachNameIsOneLineInsideItsRoomWithTheEllipsisAtItsCutInImages) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tab");
    auto* control = new TablatureControl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    TablatureDocument& doc = control->document();
    prepare(doc);
    addRun(doc, 4, kQuarter);
    doc.setInstrumentName("");
    doc.setTuningName("");
    frame->Show();
    const wxString dir = wxString::FromUTF8(makeTempDir());
    PageTextWidth widthOf;
    for (const int frameWidth : {1024, 600}) {
        frame->SetClientSize(frameWidth, 400);
        control->SetSize(0, 0, frameWidth, 400);
        wxYield();
        const int width = control->GetClientSize().GetWidth();
        for (const OddName& odd : oddNames()) {
            for (const bool asTitle : {true, false}) {
                SCOPED_TRACE(std::string(odd.what) + (asTitle ? " as the title at " : " as the track name at ") +
                             std::to_string(width));
                // The page as it shows the name, and as it shows the one line that stands for it.
                name(*control, asTitle ? odd.oneLine : kFiller, asTitle ? kFiller : odd.oneLine);
                const wxImage oneLine = exported(*control, dir + "/one-line.png");
                name(*control, asTitle ? odd.name : kFiller, asTitle ? kFiller : odd.name);
                const wxImage image = exported(*control, dir + "/name.png");
                ASSERT_TRUE(image.IsOk() && oneLine.IsOk());
                // Drawn as its one line: no more lines, no code box, no tab stop's gap.
                EXPECT_EQ(firstDifferentRow(image, oneLine), -1) << "the header differs from that of the name's one line";

                RecordingCanvas header;
                int height = 0;
                renderBetweenCoords(header, doc, 0, 130, RENDER_SCREEN, width, 0, height);
                wxString shown;
                int x = 25, y = 0, columnX = width;
                for (const RecordingCanvas::Call& call : header.texts()) {
                    if (asTitle && call.y == 20) {
                        shown = call.text;
                        x = call.x;
                        y = call.y;
                    }
                    if (!asTitle && call.y == 70 && call.x == 25) {
                        shown = call.text;
                        y = call.y;
                    }
                    if (call.y == 70 && call.x > 25) columnX = call.x;
                }
                const int roomRight = asTitle ? width - 25 : columnX - 20;
                const int rowBottom = y + (asTitle ? 40 : 25);
                const double em = asTitle ? 27 : 15;
                // Inside the margins and its room: nothing left of the margin, nor between
                // the name's room and the other column.
                EXPECT_TRUE(inkRuns(image, 0, 25 - 1, 0, kHeaderBottom).empty());
                EXPECT_TRUE(inkRuns(image, width - 25 + 1, image.GetWidth(), 0, kHeaderBottom).empty());
                if (!asTitle) {
                    EXPECT_TRUE(inkRuns(image, roomRight + 1, columnX, y, rowBottom).empty()) << "past its room";
                }

                // A shortened name's "…" stands at the cut: the three dots are the name's
                // last ink, or, when it reads right to left, its first (after "Track: ").
                if (!shown.Contains(wxString::FromUTF8("…"))) continue;
                const int nameLeft = asTitle ? x - 1 : 25 + widthOf(FontRole::Header, "Track:") + 1;
                const std::vector<InkRun> runs = inkRuns(image, nameLeft, roomRight + 2, y, rowBottom);
                ASSERT_GE(runs.size(), 3u);
                EXPECT_TRUE(endsInDots(runs, odd.rightToLeft, em))
                    << "no ellipsis at the " << (odd.rightToLeft ? "left" : "right") << " end of the name";
                EXPECT_FALSE(endsInDots(runs, !odd.rightToLeft, em)) << "an ellipsis at the name's start";
            }
        }
    }
    frame->Destroy();
    wxYield();
}
