/*
 * Works out where the settings file and companion files live, with a process-wide override.
 * appPaths() returns the override once setAppPaths has stored one; otherwise it computes the
 * defaults afresh on each call. resetAppPaths drops the override. companionFile goes through
 * appPaths(), so it follows the override too.
 */
#include "app/AppPaths.h"

#include <memory>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace quarvel {

const char* const kSplashFileName = "splash.png";

namespace {
// A function-local static, so the override exists from its first use whatever the initialisation
// order across files.
std::unique_ptr<AppPaths>& overridePaths() {
    static std::unique_ptr<AppPaths> paths;
    return paths;
}
} // namespace

wxString defaultSettingsFile() {
    // ~/.config (or $XDG_CONFIG_HOME) rather than the home folder itself.
    wxStandardPaths& paths = wxStandardPaths::Get();
    // wxStandardPaths::Get() returns a shared object, so the XDG layout stays set for every later
    // caller.
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    wxFileName name(paths.GetUserConfigDir(), "settings.qvs");
    name.AppendDir("quarvel");
    return name.GetFullPath();
}

wxString dataDirForExecutable(const wxString& exePath) {
    const wxString besideExecutable = wxFileName(exePath).GetPath();
    // The splash image is the marker that a folder holds the companion files.
    if (wxFileExists(wxFileName(besideExecutable, kSplashFileName).GetFullPath())) return besideExecutable;
    wxFileName installed(besideExecutable, "");
    // Steps from the bin folder up to the prefix, so /usr/bin/quarvel leads to /usr/share/quarvel.
    installed.RemoveLastDir(); // bin
    installed.AppendDir("share");
    installed.AppendDir("quarvel");
    if (wxFileExists(wxFileName(installed.GetPath(), kSplashFileName).GetFullPath())) return installed.GetPath();
    // Used when the splash image is found in neither folder.
    return wxStandardPaths::Get().GetDataDir();
}

wxString defaultDataDir() { return dataDirForExecutable(wxStandardPaths::Get().GetExecutablePath()); }

AppPaths appPaths() {
    if (overridePaths()) return *overridePaths();
    return {defaultSettingsFile(), defaultDataDir()};
}

// Stores a copy, so the caller's struct need not outlive this call.
void setAppPaths(const AppPaths& paths) { overridePaths() = std::make_unique<AppPaths>(paths); }

void resetAppPaths() { overridePaths().reset(); }

wxString companionFile(const wxString& name) { return wxFileName(appPaths().dataDir, name).GetFullPath(); }

} // namespace quarvel
