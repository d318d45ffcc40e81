#include "app/DesktopOpen.h"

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
} // namespace

bool openWithDefaultApplication(const wxString& path) {
    if (applicationOpener()) return applicationOpener()(path);
    return wxLaunchDefaultApplication(path);
}

bool openInDefaultBrowser(const wxString& url) {
    if (browserOpener()) return browserOpener()(url);
    return wxLaunchDefaultBrowser(url);
}

void setDesktopOpeners(DesktopOpener application, DesktopOpener browser) {
    applicationOpener() = std::move(application);
    browserOpener() = std::move(browser);
}

} // namespace quarvel
