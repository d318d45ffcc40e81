// The tab panel on a real display: drawing, measuring, scrolling, image export.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <dlfcn.h>  // the GTK scroll-bar mode, looked up at run time

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "tabview/PageLayout.h"
#include "tabview/gui/DcCanvas.h"
#include "tabview/gui/ImageExport.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestPaths.h"
#include "tests/tabview/TabFixtures.h"

using namespace quarvel::test;

namespace {

// A frame with one tab page of a fixed client size.
class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "tab");
        control = new TablatureControl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize);
        frame->SetClientSize(820, 600);
        frame->Show();
        control->SetSize(0, 0, 820, 600);
        wxYield();
    }
    void TearDown() override {
        frame->Destroy();
        wxYield();
    }

    // Twenty whole notes: three systems at a width of about 800 pixels (9 + 10 + 1).
    void fill(int notes = 20) {
        prepare(control->document());
        control->setTitle("Study");
        addRun(control->document(), notes, 4 * kTicksPerQuarter);
        control->finalise();
    }

    // The panel's picture as an image.
    wxImage snapshot() {
        const wxSize size = control->GetClientSize();
        wxBitmap bitmap(size.x, size.y);
        wxMemoryDC dc(bitmap);
        control->PaintOn(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    wxFrame* frame = nullptr;
    TablatureControl* control = nullptr;
};

int darkPixels(const wxImage& image, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1 && y < image.GetHeight(); ++y) {
        for (int x = x0; x < x1 && x < image.GetWidth(); ++x) {
            if (image.GetRed(x, y) < 160 && image.GetGreen(x, y) < 160 && image.GetBlue(x, y) < 160) ++count;
        }
    }
    return count;
}

} // namespace

TEST_F(PanelFixture, ANewPanelIsAnEmptyTab) {
    EXPECT_EQ(control->getNumEntities(), 0);
    EXPECT_EQ(control->getTitle(), "Untitled");
    EXPECT_EQ(control->getGlobalScore(), -1);
    EXPECT_TRUE(control->getSaved());
    EXPECT_EQ(control->getScrollOffset(), 0);
    EXPECT_EQ(control->getNumStrings(), 6);
}

TEST_F(PanelFixture, TheScrollBarIsAlwaysVisible) {
#ifdef __WXGTK3__
    // Not a GTK overlay that only shows while the pointer is near.
    using GetOverlay = int (*)(void*);
    const auto getOverlay = reinterpret_cast<GetOverlay>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_get_overlay_scrolling"));
    ASSERT_NE(getOverlay, nullptr);
    EXPECT_EQ(getOverlay(control->GetHandle()), 0);
#endif
}

TEST_F(PanelFixture, FinaliseMeasuresTheWholeTab) {
    fill();
    EXPECT_EQ(control->getContentHeight(), 655);  // three systems of six strings
    EXPECT_EQ(control->GetScrollRange(wxVERTICAL), 655 - 40);
    EXPECT_EQ(control->GetScrollThumb(wxVERTICAL), 40);
    control->clearCanvas();
    EXPECT_EQ(control->getContentHeight(), 0);
    EXPECT_EQ(control->getNumEntities(), 0);
}

TEST_F(PanelFixture, ScreenshotShowsStaffTabAndNotes) {
    fill();
    const wxImage image = snapshot();
    ASSERT_TRUE(image.IsOk());
    // Something is drawn in the title band, on the staff and on the tablature lines.
    EXPECT_GT(darkPixels(image, 300, 15, 520, 50), 50);
    EXPECT_GT(darkPixels(image, 100, 140, 780, 200), 200);
    EXPECT_GT(darkPixels(image, 25, 220, 780, 280), 400);
    // The grey staff line at y 150 runs across the page; the space between lines is white.
    EXPECT_EQ(image.GetRed(400, 150), 128);
    EXPECT_EQ(image.GetRed(500, 154), 255);
}

TEST_F(PanelFixture, TheWindowOnScreenIsNotBlank) {
    fill();
    frame->Raise();
    control->Refresh();
    control->Update();
    for (int i = 0; i < 5; ++i) wxYield();
    // Grab what the display shows of the panel.
    const wxRect area = control->GetScreenRect();
    wxBitmap grab(area.width, area.height);
    {
        wxScreenDC screen;
        wxMemoryDC memory(grab);
        memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
    }
    const wxImage image = grab.ConvertToImage();
    ASSERT_TRUE(image.IsOk());
    const int dark = darkPixels(image, 0, 0, image.GetWidth(), image.GetHeight());
    EXPECT_GT(dark, 1500);                                              // notes, numbers, lines
    EXPECT_LT(dark, image.GetWidth() * image.GetHeight() / 4);          // and mostly white paper
}

TEST_F(PanelFixture, KeysAndWheelFollowTheStepRule) {
    fill();
    const int height = control->getContentHeight();
    ASSERT_GT(height, 340);
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    control->handleKeyDown(down);
    EXPECT_EQ(control->getScrollOffset(), -7);
    wxKeyEvent pageDown(wxEVT_KEY_DOWN);
    pageDown.m_keyCode = WXK_PAGEDOWN;
    control->handleKeyDown(pageDown);
    EXPECT_EQ(control->getScrollOffset(), -307);
    control->handleKeyDown(pageDown);  // 40 + 607 is not below 655 + ... only when content remains
    EXPECT_EQ(control->getScrollOffset(), 40 + 607 < height ? -607 : -307);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    control->handleMouseWheel(wheel);
    EXPECT_EQ(control->getScrollOffset(), (40 + 607 < height ? -607 : -307) + 36);
    wxScrollWinEvent thumb(wxEVT_SCROLLWIN_THUMBTRACK, 250, wxVERTICAL);
    control->handleScrollbar(thumb);
    EXPECT_EQ(control->getScrollOffset(), -250);
    // Other keys go on to the window's parents.
    wxKeyEvent other(wxEVT_KEY_DOWN);
    other.m_keyCode = 'A';
    control->handleKeyDown(other);
    EXPECT_TRUE(other.GetSkipped());
}

TEST_F(PanelFixture, ResizingWhileScrolledKeepsTheEndReachable) {
    fill(60);
    auto fullHeight = [&] {
        quarvel::NullCanvas measure;
        int height = 0;
        quarvel::renderBetweenCoords(measure, control->document(), 0, INT_MAX, RENDER_SCREEN,
                                     control->GetClientSize().GetWidth(), 0, height);
        return height;
    };
    wxKeyEvent pageDown(wxEVT_KEY_DOWN);
    pageDown.m_keyCode = WXK_PAGEDOWN;
    control->handleKeyDown(pageDown);
    control->handleKeyDown(pageDown);
    ASSERT_EQ(control->getScrollOffset(), -600);
    // Narrower, so the page grows; then wider again, so it shrinks below the view.
    for (int width : {560, 820}) {
        SCOPED_TRACE(width);
        control->SetSize(0, 0, width, 400);
        wxYield();
        control->Update();  // a paint of the scrolled view must not shorten the page either
        EXPECT_EQ(control->getContentHeight(), fullHeight());
        // Page down as far as it goes: the last tablature line comes into the window.
        for (int i = 0; i < 100; ++i) control->handleKeyDown(pageDown);
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = WXK_DOWN;
        for (int i = 0; i < 100; ++i) control->handleKeyDown(down);
        const int lastLine = control->getContentHeight() + control->getScrollOffset();
        EXPECT_GT(lastLine, 0);
        EXPECT_LT(lastLine, control->GetClientSize().GetHeight());
        const wxImage image = snapshot();
        EXPECT_LT(image.GetRed(width / 2, lastLine), 180);  // the grey line is drawn there
        EXPECT_EQ(control->GetScrollRange(wxVERTICAL), control->getContentHeight() - 40);
    }
}

TEST_F(PanelFixture, FinalisingAScrolledTabSetsTheRangeOfItsPage) {
    // As a command does that gives a tab its columns back while the view stands scrolled.
    fill(60);
    wxKeyEvent pageDown(wxEVT_KEY_DOWN);
    pageDown.m_keyCode = WXK_PAGEDOWN;
    control->handleKeyDown(pageDown);
    control->handleKeyDown(pageDown);
    ASSERT_EQ(control->getScrollOffset(), -600);
    const int height = control->getContentHeight();
    control->finalise();
    EXPECT_EQ(control->getContentHeight(), height);
    EXPECT_EQ(control->GetScrollRange(wxVERTICAL), height - 40);
    EXPECT_EQ(control->getScrollOffset(), -600);

    // Given back fewer columns, whose page ends above the view: the view moves up into it.
    control->document().clearCanvas();
    addRun(control->document(), 5, 4 * kTicksPerQuarter);
    control->finalise();
    EXPECT_LT(control->getContentHeight(), 600);
    EXPECT_EQ(control->GetScrollRange(wxVERTICAL), control->getContentHeight() - 40);
    EXPECT_GT(control->getContentHeight() + control->getScrollOffset(), 40);
}

TEST_F(PanelFixture, ImagesHoldTheWholeTabAtTheWindowWidth) {
    fill();
    const std::string dir = makeTempDir();
    const struct {
        wxBitmapType type;
        const char* name;
    } formats[] = {{wxBITMAP_TYPE_PNG, "t.png"}, {wxBITMAP_TYPE_JPEG, "t.jpg"}, {wxBITMAP_TYPE_BMP, "t.bmp"},
                   {wxBITMAP_TYPE_XPM, "t.xpm"}, {wxBITMAP_TYPE_PCX, "t.pcx"}, {wxBITMAP_TYPE_PNM, "t.pnm"}};
    const int width = control->GetClientSize().GetWidth();
    for (const auto& format : formats) {
        SCOPED_TRACE(format.name);
        const wxString path = wxString(dir) + "/" + format.name;
        ASSERT_TRUE(control->exportToImage(path, format.type));
        wxImage image(path, format.type);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetWidth(), width);
        EXPECT_EQ(image.GetHeight(), 655 + quarvel::kImageBottomMargin);
        // Third system's tablature lines are in the picture, its last one (y 655) too, with
        // the fret numbers of the lowest string below it: grey at x 400 on y 605 and 655.
        EXPECT_LT(image.GetRed(400, 605), 180);
        EXPECT_GT(image.GetRed(400, 600), 200);
        EXPECT_LT(image.GetRed(400, 655), 180);
        EXPECT_GT(image.GetRed(400, 650), 200);
    }
}

TEST_F(PanelFixture, TallImagesAreDrawnInStripsThatJoinExactly) {
    fill(480);  // about 50 systems: more than two strips
    const int width = control->GetClientSize().GetWidth();
    const int height = control->getContentHeight();
    ASSERT_GT(height, 2 * quarvel::kImageStripHeight);
    const wxString path = wxString(makeTempDir()) + "/tall.png";
    ASSERT_TRUE(control->exportToImage(path, wxBITMAP_TYPE_PNG));
    const wxImage strips(path, wxBITMAP_TYPE_PNG);
    ASSERT_EQ(strips.GetHeight(), height + quarvel::kImageBottomMargin);

    // The same page drawn in one piece (letting the last system's bar lines reach the edge,
    // as the last strip does).
    wxBitmap whole(width, height);
    {
        wxMemoryDC dc(whole);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        control->renderBetweenCoords(dc, 0, height + 400, RENDER_SCREEN);
    }
    const wxImage reference = whole.ConvertToImage();
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) differing += strips.GetRed(x, y) != reference.GetRed(x, y);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(PanelFixture, ImageExportsOnAFullDiskFailAndKeepTheOldFile) {
    fill();
    const std::string dir = makeTempDir();
    const wxString path = wxString(dir) + "/kept.img";
    wxFile(path, wxFile::write).Write("old", 3);
    for (wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_XPM,
                              wxBITMAP_TYPE_PCX, wxBITMAP_TYPE_PNM}) {
        SCOPED_TRACE(type);
        capturedMessages().clear();
        {
            FileSizeLimit full(2048);  // every format needs more for this picture
            ASSERT_TRUE(full.active());
            EXPECT_FALSE(control->exportToImage(path, type));
        }
        EXPECT_EQ(capturedMessages().messages().size(), 1u);
        EXPECT_EQ(wxFileName::GetSize(path), 3);
        wxArrayString files;
        EXPECT_EQ(wxDir::GetAllFiles(dir, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN), 1u);
    }
}

TEST_F(PanelFixture, AnImageTallerThanTheLimitIsRefusedAtOnce) {
    // At this width the damaged tab would be an image of over 200000 rows.
    addLongNotes(control->document(), 100, 400);
    control->finalise();
    const wxString path = wxString(makeTempDir()) + "/tall.png";
    quarvel::LayoutWork before = quarvel::layoutWork();
    {
        quarvel::NullCanvas measure;
        int height = 0;
        quarvel::renderBetweenCoords(measure, control->document(), 0, INT_MAX, RENDER_SCREEN,
                                     control->GetClientSize().GetWidth(), 0, height);
    }
    const long long onePass = quarvel::layoutWork().since(before).systemsLaidOut;
    capturedMessages().clear();
    before = quarvel::layoutWork();
    EXPECT_FALSE(control->exportToImage(path, wxBITMAP_TYPE_PNG));
    // Refused once it was measured: nothing recorded, no strip drawn.
    EXPECT_EQ(quarvel::layoutWork().since(before).systemsLaidOut, onePass);
    EXPECT_EQ(quarvel::layoutWork().since(before).systemsReplayed, 0);
    ASSERT_EQ(capturedMessages().messages().size(), 1u);
    const wxString text = capturedMessages().messages()[0].text;
    EXPECT_TRUE(text.StartsWith("The tablature is too long for one image: it would be ")) << text.ToStdString();
    EXPECT_TRUE(text.EndsWith("Export it as a PDF document instead.")) << text.ToStdString();
    EXPECT_FALSE(wxFileName::FileExists(path));
    // The PDF document says why it is refused too.
    capturedMessages().clear();
    EXPECT_TRUE(control->exportToPDF(wxString(makeTempDir()) + "/long.pdf"));
    EXPECT_TRUE(capturedMessages().messages().empty());
}

TEST_F(PanelFixture, AJpegTallerThanTheJpegLibraryTakesIsRefusedAtOnce) {
    // A high note (its ledger lines move the first system down) and 3430 whole notes: an
    // image of 65,510 rows, within the 65,535 of the other formats, past the 65,500 of JPEG.
    prepare(control->document());
    addSingle(control->document(), {5, 26, 0, 4 * kTicksPerQuarter});
    addRun(control->document(), 3430, 4 * kTicksPerQuarter, 4 * kTicksPerQuarter);
    control->finalise();
    const int width = control->GetClientSize().GetWidth();
    ASSERT_EQ(control->getContentHeight() + quarvel::kImageBottomMargin, 65510);
    const wxString path = wxString(makeTempDir()) + "/tall.jpg";
    capturedMessages().clear();
    EXPECT_FALSE(control->exportToImage(path, wxBITMAP_TYPE_JPEG));
    ASSERT_EQ(capturedMessages().messages().size(), 1u);
    EXPECT_EQ(capturedMessages().messages()[0].text,
              wxString::Format("The tablature is too long for one image: it would be %d x 65510 pixels, and an "
                               "image can hold at most 65500 rows and 64 million pixels. Export it as a PDF "
                               "document instead.",
                               width));
    EXPECT_FALSE(wxFileName::FileExists(path));
}

TEST_F(PanelFixture, PowerTabExportWritesAFile) {
    fill(4);
    const wxString path = wxString(makeTempDir()) + "/study.ptb";
    ASSERT_TRUE(control->exportToPTB(path));
    EXPECT_GT(wxFileName::GetSize(path), 100);
}

TEST_F(PanelFixture, AFailedImageExportSaysSoAndKeepsTheOldFile) {
    fill();
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    control->handleKeyDown(down);
    capturedMessages().clear();
    EXPECT_FALSE(control->exportToImage("/nonexistent-dir/x.png", wxBITMAP_TYPE_PNG));
    ASSERT_EQ(capturedMessages().messages().size(), 1u);
    EXPECT_TRUE(capturedMessages().messages()[0].text.Contains("image could not be written"));
    EXPECT_FALSE(control->exportToPDF("/nonexistent-dir/x.pdf"));
    EXPECT_EQ(capturedMessages().messages().size(), 2u);
    EXPECT_EQ(control->getScrollOffset(), -7);  // exports leave the view where it was
}

// The header as the screen's fonts draw it, on narrow pages and on paper: every text stays
// between the page's margins, drawn into a bitmap wider than the page so that nothing past
// its edge is lost from view.
TEST(HeaderOnScreen, EveryTextStaysBetweenThePagesMargins) {
    TablatureDocument doc;
    prepare(doc);
    doc.setTitle("The Ballad of the Long Road Home and Other Stories Told on the Way Back Again");
    doc.setTrackName("Lead guitar, second verse and chorus, doubled an octave up in the bridge section (take 4)");
    doc.setInstrumentName("Guitar (6 strings)");
    doc.setTuningName("Major thirds (augmented) in A# - A#DF#A#DF#");
    Tempo tempo;
    tempo.bpm = 92.5f;
    doc.setTempoMap(1, &tempo);
    const struct {
        RenderingMode mode;
        int width;
    } pages[] = {{RENDER_SCREEN, 280}, {RENDER_SCREEN, 447}, {RENDER_SCREEN, 600}, {RENDER_PRINT, 771}};
    for (const auto& page : pages) {
        const int w = page.mode == RENDER_PRINT ? 771 : page.width;
        SCOPED_TRACE(w);
        constexpr int kHeaderBottom = 130;  // above the first staff line
        wxBitmap bitmap(w + 400, kHeaderBottom);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            quarvel::DcCanvas canvas(dc);
            int contentHeight = 0;
            quarvel::renderBetweenCoords(canvas, doc, 0, kHeaderBottom, page.mode, page.width, 0, contentHeight);
        }
        const wxImage image = bitmap.ConvertToImage();
        int inkLeft = INT_MAX, inkRight = INT_MIN;
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                if (image.GetRed(x, y) < 245 || image.GetGreen(x, y) < 245 || image.GetBlue(x, y) < 245) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
            }
        }
        ASSERT_LE(inkLeft, inkRight) << "no header drawn";
        EXPECT_GE(inkLeft, 25 - 1);
        EXPECT_LT(inkRight, w - 25) << "the page ends at " << w;
    }
}
