#pragma once
#include <wx/string.h>

class TablatureDocument;

namespace quarvel {

// Writes the tab as a PDF document of A4 portrait pages: print mode at the print width,
// cut into pages of whole systems, each with the credit line and its page number. The
// file is written beside the target and renamed over it only when complete; false when
// it could not be written (an existing file then stays as it was).
bool exportTabToPdf(const TablatureDocument& document, const wxString& path, int* pageCount = nullptr);

// The content height of the tab laid out at the print width: the last tablature line.
int printContentHeight(const TablatureDocument& document);

} // namespace quarvel
