// The tab notebook's page labels: a label too long for the tab strip is shortened, so that
// every tab shows a label and GTK has nothing to complain of.
#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "app/LumbrelFrm.h"
#include "app/TabLabel.h"
#include "platform/Ellipsis.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/app/gui/MainWindowFixture.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/PendingEvents.h"
#include "tests/support/FrameResize.h"

using quarvel::test::capturedMessages;
using quarvel::test::runIdle;

namespace {

// GTK's own view of the tab strip, looked up at run time: the program is not built against
// the GTK headers.
struct Gtk {
    using TabLabel = void* (*)(void* notebook, void* child);
    using Flag = int (*)(void* widget);
    using Width = int (*)(void* widget);
    using Tooltip = char* (*)(void* widget);
    using Free = void (*)(void*);
    TabLabel tabLabel = reinterpret_cast<TabLabel>(dlsym(RTLD_DEFAULT, "gtk_notebook_get_tab_label"));
    Flag mapped = reinterpret_cast<Flag>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    Flag childVisible = reinterpret_cast<Flag>(dlsym(RTLD_DEFAULT, "gtk_widget_get_child_visible"));
    Width width = reinterpret_cast<Width>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_width"));
    Tooltip tooltip = reinterpret_cast<Tooltip>(dlsym(RTLD_DEFAULT, "gtk_widget_get_tooltip_text"));
    Free free = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "g_free"));
    bool ok() const { return tabLabel && mapped && childVisible && width && tooltip && free; }
};

// What the process writes to its standard error while this lives (GTK's warnings among it),
// passed on to the real standard error when it ends. GTK logs its warnings past any log
// handler a program can set, straight to standard error.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(dup(2)) {
        std::fflush(stderr);
        if (file_ && saved_ >= 0) dup2(fileno(file_), 2);
    }
    ~StderrCapture() {
        release();
        if (file_) std::fclose(file_);
        if (saved_ >= 0) close(saved_);
    }
    bool capturing() const { return file_ && saved_ >= 0; }
    // What was written so far; standard error goes back to where it was.
    std::string release() {
        if (!capturing() || released_) return text_;
        std::fflush(stderr);
        dup2(saved_, 2);
        released_ = true;
        std::rewind(file_);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text_.append(buffer, n);
        std::fwrite(text_.data(), 1, text_.size(), stderr);
        return text_;
    }

private:
    std::FILE* file_;
    int saved_;
    bool released_ = false;
    std::string text_;
};

class TabLabelsTest : public quarvel::test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        runIdle();
        capturedMessages().clear();
    }

    void settle() {
        for (int i = 0; i < 30; ++i) {
            wxYield();
            wxMilliSleep(10);
        }
        runIdle();
    }
    void resize(int width, int height) { quarvel::test::resizeAndSettle(frame, width, height, [this] { settle(); }); }

    // Loads a tablature file with this title into the current tab, as dropping it does:
    // its title becomes the page label.
    void loadTitled(const wxString& title) {
        TablatureControl* current = frame->getCurrentTab();
        current->setTitle(title);
        const wxString file = wxFileName(dir, wxString::Format("tab%d.qvl", files++)).GetFullPath();
        ASSERT_TRUE(current->saveToFile(file));
        drop(file);
        EXPECT_TRUE(capturedMessages().texts().empty());
    }

    // Every page's label is shown: GTK gives it room and draws it.
    void expectEveryLabelShown(const char* where) {
        SCOPED_TRACE(where);
        const Gtk gtk;
        ASSERT_TRUE(gtk.ok());
        for (size_t p = 0; p < tabs()->GetPageCount(); ++p) {
            SCOPED_TRACE(tabs()->GetPageText(p).utf8_string());
            void* label = gtk.tabLabel(tabs()->GetHandle(), tab(p)->GetHandle());
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(gtk.mapped(label));
            EXPECT_TRUE(gtk.childVisible(label));
            EXPECT_GE(gtk.width(label), tabs()->GetTextExtent(tabs()->GetPageText(p)).x);
        }
    }

    wxString tooltipOf(size_t page) const {
        const Gtk gtk;
        char* text = gtk.tooltip(gtk.tabLabel(tabs()->GetHandle(), tab(page)->GetHandle()));
        const wxString tip = text ? wxString::FromUTF8(text) : wxString();
        gtk.free(text);
        return tip;
    }

    int files = 0;
};

const wxString kLongTitle =
    "Lead guitar, second verse and chorus, doubled an octave up in the bridge section (take 4), "
    "with the slide part that the second guitarist plays live";

} // namespace

// A long title beside a short label, in a window of 1024 x 600 and as large as the screen.
TEST_F(TabLabelsTest, ALongLabelIsShortenedAndEveryTabKeepsItsLabel) {
    StderrCapture stderrText;
    ASSERT_TRUE(stderrText.capturing());
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const int screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    resize(1024, 600);
    loadTitled(kLongTitle);
    wxCommandEvent newTab(wxEVT_MENU, LumbrelFrm::ID_MNU_NEW);
    frame->ProcessWindowEvent(newTab);
    settle();
    ASSERT_EQ(tabs()->GetPageCount(), 2u);

    for (const wxSize& size : {wxSize(1024, 600), wxSize(screenWidth, screenHeight), wxSize(760, 480),
                               wxSize(1024, 600)}) {
        const std::string where = std::to_string(size.x) + " x " + std::to_string(size.y);
        SCOPED_TRACE(where);
        resize(size.x, size.y);
        const wxString shown = tabs()->GetPageText(0);
        EXPECT_TRUE(shown.EndsWith(quarvel::ellipsis()));
        EXPECT_TRUE(kLongTitle.StartsWith(shown.Left(shown.length() - 1)));
        EXPECT_LE(tabs()->GetTextExtent(shown).x, quarvel::tabLabelRoom(tabs()->GetSize().x));
        EXPECT_EQ(tooltipOf(0), kLongTitle);  // the whole title on the tab
        EXPECT_EQ(tabs()->GetPageText(1), "Empty tablature");
        EXPECT_EQ(tooltipOf(1), "");
        expectEveryLabelShown(where.c_str());
    }
    // The tab keeps its title; its label stays as it was set when the title is edited.
    EXPECT_EQ(tab(0)->getTitle(), kLongTitle);
    const std::string written = stderrText.release();
    EXPECT_EQ(written.find("Gtk-"), std::string::npos) << written;
}

// A short title replaces the long one: the label shows whole, without a tooltip.
TEST_F(TabLabelsTest, ALabelThatFitsIsShownWhole) {
    resize(1024, 600);
    loadTitled(kLongTitle);
    loadTitled("Etude");
    settle();
    EXPECT_EQ(tabs()->GetPageText(0), "Etude");
    EXPECT_EQ(tooltipOf(0), "");
}

// The window manager shrinks the window (the user drags its border) with a label of 300
// characters among several tabs: GTK gives the notebook its new width at once, and a strip
// of labels fitted to the old width does not fit it ("gtk_box_gadget_distribute: assertion
// 'size >= 0' failed in GtkNotebook").
TEST_F(TabLabelsTest, ShrinkingByTheWindowManagerKeepsTheStripWithinTheNotebook) {
    wxString trackName;
    while (trackName.length() < 300) trackName += wxString::Format("Rhythm guitar %d, ", int(trackName.length()));
    trackName.Truncate(300);
    resize(1121, 650);
    loadTitled(trackName);
    for (int added = 0; added < 3; ++added) {
        wxCommandEvent newTab(wxEVT_MENU, LumbrelFrm::ID_MNU_NEW);
        frame->ProcessWindowEvent(newTab);
    }
    tabs()->ChangeSelection(0);
    settle();
    ASSERT_EQ(tabs()->GetPageCount(), 4u);

    // Shrinks from the window's normal size, to where the panes scroll instead, and back;
    // the last one only lowers the window, below the notebooks' least height.
    for (const wxSize& size : {wxSize(700, 450), wxSize(1121, 650), wxSize(600, 400), wxSize(1121, 650),
                               wxSize(800, 500), wxSize(400, 300), wxSize(1121, 650), wxSize(1121, 200)}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        StderrCapture stderrText;
        ASSERT_TRUE(stderrText.capturing());
        quarvel::test::resizeAsWindowManager(frame, size.x, size.y, [this] { settle(); });
        const std::string written = stderrText.release();
        EXPECT_EQ(written.find("Gtk-"), std::string::npos) << written;
        EXPECT_LE(tabs()->GetTextExtent(tabs()->GetPageText(0)).x, quarvel::tabLabelRoom(tabs()->GetSize().x));
    }
}
