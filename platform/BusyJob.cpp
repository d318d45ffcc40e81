#include "platform/BusyJob.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

namespace quarvel {

namespace {

wxFrame* frameOf(wxWindow* window) {
    auto* frame = dynamic_cast<wxFrame*>(window ? wxGetTopLevelParent(window) : nullptr);
    if (!frame && wxTheApp) frame = dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow());
    return frame;
}

} // namespace

BusyJob::BusyJob(wxWindow* window, const wxString& statusText) {
    wxBeginBusyCursor();
    wxFrame* const frame = frameOf(window);
    statusBar_ = frame ? frame->GetStatusBar() : nullptr;
    if (statusBar_) statusBar_->SetStatusText(statusText, 0);
    if (!frame) return;
    // Drawn now, with whatever a file dialog closed just before uncovered: the toolkit
    // learns of that only from the display's events. Only drawing events are taken here,
    // no input: nothing the user does runs before the job.
    frame->Update();
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI);
    frame->Update();
}

BusyJob::~BusyJob() {
    if (statusBar_) statusBar_->SetStatusText("Ready", 0);
    wxEndBusyCursor();
}

} // namespace quarvel
