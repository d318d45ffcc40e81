#pragma once
#include <wx/string.h>

// Outcome of a conversion, normal or Deep Search.
enum GAErrorCode {
    GA_SUCCESS = 0,
    GA_ERROR_ELITISM = 240,
    GA_ERROR_OUT_OF_RANGE = 241,
    GA_ERROR_UNKNOWN = 255
};

namespace quarvel {

// The text of the error box that an outcome gives (caption "Error"); empty for GA_SUCCESS.
// A code without its own text gives the catastrophic-error text followed by " : " and the code,
// as the text-and-number error box shows it.
wxString gaErrorMessage(int code);
// The text alone, for callers that pass the code to the text-and-number box themselves.
extern const char* const kCatastrophicErrorText;

} // namespace quarvel
