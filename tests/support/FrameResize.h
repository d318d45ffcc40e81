#pragma once
// Resizing a top-level window in a GUI test: the toolkit and the X server apply a new size
// in their own time.
#include <functional>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "tests/support/TimeoutScale.h"

namespace quarvel::test {

// Gives the window this outer size and lets `settle` run until the toolkit has laid it out
// (a watchdog, not a time limit), then once more; fails the test when the size never comes.
inline void resizeAndSettle(wxTopLevelWindow* window, int width, int height, const std::function<void()>& settle) {
    window->SetSize(width, height);
    const wxLongLong deadline = wxGetLocalTimeMillis() + 10000 * timeoutScale();
    while (window->GetSize() != wxSize(width, height) && wxGetLocalTimeMillis() < deadline) settle();
    settle();
    ASSERT_EQ(window->GetSize(), wxSize(width, height));
}

// Resizes the window's X window behind the toolkit's back, as a window manager does when
// the user drags a border: GTK then allocates the new size while it handles the X server's
// notice, a path that SetSize never takes. For a display without a window manager (Xvfb),
// where the X window's size is the window's whole size. GTK's and Xlib's functions are
// looked up at run time: the tests are not built against their headers.
inline void resizeAsWindowManager(wxTopLevelWindow* window, int width, int height,
                                  const std::function<void()>& settle) {
    using GdkWindowOf = void* (*)(void* widget);
    using XidOf = unsigned long (*)(void* gdkWindow);
    using XDisplay = void* (*)();
    using XResize = int (*)(void* display, unsigned long window, unsigned width, unsigned height);
    using XFlush = int (*)(void* display);
    const auto gdkWindowOf = reinterpret_cast<GdkWindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    const auto xidOf = reinterpret_cast<XidOf>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    const auto xDisplay = reinterpret_cast<XDisplay>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay"));
    const auto xResize = reinterpret_cast<XResize>(dlsym(RTLD_DEFAULT, "XResizeWindow"));
    const auto xFlush = reinterpret_cast<XFlush>(dlsym(RTLD_DEFAULT, "XFlush"));
    ASSERT_TRUE(gdkWindowOf && xidOf && xDisplay && xResize && xFlush) << "GTK or Xlib functions not found";
    void* gdkWindow = gdkWindowOf(window->GetHandle());
    ASSERT_NE(gdkWindow, nullptr) << "the window is not realised";
    void* display = xDisplay();
    xResize(display, xidOf(gdkWindow), static_cast<unsigned>(width), static_cast<unsigned>(height));
    xFlush(display);
    const wxLongLong deadline = wxGetLocalTimeMillis() + 10000 * timeoutScale();
    while (window->GetSize() != wxSize(width, height) && wxGetLocalTimeMillis() < deadline) settle();
    settle();
    ASSERT_EQ(window->GetSize(), wxSize(width, height));
}

} // namespace quarvel::test
