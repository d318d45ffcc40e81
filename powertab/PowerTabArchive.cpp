/*
 * Turns the archive's failure state into the message text a stream reports: the toolkit stream's
 * own error comes first, then a short read or write, then the archive error code.
 */
#include "powertab/PowerTabArchive.h"

#include <wx/string.h>

wxString PowerTabArchiveErrorText(wxUint32 code) {
    switch (code) {
    case POWERTABSTREAM_NO_ERROR: return "No error";
    case POWERTABSTREAM_INVALID_MARKER: return "Invalid file marker";
    case POWERTABSTREAM_INVALID_FILE_VERSION: return "Invalid file version";
    case POWERTABSTREAM_INVALID_FILE_TYPE: return "Invalid file type";
    case POWERTABSTREAM_BAD_INDEX: return "Bad index";
    case POWERTABSTREAM_BAD_CLASS: return "Bad class";
    case POWERTABSTREAM_BAD_SCHEMA: return "Bad schema";
    default: return wxString();
    }
}

wxString PowerTabStreamFailureText(wxStreamError streamError, const wxString& shortTransferText, wxUint32 code) {
    switch (streamError) {
    case wxSTREAM_EOF: return "End of file reached";
    case wxSTREAM_WRITE_ERROR: return "Generic write error";
    case wxSTREAM_READ_ERROR: return "Generic read error";
    default: break;
    }
    if (!shortTransferText.empty()) return shortTransferText;
    // The no-error code gives an empty text here, not "No error", because it tells no reason for a
    // failure.
    if (code == POWERTABSTREAM_NO_ERROR) return wxString();
    return PowerTabArchiveErrorText(code);
}
