#include "platform/BusyJob.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

namespace quarvel {

namespace {

wxStatusBar* statusBarOf(const wxWindow* window) {
    const auto* frame = dynamic_cast<const wxFrame*>(window ? wxGetTopLevelParent(const_cast<wxWindow*>(window)) : nullptr);
    if (!frame && wxTheApp) frame = dynamic_cast<const wxFrame*>(wxTheApp->GetTopWindow());
    return frame ? frame->GetStatusBar() : nullptr;
}

} // namespace

BusyJob::BusyJob(wxWindow* window, const wxString& statusText) : statusBar_(statusBarOf(window)) {
    wxBeginBusyCursor();
    if (statusBar_) {
        statusBar_->SetStatusText(statusText, 0);
        statusBar_->Update();
    }
}

BusyJob::~BusyJob() {
    if (statusBar_) statusBar_->SetStatusText("Ready", 0);
    wxEndBusyCursor();
}

} // namespace quarvel
