#include "app/DesktopOpen.h"

#include <utility>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>

namespace quarvel {

const char* const kManualEnglish = "UserManual_EN.pdf";
const char* const kManualFrench = "UserManual_FR.pdf";
const char* const kManualGerman = "UserManual_DE.pdf";

namespace {

DesktopOpener& applicationOpener() {
    static DesktopOpener opener;
    return opener;
}
DesktopOpener& browserOpener() {
    static DesktopOpener opener;
    return opener;
}

// The desktop's launcher, xdg-open, started as the toolkit starts it (its own argument
// list, no shell) but watched: it ends with a failure when no application is set for the
// file, which the toolkit's own launch would take for success and so say nothing.
class WatchedLaunch final : public wxProcess {
public:
    explicit WatchedLaunch(NoApplicationHandler noApplication) : noApplication_(std::move(noApplication)) {}
    void OnTerminate(int, int status) override {
        if (status != 0 && noApplication_) wxTheApp->CallAfter(noApplication_);
        delete this;
    }

private:
    NoApplicationHandler noApplication_;
};

// False when there is no xdg-open or it could not be started.
bool launchWatched(const wxString& target, const NoApplicationHandler& noApplication) {
    wxString searchPath, launcher;
    if (!wxGetEnv("PATH", &searchPath) || !wxFindFileInPath(&launcher, searchPath, "xdg-open")) return false;
    const wchar_t* const argv[] = {launcher.wc_str(), target.wc_str(), nullptr};
    auto* watch = new WatchedLaunch(noApplication);
    if (wxExecute(argv, wxEXEC_ASYNC, watch) > 0) return true;
    delete watch;
    return false;
}

} // namespace

bool openWithDefaultApplication(const wxString& path, NoApplicationHandler noApplication) {
    if (applicationOpener()) return applicationOpener()(path, std::move(noApplication));
    if (launchWatched(path, noApplication)) return true;
    wxLogNull quiet; // a failure is the caller's to tell, in one message
    return wxLaunchDefaultApplication(path);
}

bool openInDefaultBrowser(const wxString& url, NoApplicationHandler noApplication) {
    if (browserOpener()) return browserOpener()(url, std::move(noApplication));
    if (launchWatched(url, noApplication)) return true;
    wxLogNull quiet;
    return wxLaunchDefaultBrowser(url);
}

void setDesktopOpeners(DesktopOpener application, DesktopOpener browser) {
    applicationOpener() = std::move(application);
    browserOpener() = std::move(browser);
}

} // namespace quarvel
