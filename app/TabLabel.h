#pragma once
#include <wx/string.h>

#include "platform/Ellipsis.h"

namespace quarvel {

// The pixels a page label of the tab notebook may take at the notebook's width: half of it,
// less a tab's padding. Two tabs of the longest labels fit side by side, and one of them
// with the strip's scroll arrows always fits: a tab never asks for more room than the
// strip has.
int tabLabelRoom(int notebookWidth);

// The page label shown for a tab whose label is `label`: on one line (oneLine), whole where
// it fits its room, otherwise shortened with an ellipsis.
wxString tabLabelShown(const wxString& label, int notebookWidth, const TextWidthOf& widthOf);

} // namespace quarvel
