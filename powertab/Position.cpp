/*
 * Implements a rhythmic position packed into an 8-bit offset, a 16-bit beaming word and a 32-bit
 * data word, plus two complex-symbol slots and an owned array of Note pointers. The data word
 * keeps flags in its low 24 bits and the duration type in its top byte. Setters validate first and
 * return false without changing anything when input is invalid. Serialization writes and reads the
 * fields in one fixed order, and reading a format 1.0 file moves the old irregular-grouping bits
 * from the beaming word into the data word.
 */
#include "powertab/Position.h"

#include "powertab/Dynamic.h"
#include "powertab/FlagWords.h"
#include "powertab/PowerTabFileHeader.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

const wxUint8 Position::DEFAULT_POSITION = 0;
const wxUint16 Position::DEFAULT_BEAMING = 0;
const wxUint8 Position::DEFAULT_DURATION_TYPE = 8;
// Shifting duration type 8 into the top byte gives 0x08000000 with no flags set, the same value
// the default constructor builds.
const wxUint32 Position::DEFAULT_DATA = static_cast<wxUint32>(Position::DEFAULT_DURATION_TYPE) << 24;
const wxUint32 Position::MIN_POSITION = 0;
const wxUint32 Position::MAX_POSITION = 255;
const wxUint8 Position::MIN_IRREGULAR_GROUPING_NOTES_PLAYED = 2;
const wxUint8 Position::MAX_IRREGULAR_GROUPING_NOTES_PLAYED = 16;
const wxUint8 Position::MIN_IRREGULAR_GROUPING_NOTES_PLAYED_OVER = 2;
const wxUint8 Position::MAX_IRREGULAR_GROUPING_NOTES_PLAYED_OVER = 8;
const wxUint8 Position::MAX_VOLUME_SWELL_DURATION = 8;
const wxUint8 Position::MAX_TREMOLO_BAR_DURATION = 8;
const wxUint8 Position::MAX_TREMOLO_BAR_PITCH = 28;
const wxUint8 Position::MIN_MULTIBAR_REST_MEASURE_COUNT = 2;
const wxUint8 Position::MAX_MULTIBAR_REST_MEASURE_COUNT = 255;

namespace {
// Flags of the data word that exclude each other: setting one clears its whole group.
const wxUint32 exclusiveGroups[] = {0x3, 0x18, 0x60, 0x180, 0xC00, 0x60000};
} // namespace

Position::Position()
    : position(DEFAULT_POSITION), beaming(DEFAULT_BEAMING), data(static_cast<wxUint32>(DEFAULT_DURATION_TYPE) << 24) {}

Position::Position(wxUint32 position, wxUint8 durationType, wxUint8 dotCount) : Position() {
    // The offset is truncated to its low byte, so 300 becomes 44 without any error. A duration
    // type that SetDurationType rejects leaves the default of 8, and a dot count other than 1 or 2
    // adds no dot.
    this->position = static_cast<wxUint8>(position & 0xFF);
    SetDurationType(durationType);
    if (dotCount == 1)
        SetDotted(true);
    else if (dotCount == 2)
        SetDoubleDotted(true);
}

Position::Position(const Position& other) : Position() { *this = other; }

Position::~Position() {
    // Deletes every Note the array points to, because the array owns them.
    noteArray.DeleteContents();
}

const Position& Position::operator=(const Position& other) {
    if (this != &other) {
        position = other.position;
        beaming = other.beaming;
        data = other.data;
        complexSymbols = other.complexSymbols;
        noteArray.Copy(other.noteArray);
    }
    return *this;
}

bool Position::operator==(const Position& other) const {
    // Symbols are compared through HoldSameSymbols and notes through the array's Equals, and every
    // packed word must match exactly.
    return complexSymbols.HoldSameSymbols(other.complexSymbols) && position == other.position &&
           beaming == other.beaming && data == other.data && noteArray.Equals(other.noteArray);
}

bool Position::operator!=(const Position& other) const { return !operator==(other); }

bool Position::DoSerialize(PowerTabOutputStream& stream) {
    // The field order here must match DoDeserialize: offset, beaming, data, symbols, then notes.
    stream << position << beaming << data;
    if (!stream.CheckState())
        return false;
    if (!complexSymbols.Serialize(stream))
        return false;
    // The note array's own result is not checked, so only the final stream state decides success.
    noteArray.Serialize(stream);
    return stream.CheckState();
}

bool Position::DoDeserialize(PowerTabInputStream& stream, wxUint16 version) {
    stream >> position >> beaming >> data;
    if (!stream.CheckState())
        return false;
    // Only the two format 1.0 versions take this path. The three bits are copied into data but
    // stay set in beaming, where 0x2000 has the same value as beamEnd.
    if (version == PowerTabFileHeader::FILEVERSION_1_0 || version == PowerTabFileHeader::FILEVERSION_1_0_2) {
        // Format 1.0 kept the irregular grouping marks in the top bits of the beaming word.
        if (beaming & 0x2000)
            data |= irregularGroupingStart;
        if (beaming & 0x4000)
            data |= irregularGroupingMiddle;
        if (beaming & 0x8000)
            data |= irregularGroupingEnd;
    }
    if (!complexSymbols.Deserialize(stream))
        return false;
    noteArray.Deserialize(stream, version);
    return stream.CheckState();
}

bool Position::IsValidDurationType(wxUint8 type) {
    // Only the powers of two from 1 to 64 count as durations.
    return type == 1 || type == 2 || type == 4 || type == 8 || type == 16 || type == 32 || type == 64;
}

bool Position::SetDurationType(wxUint8 durationType) {
    if (!IsValidDurationType(durationType))
        return false;
    // Keeps the low 24 flag bits and replaces the top byte, so a dotted eighth 0x08000001 set to
    // 16 becomes 0x10000001.
    data = (data & dataFlagsMask) | (static_cast<wxUint32>(durationType) << 24);
    return true;
}

bool Position::IsValidIrregularGroupingTiming(wxUint8 notesPlayed, wxUint8 notesPlayedOver) {
    return notesPlayed >= MIN_IRREGULAR_GROUPING_NOTES_PLAYED && notesPlayed <= MAX_IRREGULAR_GROUPING_NOTES_PLAYED &&
           notesPlayedOver >= MIN_IRREGULAR_GROUPING_NOTES_PLAYED_OVER &&
           notesPlayedOver <= MAX_IRREGULAR_GROUPING_NOTES_PLAYED_OVER;
}

bool Position::SetIrregularGroupingTiming(wxUint8 notesPlayed, wxUint8 notesPlayedOver) {
    if (!IsValidIrregularGroupingTiming(notesPlayed, notesPlayedOver))
        return false;
    // Both counts are stored minus one: notes played in bits 3 to 6 and notes played over in bits
    // 0 to 2, while bits 7 to 15 are kept. Three in the time of two stores (2 << 3) | 1 = 0x11.
    beaming = static_cast<wxUint16>((beaming & 0xFF80) | ((notesPlayed - 1) << 3) | (notesPlayedOver - 1));
    return true;
}

void Position::GetIrregularGroupingTiming(wxUint8& notesPlayed, wxUint8& notesPlayedOver) const {
    // Cleared fields read back as 1 and 1.
    notesPlayed = static_cast<wxUint8>(((beaming & irregularGroupingNotesPlayedMask) >> 3) + 1);
    notesPlayedOver = static_cast<wxUint8>((beaming & irregularGroupingNotesPlayedOverMask) + 1);
}

bool Position::HasIrregularGroupingTiming() const {
    wxUint8 played = 0;
    wxUint8 over = 0;
    GetIrregularGroupingTiming(played, over);
    // A 1:1 reading means no timing, since a validated setter never stores a count of 1.
    return !(played == 1 && over == 1);
}

bool Position::ClearIrregularGroupingTiming() {
    // Zeroes both count fields only, leaving the previous-beam code and the beam flags in place.
    beaming &= static_cast<wxUint16>(~(irregularGroupingNotesPlayedMask | irregularGroupingNotesPlayedOverMask));
    return true;
}

bool Position::IsValidPreviousBeamDurationType(wxUint8 type) {
    return type == 0 || type == 8 || type == 16 || type == 32 || type == 64;
}

bool Position::SetPreviousBeamDurationType(wxUint8 type) {
    if (!IsValidPreviousBeamDurationType(type))
        return false;
    // Codes 0 to 4 in bits 7 to 9 stand for 0, 8, 16, 32 and 64.
    wxUint16 code = 0;
    switch (type) {
    case 8: code = 1; break;
    case 16: code = 2; break;
    case 32: code = 3; break;
    case 64: code = 4; break;
    default: code = 0; break;
    }
    beaming = static_cast<wxUint16>((beaming & ~previousBeamDurationTypeMask) | (code << 7));
    return true;
}

wxUint8 Position::GetPreviousBeamDurationType() const {
    // Codes 5 to 7 are never written by the setter, and any of them reads as 0.
    switch ((beaming & previousBeamDurationTypeMask) >> 7) {
    case 1: return 8;
    case 2: return 16;
    case 3: return 32;
    case 4: return 64;
    default: return 0;
    }
}

bool Position::SetBeamingFlag(wxUint16 flag) {
    if (!IsValidBeamingFlag(flag))
        return false;
    SetBeamFlag<wxUint16>(beaming, flag, beamStart, beamEnd);
    return true;
}

bool Position::ClearBeamingFlag(wxUint16 flag) {
    if (!IsValidBeamingFlag(flag))
        return false;
    beaming &= static_cast<wxUint16>(~flag);
    return true;
}

bool Position::SetDataFlag(wxUint32 flag) {
    if (!IsValidDataFlag(flag))
        return false;
    SetFlagClearingGroups(data, flag, exclusiveGroups);
    return true;
}

bool Position::ClearDataFlag(wxUint32 flag) {
    if (!IsValidDataFlag(flag))
        return false;
    // A multi-bit flag clears all its bits at once. The duration byte is never touched, because
    // IsValidDataFlag rejects any flag with bits there.
    data &= ~flag;
    return true;
}

// --- complex symbols --------------------------------------------------------------------

bool Position::IsValidVolumeSwell(wxUint8 startVolume, wxUint8 endVolume, wxUint8 duration) {
    // Both volumes must be valid Dynamic volumes other than 255 and must differ, and the duration
    // may be 0 to 8.
    return Dynamic::IsValidVolume(startVolume) && startVolume != 255 && Dynamic::IsValidVolume(endVolume) &&
           endVolume != 255 && startVolume != endVolume && duration <= MAX_VOLUME_SWELL_DURATION;
}

bool Position::SetVolumeSwell(wxUint8 startVolume, wxUint8 endVolume, wxUint8 duration) {
    if (!IsValidVolumeSwell(startVolume, endVolume, duration))
        return false;
    // The symbol word holds the type in the top byte, then duration, start volume and end volume.
    // Start 5, end 10 and duration 2 give 0x6102050A.
    return AddComplexSymbol((static_cast<wxUint32>(volumeSwell) << 24) | (static_cast<wxUint32>(duration) << 16) |
                            (static_cast<wxUint32>(startVolume) << 8) | endVolume);
}

bool Position::GetVolumeSwell(wxUint8& startVolume, wxUint8& endVolume, wxUint8& duration) const {
    // Outputs are zeroed first, so a missing symbol leaves them all 0 while the call returns
    // false.
    startVolume = endVolume = duration = 0;
    const int index = FindComplexSymbol(volumeSwell);
    if (index == -1)
        return false;
    const wxUint32 symbol = complexSymbols[index];
    duration = static_cast<wxUint8>((symbol >> 16) & 0xFF);
    startVolume = static_cast<wxUint8>((symbol >> 8) & 0xFF);
    endVolume = static_cast<wxUint8>(symbol & 0xFF);
    return true;
}

bool Position::SetTremoloBar(wxUint8 type, wxUint8 duration, wxUint8 pitch) {
    if (!IsValidTremoloBar(type, duration, pitch))
        return false;
    // Uses the same layout, with type, duration and pitch in bytes 2, 1 and 0.
    return AddComplexSymbol((static_cast<wxUint32>(tremoloBar) << 24) | (static_cast<wxUint32>(type) << 16) |
                            (static_cast<wxUint32>(duration) << 8) | pitch);
}

bool Position::GetTremoloBar(wxUint8& type, wxUint8& duration, wxUint8& pitch) const {
    type = duration = pitch = 0;
    const int index = FindComplexSymbol(tremoloBar);
    if (index == -1)
        return false;
    const wxUint32 symbol = complexSymbols[index];
    type = static_cast<wxUint8>((symbol >> 16) & 0xFF);
    duration = static_cast<wxUint8>((symbol >> 8) & 0xFF);
    pitch = static_cast<wxUint8>(symbol & 0xFF);
    return true;
}

bool Position::SetMultibarRest(wxUint8 measureCount) {
    if (!IsValidMultibarRest(measureCount))
        return false;
    // The count fills the low byte, and bits 8 to 23 stay zero.
    return AddComplexSymbol((static_cast<wxUint32>(multibarRest) << 24) | measureCount);
}

bool Position::GetMultibarRest(wxUint8& measureCount) const {
    measureCount = 0;
    const int index = FindComplexSymbol(multibarRest);
    if (index == -1)
        return false;
    measureCount = static_cast<wxUint8>(complexSymbols[index] & 0xFF);
    return true;
}

bool Position::AddComplexSymbol(wxUint32 symbolData) {
    // The kind extracted by TypeOfComplexSymbol must be one of the three Position kinds before
    // complexSymbols.Add is tried.
    return IsValidComplexSymbolType(TypeOfComplexSymbol(symbolData)) && complexSymbols.Add(symbolData);
}

size_t Position::GetComplexSymbolCount() const { return complexSymbols.Count(); }

int Position::FindComplexSymbol(wxUint8 type) const { return complexSymbols.Find(type); }

bool Position::RemoveComplexSymbol(wxUint8 type) { return complexSymbols.Remove(type); }

void Position::ClearComplexSymbolArrayContents() { complexSymbols.Clear(); }

// Stores a heap copy of the caller's note, so the caller keeps its own object and the array owns
// the copy.
void Position::AddNote(Note& note) { noteArray.Add(new Note(note)); }
