/*
 * Implements Staff: construction, copying, comparison and stream input and output, plus packing
 * the clef and tablature type into one data byte. The clef sits in the high four bits and the type
 * in the low four. Each setter rejects an invalid value and leaves the byte unchanged. Reading
 * handles two layouts: separate clef and type bytes in versions 1.0 and 1.0.2, and the packed byte
 * otherwise. Writing always emits the packed byte, followed by the positions of both voices.
 */
#include "powertab/Staff.h"

#include "powertab/PowerTabFileHeader.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"
#include "powertab/Tuning.h"

const wxUint8 Staff::DEFAULT_CLEF = 0;
const wxUint8 Staff::DEFAULT_TABLATURE_STAFF_TYPE = 6;
// Treble clef (0) in the high nibble and type 6 in the low nibble give 0x06, the same value the
// default constructor stores.
const wxUint8 Staff::DEFAULT_DATA = static_cast<wxUint8>((0 << 4) | 6);
const wxUint8 Staff::DEFAULT_STANDARD_NOTATION_STAFF_ABOVE_SPACING = 9;
const wxUint8 Staff::DEFAULT_STANDARD_NOTATION_STAFF_BELOW_SPACING = 9;
const wxUint8 Staff::DEFAULT_SYMBOL_SPACING = 0;
const wxUint8 Staff::DEFAULT_TABLATURE_STAFF_BELOW_SPACING = 0;
const wxUint8 Staff::TREBLE_CLEF = 0;
const wxUint8 Staff::BASS_CLEF = 1;
const wxUint8 Staff::MIN_TABLATURE_STAFF_TYPE = 3;
const wxUint8 Staff::MAX_TABLATURE_STAFF_TYPE = 7;

Staff::Staff()
    : data(0x06), standardNotationStaffAboveSpacing(9), standardNotationStaffBelowSpacing(9), symbolSpacing(0),
      tablatureStaffBelowSpacing(0) {}

// The setter ignores an invalid clef or type, so that field keeps the default from the delegated
// constructor.
Staff::Staff(wxUint8 tablatureStaffType, wxUint8 clef) : Staff() {
    SetClef(clef);
    SetTablatureStaffType(tablatureStaffType);
}

Staff::Staff(const Staff& other) : Staff() { *this = other; }

// Each voice array owns its positions, so both are emptied and freed here.
Staff::~Staff() {
    for (auto& voice : positionArray)
        voice.DeleteContents();
}

const Staff& Staff::operator=(const Staff& other) {
    if (this != &other) {
        data = other.data;
        standardNotationStaffAboveSpacing = other.standardNotationStaffAboveSpacing;
        standardNotationStaffBelowSpacing = other.standardNotationStaffBelowSpacing;
        symbolSpacing = other.symbolSpacing;
        tablatureStaffBelowSpacing = other.tablatureStaffBelowSpacing;
        for (size_t voice = 0; voice < NUM_STAFF_VOICES; ++voice)
            positionArray[voice].Copy(other.positionArray[voice]);
    }
    return *this;
}

bool Staff::operator==(const Staff& other) const {
    if (data != other.data || standardNotationStaffAboveSpacing != other.standardNotationStaffAboveSpacing ||
        standardNotationStaffBelowSpacing != other.standardNotationStaffBelowSpacing ||
        symbolSpacing != other.symbolSpacing || tablatureStaffBelowSpacing != other.tablatureStaffBelowSpacing)
        return false;
    for (size_t voice = 0; voice < NUM_STAFF_VOICES; ++voice)
        if (!positionArray[voice].Equals(other.positionArray[voice]))
            return false;
    return true;
}

bool Staff::operator!=(const Staff& other) const { return !operator==(other); }

bool Staff::DoSerialize(PowerTabOutputStream& stream) {
    stream << data << standardNotationStaffAboveSpacing << standardNotationStaffBelowSpacing << symbolSpacing
           << tablatureStaffBelowSpacing;
    if (!stream.CheckState())
        return false;
    for (auto& voice : positionArray) {
        voice.Serialize(stream);
        if (!stream.CheckState())
            return false;
    }
    return stream.CheckState();
}

bool Staff::DoDeserialize(PowerTabInputStream& stream, wxUint16 version) {
    // Older files store the clef and type as two bytes, which are packed through the setters. An
    // out-of-range value leaves the matching nibble at its previous value.
    if (version == PowerTabFileHeader::FILEVERSION_1_0 || version == PowerTabFileHeader::FILEVERSION_1_0_2) {
        wxUint8 clef = 0;
        wxUint8 tablatureStaffType = 0;
        stream >> clef >> tablatureStaffType >> standardNotationStaffAboveSpacing >> standardNotationStaffBelowSpacing >>
            symbolSpacing >> tablatureStaffBelowSpacing;
        if (!stream.CheckState())
            return false;
        SetClef(clef);
        SetTablatureStaffType(tablatureStaffType);
    } else {
        stream >> data >> standardNotationStaffAboveSpacing >> standardNotationStaffBelowSpacing >> symbolSpacing >>
            tablatureStaffBelowSpacing;
        if (!stream.CheckState())
            return false;
    }
    // Voice 0 is read before voice 1, the same order DoSerialize writes them.
    for (auto& voice : positionArray) {
        voice.Deserialize(stream, version);
        if (!stream.CheckState())
            return false;
    }
    return stream.CheckState();
}

bool Staff::SetClef(wxUint8 clef) {
    if (!IsValidClef(clef))
        return false;
    // Keeps the low nibble and replaces the high one: SetClef(1) on 0x06 gives 0x16, after which
    // GetClef returns 1 and the type stays 6.
    data = static_cast<wxUint8>((data & 0x0F) | (clef << 4));
    return true;
}

bool Staff::SetTablatureStaffType(wxUint8 type) {
    // Accepts whatever Tuning::IsValidStringCount accepts, then keeps the high nibble and replaces
    // the low one, so type 7 on 0x16 gives 0x17.
    if (!Tuning::IsValidStringCount(type))
        return false;
    data = static_cast<wxUint8>((data & 0xF0) | type);
    return true;
}

Position* Staff::GetPosition(wxUint32 voice, wxUint32 index) const {
    if (!IsValidVoice(voice) || index >= positionArray[voice].GetCount())
        return nullptr;
    return positionArray[voice][index];
}

// Appends a heap copy to voice 0; the caller keeps its own object.
void Staff::AddPosition(Position& position) { positionArray[0].Add(new Position(position)); }
