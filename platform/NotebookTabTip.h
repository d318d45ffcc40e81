#pragma once
#include <wx/string.h>

class wxNotebook;
class wxWindow;

namespace quarvel {

// Shows tip when the pointer rests on the tab of a notebook's page; an empty tip removes
// it. The toolkit has no per-tab tooltips of its own: on GTK the tab's label widget gets
// the tip, elsewhere nothing happens.
void setNotebookTabTip(wxNotebook* notebook, wxWindow* page, const wxString& tip);

} // namespace quarvel
