#pragma once
#include <wx/app.h>

namespace quarvel::test {

// Lets the toolkit deliver posted events and run idle handlers; a few rounds, since
// handlers post further events.
inline void runIdle() {
    for (int i = 0; i < 3; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

} // namespace quarvel::test
