#pragma once

class wxWindow;

namespace quarvel {

// GTK 3 draws scroll bars as overlays that stay hidden until the pointer comes near, so a
// window would not show that it scrolls. This switches the window's GtkScrolledWindow to
// classic, always visible scroll bars (nothing happens on other toolkits).
void showClassicScrollbars(wxWindow* window);

} // namespace quarvel
