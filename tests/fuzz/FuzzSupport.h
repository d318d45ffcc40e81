#pragma once
// Shared set-up of the fuzz harnesses: wxBase started once, message boxes swallowed, font
// caches released at exit, and the path every loaded tab takes afterwards (drawn at screen
// and print width, exported to a Power Tab document in memory).
#include <climits>
#include <cstdint>
#include <cstdlib>

#include <wx/init.h>

#include "platform/MessageSink.h"
#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabExportBuilder.h"
#include "tabview/Canvas.h"
#include "tabview/PageLayout.h"
#include "tabview/PagePlan.h"
#include "tabview/PageText.h"
#include "tabview/RecordingCanvas.h"
#include "tabview/TablatureDocument.h"

namespace quarvel::fuzz {

class SilentSink final : public MessageSink {
public:
    int show(const wxString&, const wxString&, long) override { return wxID_OK; }
};

inline void startOnce() {
    static wxInitializer* initializer = [] {
        auto* init = new wxInitializer();
        static SilentSink sink;
        setMessageSink(&sink);
        // Every layout measures the page header, which fills the font caches: released at
        // exit, as the test programs release them, so that the leak checker sees only ours.
        std::atexit(quarvel::releaseFontCaches);
        return init;
    }();
    (void)initializer;
}

// What the program does with a tab once it holds it: the measuring pass (finalise), a
// visible band drawn for real, the print layout, and the Power Tab export (built only).
inline void layoutAndExport(const TablatureDocument& doc, int screenWidth) {
    NullCanvas measure;
    int height = 0;
    renderBetweenCoords(measure, doc, 0, INT_MAX, RENDER_SCREEN, screenWidth, 0, height);
    RecordingCanvas visible;
    int ignored = 0;
    renderBetweenCoords(visible, doc, 0, 768, RENDER_SCREEN, screenWidth, 0, ignored);
    int printHeight = 0;
    renderBetweenCoords(measure, doc, 0, INT_MAX, RENDER_PRINT, kPrintWidth, 0, printHeight);
    const auto input = PowerTabExportBuilder::FromTablature(doc);
    const auto built = PowerTabExportBuilder::Build(input);
    (void)built;
}

} // namespace quarvel::fuzz
