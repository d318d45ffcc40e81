#include "platform/NotebookTabTip.h"

#include <dlfcn.h>  // GTK looked up at run time

#include <wx/notebook.h>

namespace quarvel {

void setNotebookTabTip(wxNotebook* notebook, wxWindow* page, const wxString& tip) {
#ifdef __WXGTK3__
    // Looked up in the toolkit already loaded by wxWidgets: the program is not built
    // against the GTK headers.
    using TabLabel = void* (*)(void* notebook, void* child);
    using SetTooltip = void (*)(void* widget, const char* text);
    static const auto tabLabel = reinterpret_cast<TabLabel>(dlsym(RTLD_DEFAULT, "gtk_notebook_get_tab_label"));
    static const auto setTooltip = reinterpret_cast<SetTooltip>(dlsym(RTLD_DEFAULT, "gtk_widget_set_tooltip_text"));
    if (!tabLabel || !setTooltip || !notebook || !page || !notebook->GetHandle() || !page->GetHandle()) return;
    void* label = tabLabel(notebook->GetHandle(), page->GetHandle());
    if (label) setTooltip(label, tip.empty() ? nullptr : static_cast<const char*>(tip.utf8_str()));
#else
    static_cast<void>(notebook);
    static_cast<void>(page);
    static_cast<void>(tip);
#endif
}

} // namespace quarvel
