/*
 * Writes the Power Tab archive. Every number goes through operator<< into WriteBytes, which writes
 * nothing once CheckState fails, so the first error stops all later output. WriteObject and
 * WriteClassInformation share one index counter, mapCount, across classMap and objectMap. Index 0
 * is the null object, which is set up on the first MapObject call. The first time an object or
 * class is written it gets the next index, and any later write of the same pointer or class id
 * emits only that index.
 */
#include "powertab/PowerTabOutputStream.h"

#include "powertab/PowerTabObject.h"

PowerTabOutputStream::PowerTabOutputStream(wxOutputStream& stream) : stream_(stream) {
    classMap.reserve(100);
    objectMap.reserve(100);
}

bool PowerTabOutputStream::WriteBytes(const void* data, size_t size) {
    if (!CheckState()) return false;
    if (size == 0) return true;
    stream_.Write(data, size);
    // A partial write that the toolkit stream does not report as an error is remembered here, so
    // CheckState fails from then on.
    if (stream_.LastWrite() != size && stream_.IsOk()) shortWrite_ = true;
    return CheckState();
}

PowerTabOutputStream& PowerTabOutputStream::operator<<(wxUint8 value) {
    WriteBytes(&value, 1);
    return *this;
}

PowerTabOutputStream& PowerTabOutputStream::operator<<(wxInt8 value) { return *this << static_cast<wxUint8>(value); }

PowerTabOutputStream& PowerTabOutputStream::operator<<(wxUint16 value) {
    // Low byte first, whatever the host: 0x1234 is written as 0x34 and then 0x12.
    const unsigned char bytes[2] = {static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>(value >> 8)};
    WriteBytes(bytes, sizeof bytes);
    return *this;
}

PowerTabOutputStream& PowerTabOutputStream::operator<<(wxInt16 value) { return *this << static_cast<wxUint16>(value); }

PowerTabOutputStream& PowerTabOutputStream::operator<<(wxUint32 value) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF),
                                    static_cast<unsigned char>((value >> 16) & 0xFF), static_cast<unsigned char>(value >> 24)};
    WriteBytes(bytes, sizeof bytes);
    return *this;
}

PowerTabOutputStream& PowerTabOutputStream::operator<<(wxInt32 value) { return *this << static_cast<wxUint32>(value); }

bool PowerTabOutputStream::CheckState() const {
    return stream_.IsOk() && !shortWrite_ && lastErrorCode == POWERTABSTREAM_NO_ERROR;
}

void PowerTabOutputStream::SetLastErrorCode(wxUint32 code) {
    // The first error is the one worth reporting; later ones are its consequences.
    if (lastErrorCode == POWERTABSTREAM_NO_ERROR) lastErrorCode = code;
}

// Classes and objects draw their indices from this one counter, so together they can number at
// most MAX_MAP_COUNT - 1 entries past the null index.
bool PowerTabOutputStream::CheckCount() {
    if (mapCount < MAX_MAP_COUNT) return true;
    SetLastErrorCode(POWERTABSTREAM_BAD_INDEX);
    return false;
}

bool PowerTabOutputStream::MapObject(const PowerTabObject* object) {
    // The first call, whatever its argument, gives null index 0 and starts the counter at 1;
    // WriteObject and WriteClassInformation call MapObject(nullptr) to make sure of this.
    if (!mapInitialised) {
        objectMap[nullptr] = 0;
        mapCount = 1;
        mapInitialised = true;
    }
    if (object == nullptr) return true;
    if (!CheckCount()) return false;
    objectMap[object] = mapCount++;
    return true;
}

bool PowerTabOutputStream::WriteCount(wxUint32 count) {
    if (!CheckState()) return false;
    // Counts below WORD_PLACEHOLDER take two bytes; any other count is the placeholder followed by
    // the full uint32, six bytes in all.
    if (count < WORD_PLACEHOLDER) {
        *this << static_cast<wxUint16>(count);
    } else {
        *this << WORD_PLACEHOLDER;
        *this << count;
    }
    return CheckState();
}

std::string PowerTabOutputStream::NarrowText(const wxString& text) {
    std::string narrow;
    narrow.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUint32 code = static_cast<wxUint32>((*it).GetValue());
        // Only code points 1..0xFF survive: U+00E9 becomes byte 0xE9, while U+0000 and U+20AC both
        // become '?', so there is exactly one byte per character.
        narrow.push_back(code >= 1 && code <= 0xFF ? static_cast<char>(code) : '?');
    }
    return narrow;
}

bool PowerTabOutputStream::WriteMFCString(const wxString& text) {
    // The prefix counts the bytes that follow, one per character.
    const std::string narrow = NarrowText(text);
    // Because there is one byte per character, the prefix counts characters and bytes alike; it is
    // never written in the unicode form.
    if (!WriteMFCStringLength(static_cast<wxUint32>(narrow.size()), false)) return false;
    return WriteBytes(narrow.data(), narrow.size());
}

bool PowerTabOutputStream::WriteMFCStringLength(wxUint32 length, bool unicode) {
    if (!CheckState()) return false;
    if (unicode) {
        *this << BYTE_PLACEHOLDER;
        *this << UNICODE_MARKER;
        if (!CheckState()) return false;
    }
    // The smallest form that fits: one byte below BYTE_PLACEHOLDER; else BYTE_PLACEHOLDER and a
    // uint16 below UNICODE_MARKER; else BYTE_PLACEHOLDER, WORD_PLACEHOLDER and a uint32.
    if (length < BYTE_PLACEHOLDER) {
        *this << static_cast<wxUint8>(length);
    } else if (length < UNICODE_MARKER) {
        *this << BYTE_PLACEHOLDER;
        if (!CheckState()) return false;
        *this << static_cast<wxUint16>(length);
    } else {
        *this << BYTE_PLACEHOLDER;
        if (!CheckState()) return false;
        *this << WORD_PLACEHOLDER;
        if (!CheckState()) return false;
        *this << length;
    }
    return CheckState();
}

bool PowerTabOutputStream::WriteAnsiText(const wxString& text) {
    if (!CheckState()) return false;
    const std::string narrow = NarrowText(text);
    return WriteBytes(narrow.data(), narrow.size());
}

bool PowerTabOutputStream::WriteWin32ColorRef(const PowerTabColour& colour) {
    *this << colour.GetRGB();
    return CheckState();
}

// Right and bottom are the last pixel inside: x 10 and width 5 give left 10 and right 14.
bool PowerTabOutputStream::WriteMFCRect(const PowerTabRect& rect) {
    *this << static_cast<wxInt32>(rect.GetLeft()) << static_cast<wxInt32>(rect.GetTop())
          << static_cast<wxInt32>(rect.GetRight()) << static_cast<wxInt32>(rect.GetBottom());
    return CheckState();
}

bool PowerTabOutputStream::WriteObject(PowerTabObject* object) {
    if (!CheckState()) return false;
    MapObject(nullptr);
    if (object == nullptr) {
        *this << NULL_TAG;
        return CheckState();
    }
    const auto known = objectMap.find(object);
    if (known != objectMap.end()) {
        const wxUint32 index = known->second;
        // A back-reference: indices below BIG_OBJECT_TAG fit in one uint16, and larger ones follow
        // BIG_OBJECT_TAG as a uint32.
        if (index < BIG_OBJECT_TAG) {
            *this << static_cast<wxUint16>(index);
        } else {
            *this << BIG_OBJECT_TAG;
            if (!CheckState()) return false;
            *this << index;
        }
        return CheckState();
    }
    if (!WriteClassInformation(object)) return false;
    // The object is numbered before its fields are written, so a write of the same pointer during
    // its own Serialize comes out as a back-reference.
    if (!MapObject(object)) return false;
    object->Serialize(*this);
    return CheckState();
}

bool PowerTabOutputStream::WriteClassInformation(const PowerTabObject* object) {
    if (!CheckState()) return false;
    if (object == nullptr) {
        SetLastErrorCode(POWERTABSTREAM_BAD_CLASS);
        return false;
    }
    MapObject(nullptr);
    const wxString classId = object->GetMFCClassId();
    // An object whose class id is "-0" is refused with BAD_CLASS before anything is written.
    if (classId == "-0") {
        SetLastErrorCode(POWERTABSTREAM_BAD_CLASS);
        return false;
    }
    const auto known = classMap.find(classId);
    if (known != classMap.end()) {
        const wxUint32 index = known->second;
        if (index < BIG_OBJECT_TAG) {
            *this << static_cast<wxUint16>(CLASS_TAG | index);
        } else {
            *this << BIG_OBJECT_TAG;
            if (!CheckState()) return false;
            *this << (BIG_CLASS_TAG | index);
        }
        return CheckState();
    }
    *this << NEW_CLASS_TAG;
    if (!CheckState()) return false;
    if (!object->WriteMFCClassInformation(*this)) return false;
    if (!CheckCount()) return false;
    // In a fresh stream, the first object of a new class gives the class index 1 and the object
    // index 2; the next object of that class is preceded by CLASS_TAG | 1 and gets index 3.
    classMap[classId] = mapCount++;
    return CheckState();
}

wxString PowerTabOutputStream::GetLastErrorMessage() const {
    // On failure, PowerTabStreamFailureText receives the toolkit stream's error, a generic write
    // text (only after a short write) and the archive code.
    if (CheckState()) return "No error";
    return PowerTabStreamFailureText(stream_.GetLastError(), shortWrite_ ? wxS("Generic write error") : wxString(),
                                     lastErrorCode);
}
