#pragma once
#include <wx/defs.h>
#include <wx/stream.h>
#include <wx/string.h>

// Constants of the Power Tab archive encoding, shared by the writer and the reader.

constexpr wxUint16 NULL_TAG = 0x0000;          // tag of a null object
constexpr wxUint16 NEW_CLASS_TAG = 0xFFFF;     // introduces a class record
constexpr wxUint16 CLASS_TAG = 0x8000;         // marks a 16-bit tag as a class index
constexpr wxUint32 BIG_CLASS_TAG = 0x80000000; // marks a 32-bit tag as a class index
constexpr wxUint16 BIG_OBJECT_TAG = 0x7FFF;    // a 32-bit tag follows
constexpr wxUint32 MAX_MAP_COUNT = 0x3FFFFFFE; // limit of the index counter
constexpr wxUint8 BYTE_PLACEHOLDER = 0xFF;     // a string length continues in a uint16
constexpr wxUint16 WORD_PLACEHOLDER = 0xFFFF;  // a count or string length continues in a uint32
constexpr wxUint16 UNICODE_MARKER = 0xFFFE;    // marks a string of 16-bit characters

// The archive error codes kept by both streams (texts in GetLastErrorMessage).
enum PowerTabStreamError : wxUint32 {
    POWERTABSTREAM_NO_ERROR = 4096,
    POWERTABSTREAM_INVALID_MARKER = 4097,
    POWERTABSTREAM_INVALID_FILE_VERSION = 4098,
    POWERTABSTREAM_INVALID_FILE_TYPE = 4099,
    POWERTABSTREAM_BAD_INDEX = 4100,
    POWERTABSTREAM_BAD_CLASS = 4101,
    POWERTABSTREAM_BAD_SCHEMA = 4102,
};

// The text of an archive error code (4097 to 4102); empty for any other code.
wxString PowerTabArchiveErrorText(wxUint32 code);

// Why a stream failed, for its GetLastErrorMessage: the toolkit stream's own error first, then
// a short read or write (`shortTransferText`, empty when there was none), then the archive
// error code; empty when none of them tells.
wxString PowerTabStreamFailureText(wxStreamError streamError, const wxString& shortTransferText, wxUint32 code);
