/*
 * A rhythm slash model object: a position byte, a beaming byte and a 32-bit data word, archived in
 * that order as uint8, uint8 and uint32. The data word packs the flags, a duration stored as a
 * power-of-two exponent at bit 21 and, for a single note, a string number at bit 24 and a fret
 * number at bit 27. Setters that take an argument validate it first and return false without
 * change on a bad one. Data flags are set through exclusiveGroups, and the triplet flags replace
 * each other.
 */
#include "powertab/RhythmSlash.h"

#include "powertab/FlagWords.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

const wxUint8 RhythmSlash::DEFAULT_POSITION = 0;
const wxUint8 RhythmSlash::DEFAULT_BEAMING = 0;
const wxUint8 RhythmSlash::DEFAULT_DURATION_TYPE = 3;
// Duration code 3 at bit 21; GetDurationType reads it back as 1 << 3 = 8. The default constructor
// builds the same word.
const wxUint32 RhythmSlash::DEFAULT_DATA = static_cast<wxUint32>(RhythmSlash::DEFAULT_DURATION_TYPE) << 21;
const wxUint32 RhythmSlash::MIN_POSITION = 0;
const wxUint32 RhythmSlash::MAX_POSITION = 255;
const wxUint8 RhythmSlash::MIN_SINGLE_NOTE_STRING_NUMBER = 1;
const wxUint8 RhythmSlash::MAX_SINGLE_NOTE_STRING_NUMBER = 7;
const wxUint8 RhythmSlash::MIN_SINGLE_NOTE_FRET_NUMBER = 0;
const wxUint8 RhythmSlash::MAX_SINGLE_NOTE_FRET_NUMBER = 24;

namespace {
// Flags of the data word that exclude each other: setting one clears its whole group.
const wxUint32 exclusiveGroups[] = {0x3, 0x180, 0x600, 0x1800, 0x6000, 0x18000, 0x60000};
}

RhythmSlash::RhythmSlash()
    : position(DEFAULT_POSITION), beaming(DEFAULT_BEAMING), data(static_cast<wxUint32>(DEFAULT_DURATION_TYPE) << 21) {}

RhythmSlash::RhythmSlash(wxUint32 position, wxUint8 durationType, wxUint8 dotCount) : RhythmSlash() {
    // Only the low byte is kept: a position of 300 becomes 44.
    this->position = static_cast<wxUint8>(position & 0xFF);
    SetDurationType(durationType);
    // A dot count other than 1 or 2 adds no dot; an invalid durationType leaves the default
    // duration.
    if (dotCount == 1)
        SetDotted(true);
    else if (dotCount == 2)
        SetDoubleDotted(true);
}

RhythmSlash::RhythmSlash(const RhythmSlash& other) : RhythmSlash() { *this = other; }

RhythmSlash::~RhythmSlash() = default;

const RhythmSlash& RhythmSlash::operator=(const RhythmSlash& other) {
    if (this != &other) {
        position = other.position;
        beaming = other.beaming;
        data = other.data;
    }
    return *this;
}

bool RhythmSlash::operator==(const RhythmSlash& other) const {
    return position == other.position && beaming == other.beaming && data == other.data;
}

bool RhythmSlash::operator!=(const RhythmSlash& other) const { return !operator==(other); }

bool RhythmSlash::DoSerialize(PowerTabOutputStream& stream) {
    stream << position << beaming << data;
    return stream.CheckState();
}

bool RhythmSlash::DoDeserialize(PowerTabInputStream& stream, wxUint16 /*version*/) {
    stream >> position >> beaming >> data;
    return stream.CheckState();
}

bool RhythmSlash::SetDurationType(wxUint8 durationType) {
    if (!IsValidDurationType(durationType))
        return false;
    wxUint32 code = 0;
    // Finds the exponent of the duration: 16 gives code 4, which is stored at bit 21. The loop
    // ends only for a durationType of the form 1 << code, which the check above must guarantee.
    while ((1u << code) != durationType)
        ++code;
    data = (data & ~static_cast<wxUint32>(durationTypeMask)) | (code << 21);
    return true;
}

wxUint8 RhythmSlash::GetDurationType() const {
    // The inverse of SetDurationType: code 4 reads back as 1 << 4 = 16.
    return static_cast<wxUint8>(1u << ((data & durationTypeMask) >> 21));
}

bool RhythmSlash::SetPreviousBeamDurationType(wxUint8 type) {
    if (!IsValidPreviousBeamDurationType(type))
        return false;
    // Both previous-beam bits are cleared first, so a valid type other than 8 or 16 leaves neither
    // set.
    beaming &= static_cast<wxUint8>(~(previousBeamDuration8th | previousBeamDuration16th));
    if (type == 8)
        beaming |= previousBeamDuration8th;
    else if (type == 16)
        beaming |= previousBeamDuration16th;
    return true;
}

wxUint8 RhythmSlash::GetPreviousBeamDurationType() const {
    // The 8th bit is tested first, so it wins if both bits are set.
    if (beaming & previousBeamDuration8th)
        return 8;
    if (beaming & previousBeamDuration16th)
        return 16;
    return 0;
}

bool RhythmSlash::SetBeamingFlag(wxUint8 flag) {
    if (!IsValidBeamingFlag(flag))
        return false;
    SetBeamFlag<wxUint8>(beaming, flag, beamStart, beamEnd);
    return true;
}

bool RhythmSlash::ClearBeamingFlag(wxUint8 flag) {
    if (!IsValidBeamingFlag(flag))
        return false;
    beaming &= static_cast<wxUint8>(~flag);
    return true;
}

bool RhythmSlash::SetTripletFlag(wxUint8 flag) {
    if (!IsValidTripletFlag(flag))
        return false;
    // Start wins over middle, and a flag with neither sets end.
    beaming &= static_cast<wxUint8>(~tripletFlagsMask);
    if (flag & tripletStart)
        beaming |= tripletStart;
    else if (flag & tripletMiddle)
        beaming |= tripletMiddle;
    else
        beaming |= tripletEnd;
    return true;
}

bool RhythmSlash::ClearTripletFlag(wxUint8 flag) {
    if (!IsValidTripletFlag(flag))
        return false;
    beaming &= static_cast<wxUint8>(~flag);
    return true;
}

bool RhythmSlash::SetDataFlag(wxUint32 flag) {
    if (!IsValidDataFlag(flag))
        return false;
    SetFlagClearingGroups(data, flag, exclusiveGroups);
    return true;
}

bool RhythmSlash::ClearDataFlag(wxUint32 flag) {
    if (!IsValidDataFlag(flag))
        return false;
    data &= ~flag;
    return true;
}

bool RhythmSlash::SetSingleNoteData(wxUint8 stringNumber, wxUint8 fretNumber) {
    if (!IsValidStringNumber(stringNumber) || !IsValidFretNumber(fretNumber))
        return false;
    SetDataFlag(singleNote);
    // Keeps the lower 24 bits and replaces the top byte: string 3 and fret 5 give 3 << 24 | 5 <<
    // 27. This leaves bits 24..26 for strings up to 7 and bits 27..31 for frets up to 24.
    data = (data & 0x00FFFFFF) | (static_cast<wxUint32>(stringNumber) << 24) | (static_cast<wxUint32>(fretNumber) << 27);
    return true;
}

void RhythmSlash::GetSingleNoteData(wxUint8& stringNumber, wxUint8& fretNumber) const {
    stringNumber = static_cast<wxUint8>((data & stringNumberMask) >> 24);
    fretNumber = static_cast<wxUint8>((data & fretNumberMask) >> 27);
}

bool RhythmSlash::ClearSingleNoteData() {
    data &= ~static_cast<wxUint32>(singleNote);
    // Always succeeds: drops the singleNote flag and zeroes the string and fret bits.
    data &= 0x00FFFFFF;
    return true;
}
