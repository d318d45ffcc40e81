/*
 * Builds and streams tempo markers whose kind and settings are packed into the inherited 32-bit
 * data word, with the description stored beside it. Each of the three builders validates its
 * arguments first. It then zeroes data_ and sets the type and the fields that kind uses, so bits
 * from a former kind do not linger. Streaming appends the description after the base fields.
 * Reading a format 1.0 file rebuilds the word from that format's layout.
 */
#include "powertab/TempoMarker.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"
#include "powertab/PowerTabFileHeader.h"

const wchar_t* const TempoMarker::DEFAULT_DESCRIPTION = L"";

// The base starts data_ at 0, so the result is a standard marker with beat type 2 (quarter), 120
// bpm and no triplet feel.
TempoMarker::TempoMarker() {
    SetType(standardMarker);
    SetBeatType(DEFAULT_BEAT_TYPE);
    SetBeatsPerMinute(DEFAULT_BEATS_PER_MINUTE);
}

// If SetStandardMarker refuses an argument, data_ stays 0 and the marker reads as type notShown.
TempoMarker::TempoMarker(std::uint32_t system, std::uint32_t position, std::uint8_t beatType,
                         std::uint32_t beatsPerMinute, const wchar_t* description, std::uint8_t tripletFeelType) {
    SetSystem(system);
    SetPosition(position);
    SetStandardMarker(beatType, beatsPerMinute, description, tripletFeelType);
}

TempoMarker::TempoMarker(std::uint32_t system, std::uint32_t position, std::uint8_t beatType,
                         std::uint8_t listessoBeatType, const wchar_t* description) {
    SetSystem(system);
    SetPosition(position);
    SetListesso(beatType, listessoBeatType, description);
}

TempoMarker::TempoMarker(std::uint32_t system, std::uint32_t position, bool accelerando) {
    SetSystem(system);
    SetPosition(position);
    SetAlterationOfPace(accelerando);
}

// Base assignment copies system, position and data; only the description is added here.
TempoMarker& TempoMarker::operator=(const TempoMarker& other) {
    if (this != &other) {
        SystemSymbol::operator=(other);
        description_ = other.description_;
    }
    return *this;
}

bool TempoMarker::DoSerialize(PowerTabOutputStream& stream) {
    if (!SystemSymbol::DoSerialize(stream)) return false;
    // On disk the description follows system, position and data.
    stream.WriteMFCString(description_);
    return stream.CheckState();
}

bool TempoMarker::DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) {
    if (!SystemSymbol::DoDeserialize(stream, version)) return false;
    stream.ReadMFCString(description_);
    if (!stream.CheckState()) return false;

    if (version == PowerTabFileHeader::FILEVERSION_1_0 || version == PowerTabFileHeader::FILEVERSION_1_0_2) {
        // Format 1.0 kept a beat code in the top byte and the triplet feel below it.
        const std::uint8_t beatCode = static_cast<std::uint8_t>(data_ >> 24);
        // Codes 0, 1, 4 and 5 are remapped and all other codes are kept unchanged. Example: data_
        // 0x01000078 gives beat code 1 → eighthDotted, triplet feel 0 and 120 bpm.
        std::uint8_t beatType = beatCode;
        if (beatCode == 0) beatType = eighth;
        else if (beatCode == 1) beatType = eighthDotted;
        else if (beatCode == 4) beatType = half;
        else if (beatCode == 5) beatType = halfDotted;
        const std::uint32_t beatsPerMinute = data_ & 0xFFFF;
        const std::uint8_t tripletFeelType = static_cast<std::uint8_t>((data_ >> 16) & 0xFF);
        // The copy means the pointer passed on never points into description_, the string
        // SetDescription assigns to.
        const wxString description = description_;
        SetStandardMarker(beatType, beatsPerMinute, description.wc_str(), tripletFeelType);
    }
    return stream.CheckState();
}

bool TempoMarker::SetStandardMarker(std::uint8_t beatType, std::uint32_t beatsPerMinute, const wchar_t* description,
                                    std::uint8_t tripletFeelType) {
    // Every check runs before data_ is zeroed, so a refused call leaves the marker unchanged.
    if (!IsValidBeatType(beatType) || !IsValidBeatsPerMinute(beatsPerMinute) || description == nullptr ||
        !IsValidTripletFeelType(tripletFeelType))
        return false;
    // Zeroing first drops any listesso or triplet bits left from another kind.
    data_ = 0;
    SetType(standardMarker);
    SetBeatType(beatType);
    SetBeatsPerMinute(beatsPerMinute);
    SetDescription(description);
    SetTripletFeelType(tripletFeelType);
    return true;
}

bool TempoMarker::SetListesso(std::uint8_t beatType, std::uint8_t listessoBeatType, const wchar_t* description) {
    if (!IsValidBeatType(beatType) || !IsValidBeatType(listessoBeatType) || description == nullptr) return false;
    data_ = 0;
    SetType(listesso);
    SetBeatType(beatType);
    SetListessoBeatType(listessoBeatType);
    SetDescription(description);
    return true;
}

// Always succeeds. It clears the description and stores accelerando (0) or ritardando (1) in the
// beat type field, where both pass IsValidBeatType.
bool TempoMarker::SetAlterationOfPace(bool accelerandoPace) {
    data_ = 0;
    description_.clear();
    SetType(alterationOfPace);
    SetBeatType(accelerandoPace ? accelerando : ritardando);
    return true;
}

bool TempoMarker::SetType(std::uint8_t type) {
    if (!IsValidType(type)) return false;
    // The type occupies bits 27-28; listesso (2) becomes 0x10000000.
    data_ = (data_ & ~static_cast<std::uint32_t>(typeMask)) | (static_cast<std::uint32_t>(type) << 27);
    return true;
}

bool TempoMarker::SetBeatType(std::uint8_t beatType) {
    if (!IsValidBeatType(beatType)) return false;
    // The beat type occupies bits 27-26 down to 23; thirtySecondDotted (9) becomes 0x04800000.
    data_ = (data_ & ~static_cast<std::uint32_t>(beatTypeMask)) | (static_cast<std::uint32_t>(beatType) << 23);
    return true;
}

bool TempoMarker::SetListessoBeatType(std::uint8_t beatType) {
    if (!IsValidBeatType(beatType)) return false;
    // Bits 19-22, the same 4-bit width and codes as the beat type.
    data_ = (data_ & ~static_cast<std::uint32_t>(listessoBeatTypeMask)) | (static_cast<std::uint32_t>(beatType) << 19);
    return true;
}

bool TempoMarker::SetTripletFeelType(std::uint8_t tripletFeelType) {
    if (!IsValidTripletFeelType(tripletFeelType)) return false;
    // Bits 16-18; the largest value, 4, fits in 3 bits.
    data_ = (data_ & ~static_cast<std::uint32_t>(tripletFeelTypeMask)) |
            (static_cast<std::uint32_t>(tripletFeelType) << 16);
    return true;
}

bool TempoMarker::SetBeatsPerMinute(std::uint32_t beatsPerMinute) {
    if (!IsValidBeatsPerMinute(beatsPerMinute)) return false;
    // The lowest field; any accepted value (40 to 300) fits in 16 bits, so no shift or extra mask
    // is needed.
    data_ = (data_ & ~static_cast<std::uint32_t>(beatsPerMinuteMask)) | beatsPerMinute;
    return true;
}

// A null pointer is refused and leaves the description as it was.
bool TempoMarker::SetDescription(const wchar_t* description) {
    if (description == nullptr) return false;
    description_ = description;
    return true;
}
