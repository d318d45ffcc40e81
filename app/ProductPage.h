#pragma once
#include <wx/string.h>

namespace quarvel {

// The product's page: a page about the program that ships with it in the data folder
// (there is no web site to send users to). Its address is this file's URL; the Help
// menu opens it in the default browser and the welcome screen names it.
extern const char* const kProductPageFileName;

// The file: URL of the page in the data folder.
wxString productPageUrl();

} // namespace quarvel
