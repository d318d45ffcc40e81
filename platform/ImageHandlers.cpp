#include "platform/ImageHandlers.h"

#include <wx/image.h>

namespace quarvel {

void ensureImageHandlers() {
    // Registering twice would add (and log) duplicate handlers.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PCX)) wxInitAllImageHandlers();
}

} // namespace quarvel
