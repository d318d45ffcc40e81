#include "platform/ClassicScrollbars.h"

#include <dlfcn.h>  // the GTK scroll-bar mode, looked up at run time

#include <wx/window.h>

namespace quarvel {

void showClassicScrollbars(wxWindow* window) {
#ifdef __WXGTK3__
    // Looked up in the toolkit already loaded by wxWidgets: the program is not built
    // against the GTK headers.
    using SetOverlay = void (*)(void* scrolledWindow, int overlay);
    static const auto setOverlay =
        reinterpret_cast<SetOverlay>(dlsym(RTLD_DEFAULT, "gtk_scrolled_window_set_overlay_scrolling"));
    if (setOverlay && window->GetHandle()) setOverlay(window->GetHandle(), 0);
#else
    static_cast<void>(window);
#endif
}

} // namespace quarvel
