/*
 * Holds a bar line's position and a packed data byte, with the type from bit 5 up and the repeat
 * count below it. It also carries a key signature, a time signature and a rehearsal sign. Copying,
 * comparison and serialization cover all five, in that order.
 */
#include "powertab/Barline.h"

#include "powertab/PowerTabFileHeader.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

const wxUint8 Barline::DEFAULT_POSITION = 0;
const wxUint8 Barline::DEFAULT_DATA = 0;
const wxUint8 Barline::MIN_REPEAT_COUNT = 2;
const wxUint8 Barline::MAX_REPEAT_COUNT = 24;

Barline::Barline() : position(DEFAULT_POSITION), data(DEFAULT_DATA) {}

Barline::Barline(wxUint32 position, wxUint8 type, wxUint8 repeatCount) : Barline() {
    SetPosition(position);
    SetType(type);
    SetRepeatCount(repeatCount);
}

// Members are default-initialised first, then copied through operator=.
Barline::Barline(const Barline& other) : Barline() { *this = other; }

Barline::~Barline() = default;

const Barline& Barline::operator=(const Barline& other) {
    if (this != &other) {
        position = other.position;
        data = other.data;
        keySignature = other.keySignature;
        timeSignature = other.timeSignature;
        rehearsalSign = other.rehearsalSign;
    }
    return *this;
}

bool Barline::operator==(const Barline& other) const {
    return position == other.position && data == other.data && keySignature == other.keySignature &&
           timeSignature == other.timeSignature && rehearsalSign == other.rehearsalSign;
}

bool Barline::operator!=(const Barline& other) const { return !operator==(other); }

// Stream state is checked after each part, so a failed write stops before later members are
// written.
bool Barline::DoSerialize(PowerTabOutputStream& stream) {
    stream << position << data;
    if (!stream.CheckState())
        return false;
    if (!keySignature.Serialize(stream) || !stream.CheckState())
        return false;
    if (!timeSignature.Serialize(stream) || !stream.CheckState())
        return false;
    if (!rehearsalSign.Serialize(stream) || !stream.CheckState())
        return false;
    return stream.CheckState();
}

bool Barline::DoDeserialize(PowerTabInputStream& stream, wxUint16 version) {
    // These two versions store only a position and a packed word. The time signature and rehearsal
    // sign are left untouched.
    if (version == PowerTabFileHeader::FILEVERSION_1_0 || version == PowerTabFileHeader::FILEVERSION_1_0_2) {
        wxUint16 word = 0;
        stream >> position >> word;
        if (!stream.CheckState())
            return false;
        // Word layout: bits 0-7 are the data byte, 8-11 the accidentals and 12-15 a key code,
        // where 0 means no key. For example, 0x3240 gives data 0x40 and a shown major key with 2
        // accidentals, marked as a cancellation because 3 is above 2.
        data = static_cast<wxUint8>(word & 0xFF);
        const wxUint8 keyCode = static_cast<wxUint8>((word >> 12) & 0x0F);
        const wxUint8 accidentals = static_cast<wxUint8>((word >> 8) & 0x0F);
        if (keyCode != 0) {
            keySignature.Show();
            if (keyCode > 2)
                keySignature.SetCancellation(true);
            // Odd codes are major keys (key type 0), even codes minor keys (key type 1).
            keySignature.SetKey((keyCode % 2) == 1 ? 0 : 1, accidentals);
        }
        return true;
    }
    // Later versions store the byte directly, and each symbol reads itself with the same version.
    stream >> position >> data;
    if (!stream.CheckState())
        return false;
    if (!keySignature.Deserialize(stream, version) || !stream.CheckState())
        return false;
    if (!timeSignature.Deserialize(stream, version) || !stream.CheckState())
        return false;
    if (!rehearsalSign.Deserialize(stream, version) || !stream.CheckState())
        return false;
    return true;
}

bool Barline::SetPosition(wxUint32 newPosition) {
    if (!IsValidPosition(newPosition))
        return false;
    position = static_cast<wxUint8>(newPosition);
    return true;
}

bool Barline::SetType(wxUint8 type) {
    if (!IsValidType(type))
        return false;
    // Keeps the bits under repeatCountMask and ORs in the type at bit 5, so a byte holding count 3
    // set to type 2 becomes 0x43.
    data = static_cast<wxUint8>((data & repeatCountMask) | (type << 5));
    return true;
}

bool Barline::SetRepeatCount(wxUint32 repeatCount) {
    if (!IsValidRepeatCount(repeatCount))
        return false;
    // The count is ORed in unshifted, so it must fit below the type bits; IsValidRepeatCount
    // decides which counts pass.
    data = static_cast<wxUint8>((data & typeMask) | repeatCount);
    return true;
}

// If the count is rejected, the new type stays applied and false is returned.
bool Barline::SetBarlineData(wxUint8 type, wxUint8 repeatCount) {
    if (!SetType(type))
        return false;
    return SetRepeatCount(repeatCount);
}

void Barline::GetBarlineData(wxUint8& type, wxUint8& repeatCount) const {
    type = GetType();
    repeatCount = static_cast<wxUint8>(GetRepeatCount());
}
