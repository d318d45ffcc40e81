#pragma once
#include <functional>

#include <wx/string.h>

#include "tabview/PagePlan.h"

class TablatureDocument;

namespace quarvel {

// Writes the tab as a PDF document of A4 portrait pages: print mode at the print width,
// cut into pages of whole systems, each with the credit line and its page number. The
// file is written beside the target and renamed over it only when complete; false when
// it could not be written (an existing file then stays as it was). A tab of more than
// kMaxPages pages is refused before anything is written, with the reason in *problem.
bool exportTabToPdf(const TablatureDocument& document, const wxString& path, int* pageCount = nullptr,
                    wxString* problem = nullptr);

// The reason given for a tab of more than kMaxPages pages.
wxString tooManyPagesText(int pages);

// Lays the tab out at the print width and walks its pages (see forEachPage). Returns the
// number of pages.
int forEachPrintPage(const TablatureDocument& document, const std::function<void(int page, const PageBand& band)>& page);

} // namespace quarvel
