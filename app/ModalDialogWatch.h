#pragma once
#include <wx/modalhook.h>

namespace quarvel {

// Counts the modal dialogs that are open anywhere in the program (message boxes and file
// dialogs included), so that the main window can ignore tab switching while one runs.
class ModalDialogWatch final : public wxModalDialogHook {
public:
    ModalDialogWatch() { Register(); }
    ~ModalDialogWatch() override { Unregister(); }
    bool anyOpen() const { return open_ > 0; }

protected:
    int Enter(wxDialog*) override {
        ++open_;
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {
        if (open_ > 0) --open_;
    }

private:
    int open_ = 0;
};

} // namespace quarvel
