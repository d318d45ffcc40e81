#pragma once
#include <functional>

#include <wx/string.h>

namespace quarvel {

// The user manuals in the data folder, opened from the Help menu.
extern const char* const kManualEnglish;
extern const char* const kManualFrench;
extern const char* const kManualGerman;

// Runs on the GUI thread when the desktop found no application to open what it was given.
using NoApplicationHandler = std::function<void()>;

// Opens a file with the desktop's default application, or an address in the default
// browser; no shell is involved. False when nothing could be started. The desktop's
// launcher may find only later that no application is set for the file: noApplication
// then runs, once.
bool openWithDefaultApplication(const wxString& path, NoApplicationHandler noApplication);
bool openInDefaultBrowser(const wxString& url, NoApplicationHandler noApplication);

// Tests replace what the two above do (an empty function restores the desktop's).
using DesktopOpener = std::function<bool(const wxString&, NoApplicationHandler)>;
void setDesktopOpeners(DesktopOpener application, DesktopOpener browser);

} // namespace quarvel
