/*
 * Maps each font role to a fixed family, pixel size and style flags. It also names the packaged
 * serif and mono families that the backends load for the text roles.
 */
#include "tabview/FontRoles.h"

namespace quarvel {

// Point sizes of the original design at 96 dots per inch.
FontStyle fontStyle(FontRole role) {
    switch (role) {
    case FontRole::Text: return {FontFamily::Serif, 15, false, false, false};
    case FontRole::Title: return {FontFamily::Serif, 27, true, false, false};
    // Fret is the only knockout role, so the lines under fret numbers are cleared before the
    // digits are drawn.
    case FontRole::Fret: return {FontFamily::Mono, 13, true, false, true};
    case FontRole::Header: return {FontFamily::Serif, 15, false, true, false};
    case FontRole::Clef: return {FontFamily::Music, 55, false, false, false};
    case FontRole::Note: return {FontFamily::Music, 43, false, false, false};
    case FontRole::TabLetter: return {FontFamily::Mono, 15, true, false, false};
    case FontRole::TimeSig: return {FontFamily::Serif, 22, true, false, false};
    case FontRole::Triplet: return {FontFamily::Mono, 15, false, true, false};
    case FontRole::TabLetterPrint: return {FontFamily::Mono, 15, false, false, false};
    case FontRole::Tie: return {FontFamily::Music, 29, true, false, false};
    case FontRole::BarTie: return {FontFamily::Music, 35, false, false, false};
    }
    // Reached only for a value outside the listed roles, such as one cast from an integer; it
    // falls back to the Text style.
    return {FontFamily::Serif, 15, false, false, false};
}

const char* serifFamilyName() { return "Liberation Serif"; }
const char* monoFamilyName() { return "Liberation Mono"; }

} // namespace quarvel
