/*
 * Reads and writes the single key-signature byte and implements the setters and getters by masking
 * fields in place; SetKey sets the type before the accidentals.
 */
#include "powertab/KeySignature.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

KeySignature::KeySignature(std::uint8_t keyType, std::uint8_t keyAccidentals) {
    SetKey(keyType, keyAccidentals);
}

KeySignature& KeySignature::operator=(const KeySignature& other) {
    if (this != &other) data_ = other.data_;
    return *this;
}

bool KeySignature::DoSerialize(PowerTabOutputStream& stream) {
    stream << data_;
    return stream.CheckState();
}

bool KeySignature::DoDeserialize(PowerTabInputStream& stream, std::uint16_t /*version*/) {
    stream >> data_;
    return stream.CheckState();
}

// If keyType is invalid nothing changes; if only keyAccidentals is invalid, the new type has
// already been written when false comes back.
bool KeySignature::SetKey(std::uint8_t keyType, std::uint8_t keyAccidentals) {
    if (!SetKeyType(keyType)) return false;
    return SetKeyAccidentals(keyAccidentals);
}

void KeySignature::GetKey(std::uint8_t& keyType, std::uint8_t& keyAccidentals) const {
    keyType = GetKeyType();
    keyAccidentals = GetKeyAccidentals();
}

// Unlike GetKeyAccidentals, reads the stored count even under cancellation, and returns whether
// cancellation is set so the caller knows which case applies.
bool KeySignature::GetDrawKey(std::uint8_t& keyType, std::uint8_t& keyAccidentals) const {
    keyType = GetKeyType();
    keyAccidentals = static_cast<std::uint8_t>(data_ & keyAccidentalsMask);
    return IsCancellation();
}

bool KeySignature::SetKeyType(std::uint8_t keyType) {
    if (!IsValidKeyType(keyType)) return false;
    // Bit 6 holds the type: 0 for major, 1 for minor.
    data_ = static_cast<std::uint8_t>((data_ & ~keyTypeMask) | (keyType << 6));
    return true;
}

bool KeySignature::SetKeyAccidentals(std::uint8_t keyAccidentals) {
    if (!IsValidKeyAccidentals(keyAccidentals)) return false;
    data_ = static_cast<std::uint8_t>((data_ & ~keyAccidentalsMask) | keyAccidentals);
    return true;
}

// A cancelled key reports zero accidentals, which also makes every Has... check and GetText see
// none.
std::uint8_t KeySignature::GetKeyAccidentals() const {
    if (IsCancellation()) return 0;
    return static_cast<std::uint8_t>(data_ & keyAccidentalsMask);
}

// Only show and cancellation are accepted; the masks are refused.
bool KeySignature::SetFlag(std::uint8_t flag) {
    if (!IsValidFlag(flag)) return false;
    data_ |= flag;
    return true;
}

bool KeySignature::ClearFlag(std::uint8_t flag) {
    if (!IsValidFlag(flag)) return false;
    data_ = static_cast<std::uint8_t>(data_ & ~flag);
    return true;
}

bool KeySignature::IsFlagSet(std::uint8_t flag) const {
    if (!IsValidFlag(flag)) return false;
    return (data_ & flag) == flag;
}

// Counts 1..7 give that many '#' and 8..14 give count minus 7 'b'; e.g. minor with 10 gives bbbm,
// and a cancelled minor key gives just m.
wxString KeySignature::GetText() const {
    const std::uint8_t accidentals = GetKeyAccidentals();
    wxString text;
    if (accidentals >= 1 && accidentals <= 7)
        text = wxString(wxS('#'), accidentals);
    else if (accidentals >= 8 && accidentals <= 14)
        text = wxString(wxS('b'), accidentals - 7);
    if (IsMinorKey()) text += wxS("m");
    return text;
}
