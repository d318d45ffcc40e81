#pragma once
#include <unordered_map>
#include <vector>

#include <wx/defs.h>
#include <wx/stream.h>
#include <wx/string.h>

#include "powertab/PowerTabArchive.h"
#include "powertab/PowerTabColour.h"
#include "powertab/PowerTabRect.h"

class PowerTabObject;

// Reads the Power Tab archive that PowerTabOutputStream writes, over a toolkit input
// stream that the caller owns. The file is never trusted: nothing is allocated for a count
// or length that the remaining bytes do not back, the first error stays (every later read
// does nothing and leaves its target untouched), and an object whose read failed is
// deleted and can never be named again.
class PowerTabInputStream {
public:
    explicit PowerTabInputStream(wxInputStream& stream);
    PowerTabInputStream(const PowerTabInputStream&) = delete;
    PowerTabInputStream& operator=(const PowerTabInputStream&) = delete;

    // Numbers in the archive's byte order. A failed read leaves the target unchanged.
    PowerTabInputStream& operator>>(wxUint8& value);
    PowerTabInputStream& operator>>(wxInt8& value);
    PowerTabInputStream& operator>>(wxUint16& value);
    PowerTabInputStream& operator>>(wxInt16& value);
    PowerTabInputStream& operator>>(wxUint32& value);
    PowerTabInputStream& operator>>(wxInt32& value);
    PowerTabInputStream& operator>>(bool&) = delete;
    PowerTabInputStream& operator>>(char&) = delete;
    PowerTabInputStream& operator>>(long&) = delete;
    PowerTabInputStream& operator>>(unsigned long&) = delete;
    PowerTabInputStream& operator>>(long long&) = delete;
    PowerTabInputStream& operator>>(unsigned long long&) = delete;
    PowerTabInputStream& operator>>(float&) = delete;
    PowerTabInputStream& operator>>(double&) = delete;
    PowerTabInputStream& operator>>(wxString&) = delete;
    // Single numbers; 0 after a failed read.
    wxUint8 Read8();
    wxUint16 Read16();
    wxUint32 Read32();

    bool CheckState() const;
    bool CheckCount();
    bool MapObject(const PowerTabObject* object);

    // A uint16, or the uint32 after 0xFFFF; 0 after a failed read.
    wxUint32 ReadCount();
    // A string's length prefix; the character size becomes 1, or 2 after the Unicode marker.
    wxUint32 ReadMFCStringLength(wxUint32& characterSize);
    // Exactly `length` bytes, decoded one byte per character up to the first zero byte.
    bool ReadAnsiText(wxUint32 length, wxString& text);
    // Length prefix and text (8-bit, or 16-bit little-endian after the Unicode marker).
    bool ReadMFCString(wxString& text);
    // Opaque black, then the COLORREF's red, green and blue.
    bool ReadWin32ColorRef(PowerTabColour& colour);
    // Zero, then left, top, right, bottom.
    bool ReadMFCRect(PowerTabRect& rect);
    // A tagged object: null (null tag or failure), an object read earlier (back-reference,
    // *isBackReference set), or a new object that the caller owns. When `accepts` is given,
    // a new object that it refuses fails with 4101 before any of its fields is read.
    PowerTabObject* ReadObject(wxUint16 version, bool* isBackReference = nullptr,
                               bool (*accepts)(const PowerTabObject*) = nullptr);
    bool ReadClassInformation(wxUint16 version, wxString& classId, wxUint32& tag);

    // How many of `count` elements of at least `minBytesEach` bytes the remaining input can
    // hold: use it to size a reservation. 0 when the stream's length is unknown.
    wxUint32 GetBackedCount(wxUint32 count, wxUint32 minBytesEach) const;
    // Bytes left in the underlying stream, or -1 when its length is unknown.
    wxFileOffset GetRemainingBytes() const;

    wxString GetLastErrorMessage() const;
    wxUint32 GetLastErrorCode() const { return lastErrorCode; }
    // Records an archive error; the first error stays.
    void SetLastErrorCode(wxUint32 code);
    wxFileOffset TellI() const { return stream_.TellI(); }
    wxInputStream& GetInputStream() { return stream_; }
    wxUint32 GetMapCount() const { return mapCount; }

    // Reads exactly `size` bytes; false (the stream failed) when they are not there.
    bool ReadBytes(void* data, size_t size);

private:
    struct LoadEntry {
        enum Kind : wxUint8 { Null, Class, Object, Dead } kind;
        wxUint32 classNumber;
        PowerTabObject* object;
    };
    bool ReadBytesInto(std::vector<unsigned char>& buffer, wxUint64 size);
    // Tagged objects nest no deeper than the model's own structure does (score, system,
    // staff, position, note); a file that nests further is refused before the stack suffers.
    static constexpr int MAX_OBJECT_DEPTH = 64;
    int objectDepth_ = 0;

    wxInputStream& stream_;
    bool mapInitialised = false;
    wxUint32 mapCount = 0;
    wxUint32 lastErrorCode = POWERTABSTREAM_NO_ERROR;
    // Set when the toolkit stream gave fewer bytes than asked.
    bool truncated_ = false;
    std::unordered_map<wxString, wxUint32> classIdMap;
    std::unordered_map<wxUint32, wxString> classNumberMap;
    std::vector<LoadEntry> loadTable;
};
