/*
 * Turns the path that companionFile gives for the page's file name into a file: URL.
 */
#include "app/ProductPage.h"

#include <wx/filename.h>

#include "app/AppPaths.h"

namespace quarvel {

const char* const kProductPageFileName = "quarvel.html";

wxString productPageUrl() { return wxFileName::FileNameToURL(wxFileName(companionFile(kProductPageFileName))); }

} // namespace quarvel
