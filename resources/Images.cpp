/*
 * Supplies the main window's compiled-in pictures. Each included XPM array is reached through a
 * switch on a menu command id or used directly for the frame icon. menuImage builds a fresh bitmap
 * from the chosen array on every call and returns the null bitmap when the id has no picture.
 * frameIcon likewise builds a new icon each time it is called.
 */
#include "resources/Images.h"

#include "resources/images/LumbrelFrm_ID_MNU_ANALYSEMIDI____1043_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_CHANGEINSTRUMENT____1209_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_CLOSE_1171_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_DEUTSCH_1221_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_ENGLISH_1217_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_FRENCH_1218_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_ISOLATEPARTOFTHETABLATURE____1201_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_LOADTABLATURE____1050_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_LYRICS____1180_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_NEW_1167_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_OPENMIDIFILE____1005_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_OPENMIDIFILE____1207_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_OUT_OF_RANGENOTES_1176_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_PREFERENCES____1031_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_PRINT_1163_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_RE_OPENTRACK_1058_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_SAVETABLATURE____1046_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_SCOREPROPERTIES____1067_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_SPLITTABLATURE____1205_XPM.xpm"
#include "resources/images/LumbrelFrm_ID_MNU_TRANSPOSE_1189_XPM.xpm"
#include "resources/images/Self_LumbrelFrm_XPM.xpm"

namespace quarvel {

namespace {
// Maps a command id to its XPM data, or to nullptr when no case matches. Ids 1207 and 1005 each
// have their own array, so each command keeps its own picture.
const char* const* menuImageData(int commandId) {
    switch (commandId) {
    case 1167: return LumbrelFrm_ID_MNU_NEW_1167_XPM;
    case 1207: return LumbrelFrm_ID_MNU_OPENMIDIFILE____1207_XPM;
    case 1005: return LumbrelFrm_ID_MNU_OPENMIDIFILE____1005_XPM;
    case 1050: return LumbrelFrm_ID_MNU_LOADTABLATURE____1050_XPM;
    case 1046: return LumbrelFrm_ID_MNU_SAVETABLATURE____1046_XPM;
    case 1163: return LumbrelFrm_ID_MNU_PRINT_1163_XPM;
    case 1171: return LumbrelFrm_ID_MNU_CLOSE_1171_XPM;
    case 1058: return LumbrelFrm_ID_MNU_RE_OPENTRACK_1058_XPM;
    case 1201: return LumbrelFrm_ID_MNU_ISOLATEPARTOFTHETABLATURE____1201_XPM;
    case 1205: return LumbrelFrm_ID_MNU_SPLITTABLATURE____1205_XPM;
    case 1209: return LumbrelFrm_ID_MNU_CHANGEINSTRUMENT____1209_XPM;
    case 1189: return LumbrelFrm_ID_MNU_TRANSPOSE_1189_XPM;
    case 1043: return LumbrelFrm_ID_MNU_ANALYSEMIDI____1043_XPM;
    case 1067: return LumbrelFrm_ID_MNU_SCOREPROPERTIES____1067_XPM;
    case 1180: return LumbrelFrm_ID_MNU_LYRICS____1180_XPM;
    case 1176: return LumbrelFrm_ID_MNU_OUT_OF_RANGENOTES_1176_XPM;
    case 1031: return LumbrelFrm_ID_MNU_PREFERENCES____1031_XPM;
    case 1217: return LumbrelFrm_ID_MNU_ENGLISH_1217_XPM;
    case 1218: return LumbrelFrm_ID_MNU_FRENCH_1218_XPM;
    case 1221: return LumbrelFrm_ID_MNU_DEUTSCH_1221_XPM;
    default: return nullptr;
    }
}
} // namespace

wxBitmap menuImage(int commandId) {
    const char* const* data = menuImageData(commandId);
    // The null check keeps wxBitmap from being built from a missing array; an unknown id yields
    // wxNullBitmap, which callers can test with IsOk.
    return data ? wxBitmap(data) : wxNullBitmap;
}

wxIcon frameIcon() { return wxIcon(Self_LumbrelFrm_XPM); }

} // namespace quarvel
