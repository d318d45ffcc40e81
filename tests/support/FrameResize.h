#pragma once
// Resizing a top-level window in a GUI test: the toolkit and the X server apply a new size
// in their own time.
#include <functional>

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

} // namespace quarvel::test
