/*
 * Registers two layout cases under the dialog class names, each with a lambda that builds a
 * loading screen from fixed constructor arguments. The deep variant also receives settings filled
 * with the longest values, so the layout is checked at its widest.
 */
#include "search/DeepSearchSettings.h"
#include "search/gui/QuarvelLoadingScreenDeepFrm.h"
#include "search/gui/QuarvelLoadingScreenFrm.h"
#include "tests/dialogs/LayoutCases.h"

namespace {
// The longest texts the value column shows.
DeepSearchSettings* longestSettings() {
    // The object is static so the returned pointer stays valid after the call. Each call sets the
    // same three values again on that one object.
    static DeepSearchSettings settings;
    settings.setComplexity(COMPLEXITY_ULTRA_HIGH);
    settings.setInitialPosition(POSITION_ALL);
    settings.setLogFilename("/home/user/a rather long name for a Deep Search log.txt");
    return &settings;
}
} // namespace

QUARVEL_LAYOUT_CASE(LoadingScreen, "QuarvelLoadingScreenFrm", [] {
    return new QuarvelLoadingScreenFrm(nullptr, 0, nullptr, 12, nullptr, true, 20, nullptr, true, true, true, false,
                                       true, false, 2, 480, nullptr);
});
QUARVEL_LAYOUT_CASE(LoadingScreenDeep, "QuarvelLoadingScreenDeepFrm", [] {
    return new QuarvelLoadingScreenDeepFrm(nullptr, nullptr, 0, nullptr, 12, nullptr, true, 20, nullptr, true, true,
                                           true, false, true, false, 2, 480, nullptr, longestSettings());
});
