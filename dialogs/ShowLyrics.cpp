#include "dialogs/ShowLyrics.h"

#if __has_include("dialogs/LyricsScreenFrm.h")
#include "dialogs/LyricsScreenFrm.h"
#define QUARVEL_HAVE_LYRICS_VIEWER 1
#endif

namespace quarvel {

void showLyricsViewer(const wxString& title, const wxString& trackName, const wxString& lyrics) {
#ifdef QUARVEL_HAVE_LYRICS_VIEWER
    auto* viewer = new LyricsScreenFrm(nullptr, title, trackName, lyrics, -1, "Lyrics", wxDefaultPosition,
                                       wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
    viewer->ShowModal();
    delete viewer;
#else
    static_cast<void>(title);
    static_cast<void>(trackName);
    static_cast<void>(lyrics);
#endif
}

} // namespace quarvel
