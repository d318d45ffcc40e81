#pragma once
#include <wx/string.h>

namespace quarvel {

// Shows the lyrics viewer for a tab's title, track name and lyrics modally, without a
// parent, and deletes it. The main window's "Lyrics..." and the score properties use it.
void showLyricsViewer(const wxString& title, const wxString& trackName, const wxString& lyrics);

} // namespace quarvel
