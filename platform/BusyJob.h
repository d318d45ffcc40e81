#pragma once
#include <wx/string.h>

class wxStatusBar;
class wxWindow;

namespace quarvel {

// Shows, for its lifetime, that a job runs that holds up the program (an export, a
// printout): the busy cursor, and a text in field 0 of the status line of the window's
// frame (the program's main window for a dialog). Both are drawn before the job starts,
// since the job keeps the toolkit from drawing; afterwards the status line says "Ready".
class BusyJob {
public:
    BusyJob(wxWindow* window, const wxString& statusText);
    ~BusyJob();
    BusyJob(const BusyJob&) = delete;
    BusyJob& operator=(const BusyJob&) = delete;

private:
    wxStatusBar* statusBar_ = nullptr;
};

} // namespace quarvel
