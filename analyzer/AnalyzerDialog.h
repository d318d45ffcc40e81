#pragma once
// What the analyzer's window and viewers share: they close with OK (5100) or with Cancel
// and the close box (5101), and hand nothing back.
#include <wx/dialog.h>

class wxButton;

class AnalyzerDialog : public wxDialog {
public:
    using wxDialog::wxDialog;

protected:
    // Ends the modal loop with code, or keeps it as the return code when not modal.
    void finish(int code);
    // Escape presses cancel and Enter ok (unless a button has the focus). The buttons are
    // pressed themselves: the analyzer's pages reuse the ids of its buttons.
    void bindKeys(wxButton* ok, wxButton* cancel);
};
