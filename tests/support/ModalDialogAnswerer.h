#pragma once
// Answers the modal dialogs that code under test opens. Each expected dialog gets one
// queued action, run inside the dialog's modal loop (so EndModal and button clicks work
// as they do for a user). A dialog that arrives with no action queued is cancelled and
// counted, so a test can check that nothing unexpected was shown.
#include <deque>
#include <functional>
#include <utility>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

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
