#pragma once
// Answers the modal dialogs that code under test opens. Each expected dialog gets one
// queued action, run inside the dialog's modal loop (so EndModal and button clicks work
// as they do for a user). A dialog that arrives with no action queued is cancelled and
// counted, so a test can check that nothing unexpected was shown.
#include <deque>
#include <functional>
#include <utility>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "tests/support/TimeoutScale.h"

namespace quarvel::test {

class ModalDialogAnswerer : public wxModalDialogHook {
public:
    using Action = std::function<void(wxDialog&)>;

    ModalDialogAnswerer() { Register(); }
    ~ModalDialogAnswerer() override { Unregister(); }

    void expect(Action action) { actions_.push_back(std::move(action)); }
    int shown() const { return shown_; }
    int unexpected() const { return unexpected_; }
    bool allAnswered() const { return actions_.empty(); }

    // Clicks the button with the given id, as a user would.
    static void clickButton(wxDialog& dialog, int id) {
        wxWindow* window = dialog.FindWindow(id);
        auto* button = dynamic_cast<wxButton*>(window);
        if (!button) {
            dialog.EndModal(wxID_CANCEL);
            return;
        }
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    // Runs the event loop until condition holds, for at most a minute (times the test's
    // scale): GTK takes some requests over in the background, and a loaded machine is slow
    // to. Returns condition().
    static bool yieldUntil(const std::function<bool()>& condition) {
        const wxLongLong deadline = wxGetLocalTimeMillis() + 60000 * timeoutScale();
        while (!condition() && wxGetLocalTimeMillis() < deadline) {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        return condition();
    }

    // Answers a file dialog with path: GTK takes a path over in the background, so this
    // waits until the dialog holds it, then confirms. A path the dialog did not take is
    // cancelled instead, so that the code under test never writes elsewhere; the result
    // says whether the path was taken.
    static bool choosePath(wxFileDialog& dialog, const wxString& path) {
        dialog.SetPath(path);
        const bool taken = yieldUntil([&] { return dialog.GetPath() == path; });
        dialog.EndModal(taken ? wxID_OK : wxID_CANCEL);
        return taken;
    }

protected:
    int Enter(wxDialog* dialog) override {
        ++shown_;
        wxDialog* target = dialog;
        if (actions_.empty() || !target) {
            ++unexpected_;
            if (target) target->CallAfter([target] { target->EndModal(wxID_CANCEL); });
            return wxID_NONE;
        }
        Action action = std::move(actions_.front());
        actions_.pop_front();
        target->CallAfter([target, action] { action(*target); });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::deque<Action> actions_;
    int shown_ = 0;
    int unexpected_ = 0;
};

} // namespace quarvel::test
