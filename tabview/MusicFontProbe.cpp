/*
 * Finds, through fontconfig, the first preferred music family that is installed, and caches the
 * answer.
 */
#include "tabview/MusicFontProbe.h"

#include <cstring>
#include <fontconfig/fontconfig.h>

#include "tabview/MusicGlyphs.h"

namespace quarvel {

namespace {

bool familyInstalled(const char* family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pattern) return false;
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

wxString probe() {
    if (!FcInit()) return wxString();
    for (const char* const* family = MusicGlyphs::musicFamilies(); *family; ++family) {
        if (familyInstalled(*family)) return wxString::FromUTF8(*family);
    }
    return wxString();
}

} // namespace

wxString installedMusicFamily() {
    // A function-local static, so probe runs on the first call only, and that initialisation is
    // thread-safe; a font installed later is not seen until the process restarts.
    static const wxString family = probe();
    return family;
}

} // namespace quarvel
