#pragma once
#include <wx/string.h>

// Where the program keeps its settings file and finds its companion files (splash image,
// user manuals). Tests point both somewhere else before they build a frame.
namespace quarvel {

struct AppPaths {
    wxString settingsFile; // full path of settings.qvs
    wxString dataDir;      // folder of the companion files
};

// The paths in use: set by setAppPaths(), else the per-user config folder
// (<user config dir>/quarvel/settings.qvs) and the program's data folder (beside the
// executable when the splash image is there, the installed data folder otherwise).
AppPaths appPaths();
void setAppPaths(const AppPaths& paths);
void resetAppPaths();

wxString defaultSettingsFile();
wxString defaultDataDir();
// The data folder of a program at exePath: beside it in a build tree, else the installed
// <prefix>/share/quarvel of a <prefix>/bin/quarvel, each where the splash image is found;
// else the toolkit's idea of the installed data folder.
wxString dataDirForExecutable(const wxString& exePath);

// A companion file by its bare name, in the data folder.
wxString companionFile(const wxString& name);

extern const char* const kSplashFileName;

} // namespace quarvel
