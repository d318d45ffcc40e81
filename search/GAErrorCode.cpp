/*
 * Gives the error-box text for each conversion outcome, with a generic text that carries the code
 * for any other value.
 */
#include "search/GAErrorCode.h"

namespace quarvel {

const char* const kCatastrophicErrorText = "Catastrophic error encountered, error code: ";

wxString gaErrorMessage(int code) {
    switch (code) {
    case GA_SUCCESS:
        return wxString();
    case GA_ERROR_ELITISM:
        return "Selection elitism settings not correctly set.";
    case GA_ERROR_OUT_OF_RANGE:
        return "The selected score cannot be played on the current instrument (too many notes are out of "
               "the tuning range).\nYou can change what happens to an out-of-range note in the Menu.";
    case GA_ERROR_UNKNOWN:
        return "Unknown error encountered (0xFF). Thread terminated.";
    default:
        // Any other code gives the generic text, then " : " and the number; e.g. code 7 ends in "
        // : 7".
        return wxString::Format("%s : %i", kCatastrophicErrorText, code);
    }
}

} // namespace quarvel
