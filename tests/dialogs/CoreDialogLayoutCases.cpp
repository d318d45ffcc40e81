// The main window's own dialogs in the layout test.
#include <wx/dialog.h>

#include "app/AppSettings.h"
#include "app/PreferencesFrm.h"
#include "tests/dialogs/LayoutCases.h"

namespace {
AppSettings& layoutSettings() {
    static AppSettings settings;
    return settings;
}
} // namespace

QUARVEL_LAYOUT_CASE(Preferences, "PreferencesFrm", [] { return new PreferencesFrm(nullptr, &layoutSettings()); });
