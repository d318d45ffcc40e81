// The Deep Search entry: the panel's button runs the conversion driver as a Deep Search.
#include "app/AppSettings.h"
#include "app/LumbrelFrm.h"
#include "music/MessageBoxes.h"
#include "platform/FileIO.h"
#include "search/gui/ControlPanel_DeepSearchFrm.h"
#include "tabview/gui/TablatureControl.h"

void LumbrelFrm::launchDeepSearch(DeepSearchSettings* searchSettings) {
    if (!currentTab || !searchSettings) return;
    switch (currentTab->getContext()->getState()) {
    case STATE_MIDI:
    case STATE_TABLATURE:
        break;
    case STATE_IMPOSSIBLE:
        errorMessage("Tab is impossible to play on the current instrument");
        return;
    default:
        errorMessage("No MIDI file loaded");
        return;
    }
    // Checked before anything starts: a FIFO as log would hold the search (and the
    // window) until something read it, and a device or a folder takes no log.
    const wxString log = searchSettings->getLogFilename();
    if (!log.empty() && quarvel::isSpecialFile(log)) {
        errorMessage(wxString::Format(
            "The log file \"%s\" is not a regular file. Choose another file for the Deep Search log.", log));
        return;
    }
    deepSearchSettings = searchSettings;
    // The panel's "Open result in new tab" is the same setting as the track dialog's.
    if (deepSearchPanel) settings->setOpenMIDIInNewTab(deepSearchPanel->openResultInNewTab() ? 1 : 0);
    Quarvel(currentTab->getContext()->getFilename(), true, true, false);
    deepSearchSettings = nullptr;
}
