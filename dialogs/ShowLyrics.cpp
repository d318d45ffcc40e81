/*
 * Opens the lyrics viewer as a parentless modal dialog and deletes it once ShowModal returns, so
 * each call builds a fresh viewer.
 */
#include "dialogs/ShowLyrics.h"

#include "dialogs/LyricsScreenFrm.h"

namespace quarvel {

void showLyricsViewer(const wxString& title, const wxString& trackName, const wxString& lyrics) {
    auto* viewer = new LyricsScreenFrm(nullptr, title, trackName, lyrics, -1, "Lyrics", wxDefaultPosition,
                                       wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
    viewer->ShowModal();
    delete viewer;
}

} // namespace quarvel
