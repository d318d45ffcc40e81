#pragma once
#include <functional>

#include <wx/string.h>

namespace quarvel {

// The user manuals in the data folder, opened from the Help menu.
extern const char* const kManualEnglish;
extern const char* const kManualFrench;
extern const char* const kManualGerman;

// Opens a file with the desktop's default application, or an address in the default
// browser; no shell is involved. Each returns whether the desktop took it.
bool openWithDefaultApplication(const wxString& path);
bool openInDefaultBrowser(const wxString& url);

// Tests replace what the two above do (an empty function restores the desktop's).
using DesktopOpener = std::function<bool(const wxString&)>;
void setDesktopOpeners(DesktopOpener application, DesktopOpener browser);

} // namespace quarvel
