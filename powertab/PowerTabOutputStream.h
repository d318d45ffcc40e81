#pragma once
#include <string>
#include <unordered_map>

#include <wx/defs.h>
#include <wx/stream.h>
#include <wx/string.h>

#include "powertab/PowerTabArchive.h"
#include "powertab/PowerTabColour.h"
#include "powertab/PowerTabRect.h"

class PowerTabObject;

// Writes the Power Tab archive over a toolkit output stream that the caller owns and keeps
// open: little-endian numbers, counts, length-prefixed 8-bit strings, colours, rectangles
// and objects tagged with their class, with back-references to objects already written.
// Errors are sticky: after the first failure nothing more is written and every write
// returns false.
class PowerTabOutputStream {
public:
    explicit PowerTabOutputStream(wxOutputStream& stream);
    PowerTabOutputStream(const PowerTabOutputStream&) = delete;
    PowerTabOutputStream& operator=(const PowerTabOutputStream&) = delete;

    // Numbers, in the archive's byte order whatever the host's.
    PowerTabOutputStream& operator<<(wxUint8 value);
    PowerTabOutputStream& operator<<(wxInt8 value);
    PowerTabOutputStream& operator<<(wxUint16 value);
    PowerTabOutputStream& operator<<(wxInt16 value);
    PowerTabOutputStream& operator<<(wxUint32 value);
    PowerTabOutputStream& operator<<(wxInt32 value);
    // Types whose size in the archive would be a guess: write them through an explicit cast.
    PowerTabOutputStream& operator<<(bool) = delete;
    PowerTabOutputStream& operator<<(char) = delete;
    PowerTabOutputStream& operator<<(long) = delete;
    PowerTabOutputStream& operator<<(unsigned long) = delete;
    PowerTabOutputStream& operator<<(long long) = delete;
    PowerTabOutputStream& operator<<(unsigned long long) = delete;
    PowerTabOutputStream& operator<<(float) = delete;
    PowerTabOutputStream& operator<<(double) = delete;
    PowerTabOutputStream& operator<<(const wxString&) = delete;
    PowerTabOutputStream& operator<<(const char*) = delete;
    PowerTabOutputStream& operator<<(const wchar_t*) = delete;
    void Write8(wxUint8 value) { *this << value; }
    void Write16(wxUint16 value) { *this << value; }
    void Write32(wxUint32 value) { *this << value; }

    // True while the toolkit stream is in order and no archive error is set.
    bool CheckState() const;
    // False, with 4100, once the index counter has reached MAX_MAP_COUNT.
    bool CheckCount();
    // Gives the object the next index (the null object has index 0).
    bool MapObject(const PowerTabObject* object);

    // Up to 0xFFFE: one uint16; else 0xFFFF and a uint32.
    bool WriteCount(wxUint32 count);
    // Length prefix, then the 8-bit text.
    bool WriteMFCString(const wxString& text);
    bool WriteMFCStringLength(wxUint32 length, bool unicode);
    // The 8-bit text without length or terminator.
    bool WriteAnsiText(const wxString& text);
    // One uint32: red | green << 8 | blue << 16.
    bool WriteWin32ColorRef(const PowerTabColour& colour);
    // Four int32: left, top, right, bottom (right and bottom inside the rectangle).
    bool WriteMFCRect(const PowerTabRect& rect);
    // A tagged object: the null tag, a back-reference, or class tag and the object's fields.
    bool WriteObject(PowerTabObject* object);
    // The class index or class record in front of a new object.
    bool WriteClassInformation(const PowerTabObject* object);

    // "No error", the toolkit stream's error or the archive code's text.
    wxString GetLastErrorMessage() const;
    wxUint32 GetLastErrorCode() const { return lastErrorCode; }
    // Records an archive error; the first error stays.
    void SetLastErrorCode(wxUint32 code);
    // The underlying stream's write position.
    wxFileOffset TellO() const { return stream_.TellO(); }
    wxOutputStream& GetOutputStream() { return stream_; }
    wxUint32 GetMapCount() const { return mapCount; }

    // The 8-bit form of a text: U+0001..U+00FF become that byte, anything else '?'.
    static std::string NarrowText(const wxString& text);

private:
    bool WriteBytes(const void* data, size_t size);

    wxOutputStream& stream_;
    bool mapInitialised = false;
    std::unordered_map<wxString, wxUint32> classMap;
    std::unordered_map<const PowerTabObject*, wxUint32> objectMap;
    wxUint32 mapCount = 0;
    wxUint32 lastErrorCode = POWERTABSTREAM_NO_ERROR;
    // Set when the toolkit stream took fewer bytes than given without reporting an error.
    bool shortWrite_ = false;
};
