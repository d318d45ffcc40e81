#pragma once
// The main window of one test: its settings file and companion files in a temporary folder
// of its own, menu commands and dropped files sent as the toolkit sends them.
#include <vector>

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/filename.h>
#include <wx/notebook.h>

#include "app/AppPaths.h"
#include "app/LumbrelFrm.h"
#include "tabview/gui/TablatureControl.h"
#include "tests/support/PendingEvents.h"
#include "tests/support/TestPaths.h"

namespace quarvel::test {

class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        dir = wxString::FromUTF8(makeTempDir());
        settingsPath = wxFileName(dir + "/config/quarvel", "settings.qvs").GetFullPath();
        quarvel::setAppPaths({settingsPath, dir});
        frame = new LumbrelFrm(nullptr);
        frame->Show(true);
    }
    // A test that closed the window sets frame to null.
    void TearDown() override {
        if (frame) {
            for (size_t p = 0; p < tabs()->GetPageCount(); ++p) tab(p)->setSaved(true);
            frame->Destroy();
            runIdle();
        }
        quarvel::resetAppPaths();
    }

    void command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    // Drops files on the current tab, as the desktop does.
    void drop(const std::vector<wxString>& paths) {
        auto* files = new wxString[paths.size()];
        for (size_t i = 0; i < paths.size(); ++i) files[i] = paths[i];
        wxDropFilesEvent event(wxEVT_DROP_FILES, static_cast<int>(paths.size()), files);
        event.SetEventObject(current());
        current()->ProcessWindowEvent(event);
    }
    void drop(const wxString& path) { drop(std::vector<wxString>{path}); }

    wxNotebook* tabs() const { return frame->getTabNotebook(); }
    TablatureControl* tab(size_t page) const { return dynamic_cast<TablatureControl*>(tabs()->GetPage(page)); }
    TablatureControl* current() const { return frame->getCurrentTab(); }
    wxString pageLabel(const TablatureControl* t) const { return tabs()->GetPageText(tabs()->FindPage(t)); }

    wxString dir;
    wxString settingsPath;
    LumbrelFrm* frame = nullptr;
};

} // namespace quarvel::test
