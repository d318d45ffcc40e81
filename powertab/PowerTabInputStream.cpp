/*
 * Decodes the little-endian archive that PowerTabOutputStream writes, from a wxInputStream the
 * caller owns. Every read goes through ReadBytes, which stops at the first failure; later reads
 * then do nothing and leave their targets as they were. Numbers, counts and strings build on that,
 * and ReadObject resolves tagged objects through ReadClassInformation and a shared load table.
 * Slot 0 of that table is the null entry, and each new class record or new object takes the next
 * slot, so a later tag can name it by index. A maintainer must keep that slot order the same as
 * the writer's.
 */
#include "powertab/PowerTabInputStream.h"

#include <algorithm>

#include "powertab/PowerTabObject.h"

namespace {

// Strings arrive in chunks, so a length that the file does not back costs no more memory
// than the bytes that are really there.
constexpr size_t READ_CHUNK = 64 * 1024;

} // namespace

PowerTabInputStream::PowerTabInputStream(wxInputStream& stream) : stream_(stream) {
    // Reserving ahead only saves rehashing; the maps still grow past 100 classes.
    classIdMap.reserve(100);
    classNumberMap.reserve(100);
}

bool PowerTabInputStream::CheckState() const {
    // One of three failures ends the stream: the toolkit stream's own error, a short read, or an
    // archive error code.
    return stream_.IsOk() && !truncated_ && lastErrorCode == POWERTABSTREAM_NO_ERROR;
}

void PowerTabInputStream::SetLastErrorCode(wxUint32 code) {
    // The first code stays, so the message reports the cause and not a later effect of it.
    if (lastErrorCode == POWERTABSTREAM_NO_ERROR) lastErrorCode = code;
}

bool PowerTabInputStream::ReadBytes(void* data, size_t size) {
    if (!CheckState()) return false;
    // A zero-size read still fails on a broken stream but never calls the toolkit stream.
    if (size == 0) return true;
    stream_.Read(data, size);
    // A short read is recorded as truncation, and CheckState then reports it as failed.
    if (stream_.LastRead() != size) truncated_ = true;
    return CheckState();
}

bool PowerTabInputStream::ReadBytesInto(std::vector<unsigned char>& buffer, wxUint64 size) {
    buffer.clear();
    if (!CheckState()) return false;
    const wxFileOffset remaining = GetRemainingBytes();
    // A length the file cannot hold fails before any memory is allocated. When the remaining size
    // is unknown (-1), the chunked loop below is the only guard.
    if (remaining >= 0 && size > static_cast<wxUint64>(remaining)) {
        truncated_ = true;
        return false;
    }
    while (buffer.size() < size) {
        const size_t offset = buffer.size();
        // Reading 150 KiB takes chunks of 64, 64 and 22 KiB, and the buffer grows only after the
        // previous chunk arrived.
        const size_t chunk = static_cast<size_t>(std::min<wxUint64>(size - offset, READ_CHUNK));
        buffer.resize(offset + chunk);
        if (!ReadBytes(buffer.data() + offset, chunk)) {
            buffer.clear();
            return false;
        }
    }
    return true;
}

PowerTabInputStream& PowerTabInputStream::operator>>(wxUint8& value) {
    unsigned char byte = 0;
    // The value is assigned only after a successful read, so a failed read leaves the caller's
    // default in place.
    if (ReadBytes(&byte, 1)) value = byte;
    return *this;
}

PowerTabInputStream& PowerTabInputStream::operator>>(wxInt8& value) {
    unsigned char byte = 0;
    if (ReadBytes(&byte, 1)) value = static_cast<wxInt8>(byte);
    return *this;
}

PowerTabInputStream& PowerTabInputStream::operator>>(wxUint16& value) {
    unsigned char bytes[2] = {};
    // Bytes 0x34 0x12 give 0x1234, low byte first.
    if (ReadBytes(bytes, sizeof bytes)) value = static_cast<wxUint16>(bytes[0] | (bytes[1] << 8));
    return *this;
}

PowerTabInputStream& PowerTabInputStream::operator>>(wxInt16& value) {
    wxUint16 word = 0;
    // The signed form reads the unsigned word and reinterprets its bits, so 0xFFFF becomes -1.
    if ((*this >> word).CheckState()) value = static_cast<wxInt16>(word);
    return *this;
}

PowerTabInputStream& PowerTabInputStream::operator>>(wxUint32& value) {
    unsigned char bytes[4] = {};
    if (ReadBytes(bytes, sizeof bytes)) {
        value = static_cast<wxUint32>(bytes[0]) | (static_cast<wxUint32>(bytes[1]) << 8) |
                (static_cast<wxUint32>(bytes[2]) << 16) | (static_cast<wxUint32>(bytes[3]) << 24);
    }
    return *this;
}

PowerTabInputStream& PowerTabInputStream::operator>>(wxInt32& value) {
    wxUint32 word = 0;
    if ((*this >> word).CheckState()) value = static_cast<wxInt32>(word);
    return *this;
}

wxUint8 PowerTabInputStream::Read8() {
    // Starting at 0 makes a failed read return 0 instead of stale data.
    wxUint8 value = 0;
    *this >> value;
    return value;
}

wxUint16 PowerTabInputStream::Read16() {
    wxUint16 value = 0;
    *this >> value;
    return value;
}

wxUint32 PowerTabInputStream::Read32() {
    wxUint32 value = 0;
    *this >> value;
    return value;
}

bool PowerTabInputStream::CheckCount() {
    // MAX_MAP_COUNT caps the load table, which holds class records and objects alike.
    if (mapCount < MAX_MAP_COUNT) return true;
    SetLastErrorCode(POWERTABSTREAM_BAD_INDEX);
    return false;
}

bool PowerTabInputStream::MapObject(const PowerTabObject* object) {
    // On the first call slot 0 is seeded as the null entry, so tag 0 means null and real entries
    // start at index 1.
    if (!mapInitialised) {
        loadTable.push_back({LoadEntry::Null, 0, nullptr});
        mapCount = 1;
        mapInitialised = true;
    }
    // A null object only makes sure the table is set up. ReadClassInformation relies on this
    // before it resolves any tag.
    if (object == nullptr) return true;
    if (!CheckCount()) return false;
    loadTable.push_back({LoadEntry::Object, 0, const_cast<PowerTabObject*>(object)});
    ++mapCount;
    return true;
}

wxUint32 PowerTabInputStream::ReadCount() {
    wxUint16 word = 0;
    *this >> word;
    if (!CheckState()) return 0;
    // WORD_PLACEHOLDER means the real count follows as a uint32.
    if (word != WORD_PLACEHOLDER) return word;
    wxUint32 count = 0;
    *this >> count;
    return CheckState() ? count : 0;
}

// The prefix widens step by step: a byte, then a word after BYTE_PLACEHOLDER, then a uint32 after
// WORD_PLACEHOLDER. UNICODE_MARKER in the word position switches to 2-byte characters and starts
// the byte and word steps again.
wxUint32 PowerTabInputStream::ReadMFCStringLength(wxUint32& characterSize) {
    characterSize = 1;
    wxUint8 byte = 0;
    *this >> byte;
    if (!CheckState()) return 0;
    if (byte != BYTE_PLACEHOLDER) return byte;
    wxUint16 word = 0;
    *this >> word;
    if (!CheckState()) return 0;
    if (word == UNICODE_MARKER) {
        characterSize = 2;
        *this >> byte;
        if (!CheckState()) return 0;
        if (byte != BYTE_PLACEHOLDER) return byte;
        *this >> word;
        if (!CheckState()) return 0;
    }
    if (word != WORD_PLACEHOLDER) return word;
    wxUint32 length = 0;
    *this >> length;
    return CheckState() ? length : 0;
}

bool PowerTabInputStream::ReadAnsiText(wxUint32 length, wxString& text) {
    text.clear();
    std::vector<unsigned char> bytes;
    // All `length` bytes are read even when a zero comes early, so the stream lands just past the
    // string.
    if (!ReadBytesInto(bytes, length)) return false;
    // One character per byte (the writer's Latin-1 form), up to the first zero byte.
    std::wstring wide;
    wide.reserve(bytes.size());
    for (unsigned char byte : bytes) {
        if (byte == 0) break;
        wide.push_back(static_cast<wchar_t>(byte));
    }
    text = wxString(wide);
    return true;
}

bool PowerTabInputStream::ReadMFCString(wxString& text) {
    text.clear();
    wxUint32 characterSize = 1;
    const wxUint32 length = ReadMFCStringLength(characterSize);
    if (!CheckState()) return false;
    // An empty string reads no text bytes at all.
    if (length == 0) return true;
    if (characterSize == 1) return ReadAnsiText(length, text);

    // 16-bit characters, little-endian UTF-16, up to the first zero character.
    std::vector<unsigned char> bytes;
    // The length counts characters, so twice that many bytes follow. The multiplication is done in
    // 64 bits so it cannot wrap.
    if (!ReadBytesInto(bytes, static_cast<wxUint64>(length) * 2)) return false;
    std::wstring wide;
    wide.reserve(length);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        wxUint32 unit = bytes[i] | (bytes[i + 1] << 8);
        if (unit == 0) break;
        // A high surrogate followed by a low one joins into one code point. For example 0xD83D,
        // 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the loop skips the low unit.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const wxUint32 low = bytes[i + 2] | (bytes[i + 3] << 8);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (unit >= 0xD800 && unit <= 0xDFFF) unit = '?'; // a lone surrogate
        wide.push_back(static_cast<wchar_t>(unit));
    }
    text = wxString(wide);
    return true;
}

bool PowerTabInputStream::ReadWin32ColorRef(PowerTabColour& colour) {
    // Setting opaque black first means a failed read leaves a defined colour.
    colour.Set(0, 0, 0, 255);
    wxUint32 value = 0;
    *this >> value;
    if (!CheckState()) return false;
    // The lowest byte is red, so 0x00336699 gives red 0x99, green 0x66 and blue 0x33. The top byte
    // is ignored and alpha is always 255.
    colour.Set(static_cast<wxUint8>(value & 0xFF), static_cast<wxUint8>((value >> 8) & 0xFF),
               static_cast<wxUint8>((value >> 16) & 0xFF), 255);
    return true;
}

bool PowerTabInputStream::ReadMFCRect(PowerTabRect& rect) {
    rect = PowerTabRect();
    wxInt32 left = 0, top = 0, right = 0, bottom = 0;
    *this >> left >> top >> right >> bottom;
    if (!CheckState()) return false;
    rect.x = left;
    rect.y = top;
    // Computed wide: a hostile file's extremes wrap instead of overflowing.
    rect.width = static_cast<int>(static_cast<long long>(right) - left + 1);
    rect.height = static_cast<int>(static_cast<long long>(bottom) - top + 1);
    return CheckState();
}

bool PowerTabInputStream::ReadClassInformation(wxUint16 version, wxString& classId, wxUint32& tag) {
    classId.clear();
    tag = 0;
    MapObject(nullptr);
    wxUint16 word = 0;
    *this >> word;
    if (!CheckState()) return false;
    // BIG_OBJECT_TAG means the tag itself follows as a uint32.
    if (word == BIG_OBJECT_TAG) {
        *this >> tag;
        if (!CheckState()) {
            tag = 0;
            return false;
        }
    } else {
        // A 16-bit tag's CLASS_TAG bit is moved to BIG_CLASS_TAG, so short and long tags are
        // tested the same way below.
        tag = static_cast<wxUint32>(word & ~CLASS_TAG) | ((word & CLASS_TAG) ? BIG_CLASS_TAG : 0);
    }
    if ((tag & BIG_CLASS_TAG) == 0) return true; // an object tag, 0 for null

    // NEW_CLASS_TAG is followed by an inline class record, which takes its own load-table slot.
    if (word == NEW_CLASS_TAG) {
        if (!PowerTabObject::ReadMFCClassInformation(*this, version, classId)) {
            classId.clear();
            return false;
        }
        // A repeated record of a known class (never written by our writer) keeps its number.
        wxUint32 number = 0;
        const auto known = classIdMap.find(classId);
        if (known != classIdMap.end()) {
            number = known->second;
        } else {
            // Class numbers start at 1 in the order classes are first seen, and classNumberMap
            // lets a back-reference turn a number back into an id.
            number = static_cast<wxUint32>(classIdMap.size()) + 1;
            classIdMap[classId] = number;
            classNumberMap[number] = classId;
        }
        if (mapCount >= MAX_MAP_COUNT) {
            SetLastErrorCode(POWERTABSTREAM_BAD_CLASS);
            classId.clear();
            return false;
        }
        // The class record uses a slot just as an object does, which keeps later indexes in step
        // with the writer's numbering.
        loadTable.push_back({LoadEntry::Class, number, nullptr});
        ++mapCount;
        return true;
    }

    // Any other class tag points back to an earlier class record by its slot. Slot 0 and slots
    // that hold objects are refused.
    const wxUint32 index = tag & ~BIG_CLASS_TAG;
    if (index == 0 || index >= loadTable.size() || loadTable[index].kind != LoadEntry::Class) {
        SetLastErrorCode(POWERTABSTREAM_BAD_INDEX);
        return false;
    }
    const auto name = classNumberMap.find(loadTable[index].classNumber);
    if (name == classNumberMap.end()) {
        SetLastErrorCode(POWERTABSTREAM_BAD_INDEX);
        return false;
    }
    classId = name->second;
    return true;
}

PowerTabObject* PowerTabInputStream::ReadObject(wxUint16 version, bool* isBackReference,
                                                bool (*accepts)(const PowerTabObject*)) {
    if (isBackReference != nullptr) *isBackReference = false;
    // Once the stream has failed nothing is handed out: objects deleted on the way to the
    // failure may still sit in the load table.
    if (!CheckState()) return nullptr;
    wxString classId;
    wxUint32 tag = 0;
    if (!ReadClassInformation(version, classId, tag) || !CheckState()) return nullptr;

    // An empty class id means ReadClassInformation returned an object tag, not a class.
    if (classId.empty()) {
        // A slot holding a class record, or an object whose read failed, cannot be named as an
        // object.
        if (tag >= loadTable.size() || loadTable[tag].kind == LoadEntry::Class || loadTable[tag].kind == LoadEntry::Dead) {
            SetLastErrorCode(POWERTABSTREAM_BAD_INDEX);
            return nullptr;
        }
        if (loadTable[tag].kind == LoadEntry::Null) return nullptr;
        if (isBackReference != nullptr) *isBackReference = true;
        return loadTable[tag].object;
    }

    // Only ids in the registry can be built. An unknown class fails the whole read instead of
    // being skipped.
    PowerTabObject* object = PowerTabObject::CreateObject(classId);
    if (object == nullptr) {
        SetLastErrorCode(POWERTABSTREAM_BAD_CLASS);
        return nullptr;
    }
    // A refused class and too deep a nesting are both reported as BAD_CLASS, and the new object is
    // deleted before any of its fields is read.
    if ((accepts != nullptr && !accepts(object)) || objectDepth_ >= MAX_OBJECT_DEPTH) {
        delete object;
        SetLastErrorCode(POWERTABSTREAM_BAD_CLASS);
        return nullptr;
    }
    // The object is mapped before its fields are read, so nested objects that refer back to it
    // resolve to this slot.
    if (!MapObject(object)) {
        delete object;
        return nullptr;
    }
    // The slot index is kept because nested reads append their own entries after it.
    const size_t slot = loadTable.size() - 1;
    ++objectDepth_;
    const bool read = object->Deserialize(*this, version);
    --objectDepth_;
    if (!read || !CheckState()) {
        // A class reports failure through the stream; one that did not still fails the read.
        if (CheckState()) SetLastErrorCode(POWERTABSTREAM_BAD_CLASS);
        // Marking the slot Dead keeps its index in the numbering but stops any later tag from
        // reaching the deleted pointer.
        loadTable[slot] = {LoadEntry::Dead, 0, nullptr};
        delete object;
        return nullptr;
    }
    return object;
}

wxFileOffset PowerTabInputStream::GetRemainingBytes() const {
    const wxFileOffset length = stream_.GetLength();
    const wxFileOffset position = stream_.TellI();
    if (length == wxInvalidOffset || position == wxInvalidOffset) return -1;
    // A position past the end counts as 0 bytes left, never as a negative number.
    return length > position ? length - position : 0;
}

wxUint32 PowerTabInputStream::GetBackedCount(wxUint32 count, wxUint32 minBytesEach) const {
    const wxFileOffset remaining = GetRemainingBytes();
    if (remaining <= 0) return 0;
    // A minimum of 1 byte per element avoids dividing by zero. With 100 bytes left, 8 bytes each
    // and a count of 1000, the result is 12.
    const wxUint64 backed = static_cast<wxUint64>(remaining) / std::max<wxUint32>(minBytesEach, 1);
    return static_cast<wxUint32>(std::min<wxUint64>(count, backed));
}

wxString PowerTabInputStream::GetLastErrorMessage() const {
    if (CheckState()) return "No error";
    // The truncation text is passed only when a short read happened, next to the toolkit error and
    // the archive code.
    return PowerTabStreamFailureText(stream_.GetLastError(), truncated_ ? wxS("End of file reached") : wxString(),
                                     lastErrorCode);
}
