#pragma once
#include <wx/string.h>

namespace quarvel {

// The installed family that draws the music symbols, or an empty string when none of
// MusicGlyphs::musicFamilies() is installed (the glyph layer then draws shapes).
// Asked of fontconfig once per process.
wxString installedMusicFamily();

} // namespace quarvel
