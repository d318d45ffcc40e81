// Header texts in Chinese, Arabic, Hebrew and emoji as the toolkit draws them: in the
// window, in an image and on a printed page every name leaves ink, every text stays between
// the page's margins, and the two texts of a row keep apart, at narrow widths too.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TextWidth.h"
#include "tabview/gui/TabPrintout.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/TabFixtures.h"
#include "tests/tabview/gui/ImageInk.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

void nameInOtherScripts(TablatureDocument& doc) {
    prepare(doc);
    addRun(doc, 4, kQuarter);
    doc.setTitle(wxString::FromUTF8("这是一个非常非常长的中文标题，用来看它是否留在页边之内并且在需要时被缩短"));
    doc.setTrackName(wxString::FromUTF8("中文吉他 גיטרה עברית 🎸😀 قيثارة عربية 中文吉他第一轨"));
    doc.setInstrumentName(wxString::FromUTF8("قيثارة عربية ذات ستة أوتار"));
    doc.setTuningName(wxString::FromUTF8("标准调弦 EADGBE 🎵 גיטרה"));
}

// Columns of [x0, x1) that hold ink in rows [y0, y1).
int inkedColumns(const wxImage& image, int x0, int x1, int y0, int y1) {
    int columns = 0;
    for (int x = std::max(0, x0); x < std::min(image.GetWidth(), x1); ++x) {
        bool any = false;
        for (int y = std::max(0, y0); y < std::min(image.GetHeight(), y1) && !any; ++y) any = inked(image, x, y);
        columns += any;
    }
    return columns;
}

// The header of a page drawn at `width` (1 pixel a layout unit) as `image` shows it.
void expectHeaderInside(const wxImage& image, const TablatureDocument& doc, RenderingMode mode, int width) {
    RecordingCanvas layout;
    int height = 0;
    renderBetweenCoords(layout, doc, 0, 130, mode, width, 0, height);
    const int w = mode == RENDER_PRINT ? kPrintWidth : width;
    PageTextWidth widthOf;
    int rightColumn = INT_MAX;
    for (const RecordingCanvas::Call& call : layout.texts()) {
        if (call.y == 70) rightColumn = call.x > 25 ? call.x : rightColumn;
    }
    ASSERT_NE(rightColumn, INT_MAX);
    int texts = 0;
    for (const RecordingCanvas::Call& call : layout.texts()) {
        if (call.y != 20 && call.y != 70 && call.y != 95) continue;
        SCOPED_TRACE(call.text.utf8_string());
        ++texts;
        const int right = call.x + widthOf(call.font, call.text);
        const int rows = call.y == 20 ? 40 : 25;
        EXPECT_GE(2 * inkedColumns(image, call.x, right, call.y, call.y + rows), right - call.x) << "a name left no ink";
    }
    EXPECT_EQ(texts, 5);
    // Nothing of the header left of the margin or right of it, nor in the gap between the
    // two columns of a row.
    EXPECT_EQ(inkedColumns(image, 0, 25 - 1, 0, 130), 0);
    EXPECT_EQ(inkedColumns(image, w - 25 + 1, image.GetWidth(), 0, 130), 0) << "the page ends at " << w;
    EXPECT_EQ(inkedColumns(image, rightColumn - 19, rightColumn, 65, 125), 0) << "the texts of a row overlap";
}

wxImage whiteImage(int width, int height, const std::function<void(wxDC&)>& draw) {
    wxBitmap bitmap(width, height);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

} // namespace

TEST(OtherScriptsOnScreen, EveryNameLeavesInkBetweenTheMarginsInTheWindowInImagesAndInPrint) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "tab");
    auto* control = new TablatureControl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    nameInOtherScripts(control->document());
    control->finalise();
    frame->Show();
    const std::string dir = makeTempDir();
    // Wider than the page, so that ink past its right edge would show.
    for (const int frameWidth : {447, 600, 820}) {
        frame->SetClientSize(frameWidth, 400);
        control->SetSize(0, 0, frameWidth, 400);
        wxYield();
        const int width = control->GetClientSize().GetWidth();  // the page: the frame less the scroll bar
        SCOPED_TRACE(width);
        {
            SCOPED_TRACE("window");
            const wxImage shown = whiteImage(width + 300, 130, [&](wxDC& dc) { control->PaintOn(dc); });
            expectHeaderInside(shown, control->document(), RENDER_SCREEN, width);
        }
        {
            SCOPED_TRACE("png");
            const wxString path = wxString(dir) + wxString::Format("/header%d.png", width);
            ASSERT_TRUE(control->exportToImage(path, wxBITMAP_TYPE_PNG));
            const wxImage image(path, wxBITMAP_TYPE_PNG);
            ASSERT_TRUE(image.IsOk());
            expectHeaderInside(image, control->document(), RENDER_SCREEN, width);
        }
    }
    {
        SCOPED_TRACE("print");
        TabPrintout printout(control->document());
        const wxImage sheet = whiteImage(kA4Width, kA4Height, [&](wxDC& dc) {
            printout.SetDC(&dc);
            printout.SetPageSizePixels(kA4Width, kA4Height);
            printout.SetPageSizeMM(210, 297);
            printout.SetPPIScreen(100, 100);
            printout.SetPPIPrinter(100, 100);
            printout.SetPaperRectPixels(wxRect(0, 0, kA4Width, kA4Height));
            EXPECT_TRUE(printout.OnPrintPage(1));
        });
        expectHeaderInside(sheet, control->document(), RENDER_PRINT, kPrintWidth);
    }
    frame->Destroy();
    wxYield();
}
