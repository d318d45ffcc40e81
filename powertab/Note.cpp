/*
 * Implements Note: string and fret share one byte (fret in bits 0-4, string in bits 5-7), simple
 * flags sit in a 16-bit word, and slides, bends, harmonics and trills are 32-bit complex symbols
 * whose top byte names the type. Each complex-symbol setter packs its fields into a symbol and the
 * matching getter finds it by type and unpacks it, so both sides must agree on the bit layout.
 * Reading a format 1.0 file widens the one-byte simple flags and remaps old harmonic and bend
 * symbols through symbolFromFormat10.
 */
#include "powertab/Note.h"

#include "powertab/ChordName.h"
#include "powertab/PowerTabFileHeader.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

const wxUint8 Note::DEFAULT_STRING_DATA = 0;
const wxUint16 Note::DEFAULT_SIMPLE_DATA = 0;
const wxUint32 Note::MIN_STRING = 0;
// The string bound fits the three bits 5-7 and fret number 29 fits the five bits 0-4 of the string
// byte.
const wxUint32 Note::MAX_STRING = 6;
const wxUint8 Note::MIN_FRET_NUMBER = 0;
const wxUint8 Note::MAX_FRET_NUMBER = 29;
const wxUint8 Note::MAX_BEND_PITCH = 12;
const wxUint8 Note::MAX_BEND_DURATION = 9;

namespace {
// Fields of a complex symbol by byte: byte2 is bits 16-23, byte1 bits 8-15, byte0 bits 0-7; bits
// 24-31 hold the type.
wxUint8 byte2(wxUint32 symbol) { return static_cast<wxUint8>((symbol >> 16) & 0xFF); }
wxUint8 byte1(wxUint32 symbol) { return static_cast<wxUint8>((symbol >> 8) & 0xFF); }
wxUint8 byte0(wxUint32 symbol) { return static_cast<wxUint8>(symbol & 0xFF); }

// Format 1.0 coded artificial harmonics and bends differently; every other symbol reads as is.
wxUint32 symbolFromFormat10(wxUint32 symbol) {
    // Old harmonics are rebuilt with the octave byte set to 1 and the variation remapped; e.g. key
    // 6 with stored variation 1 becomes variation 2, key 8 with stored 0 stays 0, and any other
    // pair becomes 1.
    const wxUint8 type = TypeOfComplexSymbol(symbol);
    if (type == Note::artificialHarmonic) {
        const wxUint8 key = byte0(symbol);
        const wxUint8 storedVariation = byte1(symbol);
        wxUint8 variation = 1;
        if (storedVariation == 1 && (key == 1 || key == 6))
            variation = 2;
        else if (storedVariation == 0 && (key == 3 || key == 8 || key == 10))
            variation = 0;
        return (static_cast<wxUint32>(Note::artificialHarmonic) << 24) | (1u << 16) |
               (static_cast<wxUint32>(variation) << 8) | key;
    }
    if (type == Note::bend) {
        // Old bends kept type, duration and pitch in whole bytes; they move to the nibble layout
        // of SetBend, with draw points derived from the type and a release pitch of 0.
        const wxUint8 bendType = byte2(symbol);
        const wxUint8 duration = byte1(symbol);
        const wxUint8 bentPitch = byte0(symbol);
        const wxUint8 drawStart = bendType > 5 ? 1 : 0;
        const bool endAtOne = bendType == 0 || bendType == 2 || bendType == 3 || bendType == 5 || bendType == 7;
        const wxUint8 drawEnd = endAtOne ? 1 : 0;
        // Example: type 0, pitch 4, duration 0 gives start 0 and end 1, which IsValidBend accepts;
        // a bend that fails the check falls through and is kept in its old layout.
        if (Note::IsValidBend(bendType, bentPitch, 0, duration, drawStart, drawEnd))
            return (static_cast<wxUint32>(Note::bend) << 24) | (static_cast<wxUint32>(bendType) << 20) |
                   (static_cast<wxUint32>(drawStart) << 18) | (static_cast<wxUint32>(drawEnd) << 16) |
                   (static_cast<wxUint32>(duration) << 8) | (static_cast<wxUint32>(bentPitch) << 4);
    }
    return symbol;
}
} // namespace

Note::Note() : stringData(DEFAULT_STRING_DATA), simpleData(DEFAULT_SIMPLE_DATA) {}

// Invalid arguments leave the defaults, string 0 and fret 0, since the setters' results are not
// checked.
Note::Note(wxUint32 string, wxUint8 fretNumber) : Note() {
    SetString(string);
    SetFretNumber(fretNumber);
}

// Initializes the packed fields before operator= copies them and the complex symbols.
Note::Note(const Note& note) : PowerTabObject(), stringData(DEFAULT_STRING_DATA), simpleData(DEFAULT_SIMPLE_DATA) {
    *this = note;
}

Note::~Note() = default;

const Note& Note::operator=(const Note& note) {
    if (this != &note) {
        stringData = note.stringData;
        simpleData = note.simpleData;
        complexSymbols = note.complexSymbols;
    }
    return *this;
}

bool Note::operator==(const Note& note) const {
    return stringData == note.stringData && simpleData == note.simpleData &&
           complexSymbols.HoldSameSymbols(note.complexSymbols);
}

bool Note::operator!=(const Note& note) const { return !operator==(note); }

bool Note::DoSerialize(PowerTabOutputStream& stream) {
    stream << stringData << simpleData;
    if (!stream.CheckState())
        return false;
    return complexSymbols.Serialize(stream) && stream.CheckState();
}

bool Note::DoDeserialize(PowerTabInputStream& stream, wxUint16 version) {
    // Both 1.0 file versions stored the simple flags in one byte, so the upper byte of simpleData
    // reads as zero.
    const bool format10 = version == PowerTabFileHeader::FILEVERSION_1_0 || version == PowerTabFileHeader::FILEVERSION_1_0_2;
    if (!format10) {
        stream >> stringData >> simpleData;
    } else {
        wxUint8 simpleByte = 0;
        stream >> stringData >> simpleByte;
        simpleData = simpleByte;
    }
    if (!stream.CheckState())
        return false;
    // Emptied first so symbols held before the read do not remain next to the ones read in.
    ClearComplexSymbolArrayContents();
    if (!format10)
        return complexSymbols.Deserialize(stream) && stream.CheckState();
    // Old files pass symbolFromFormat10 as the converter for their symbols.
    return complexSymbols.Deserialize(stream, symbolFromFormat10) && stream.CheckState();
}

bool Note::SetString(wxUint32 string) {
    if (!IsValidString(string))
        return false;
    // Keeps the fret bits 0-4 and puts the string in bits 5-7; e.g. string 3 over fret 7 gives
    // 0x67.
    stringData = static_cast<wxUint8>((stringData & 0x1F) | (string << 5));
    return true;
}

bool Note::SetFretNumber(wxUint8 fretNumber) {
    if (!IsValidFretNumber(fretNumber))
        return false;
    // Keeps the string bits 5-7 and replaces the fret bits.
    stringData = static_cast<wxUint8>((stringData & 0xE0) | fretNumber);
    return true;
}

bool Note::SetSimpleFlag(wxUint16 flag) {
    if (!IsValidSimpleFlag(flag))
        return false;
    // Setting a member of the hammer/pull or octave group first clears that whole group, so the
    // new flag replaces any earlier one from it.
    if (flag & hammerPullMask)
        simpleData &= static_cast<wxUint16>(~hammerPullMask);
    if (flag & octaveMask)
        simpleData &= static_cast<wxUint16>(~octaveMask);
    simpleData |= flag;
    return true;
}

bool Note::ClearSimpleFlag(wxUint16 flag) {
    if (!IsValidSimpleFlag(flag))
        return false;
    simpleData &= static_cast<wxUint16>(~flag);
    return true;
}

bool Note::IsSimpleFlagSet(wxUint16 flag) const {
    // A flag counts as set only if all its bits are; an invalid flag reads as false.
    return IsValidSimpleFlag(flag) && (simpleData & flag) == flag;
}

// --- slides ---------------------------------------------------------------------------

bool Note::SetSlideInto(wxUint8 type) {
    // One slide symbol holds both slides: slide-into type in byte2, slide-out type in byte1 and
    // its steps in byte0. Type 0 means remove the slide into.
    if (!IsValidSlideIntoType(type))
        return false;
    if (type == 0)
        return ClearSlideInto();
    const int index = FindComplexSymbol(slide);
    if (index == -1)
        return AddComplexSymbol((static_cast<wxUint32>(slide) << 24) | (static_cast<wxUint32>(type) << 16));
    // Replaces only byte2, leaving any slide out in place.
    complexSymbols[index] = (complexSymbols[index] & 0xFF00FFFF) | (static_cast<wxUint32>(type) << 16);
    return true;
}

// True whenever a slide symbol exists, even one holding only a slide out; HasSlideInto also checks
// the type.
bool Note::GetSlideInto(wxUint8& type) const {
    type = 0;
    const int index = FindComplexSymbol(slide);
    if (index == -1)
        return false;
    type = byte2(complexSymbols[index]);
    return true;
}

bool Note::HasSlideInto() const {
    wxUint8 type = 0;
    return GetSlideInto(type) && type != 0;
}

bool Note::ClearSlideInto() {
    const int index = FindComplexSymbol(slide);
    if (index == -1)
        return false;
    complexSymbols[index] &= 0xFF00FFFF;
    // The symbol stays while a slide-out type remains in byte1; otherwise it is removed.
    if (byte1(complexSymbols[index]) != 0)
        return true;
    return RemoveComplexSymbol(slide);
}

bool Note::SetSlideOutOf(wxUint8 type, wxInt8 steps) {
    if (!IsValidSlideOutOfType(type))
        return false;
    if (type == 0)
        return ClearSlideOutOf();
    // Steps are stored as a byte: -3 becomes 0xFD, so type 2 with -3 gives low bits 0x02FD;
    // GetSlideOutOf casts it back to -3.
    const wxUint32 low = (static_cast<wxUint32>(type) << 8) | static_cast<wxUint8>(steps);
    const int index = FindComplexSymbol(slide);
    if (index == -1)
        return AddComplexSymbol((static_cast<wxUint32>(slide) << 24) | low);
    // Keeps the type byte and the slide-into byte2.
    complexSymbols[index] = (complexSymbols[index] & 0xFFFF0000) | low;
    return true;
}

bool Note::GetSlideOutOf(wxUint8& type, wxInt8& steps) const {
    type = 0;
    steps = 0;
    const int index = FindComplexSymbol(slide);
    if (index == -1)
        return false;
    type = byte1(complexSymbols[index]);
    steps = static_cast<wxInt8>(byte0(complexSymbols[index]));
    return true;
}

bool Note::HasSlideOutOf() const {
    wxUint8 type = 0;
    wxInt8 steps = 0;
    return GetSlideOutOf(type, steps) && type != 0;
}

bool Note::ClearSlideOutOf() {
    const int index = FindComplexSymbol(slide);
    if (index == -1)
        return false;
    complexSymbols[index] &= 0xFFFF0000;
    // Removes the symbol only when no slide into remains.
    if (byte2(complexSymbols[index]) != 0)
        return true;
    return RemoveComplexSymbol(slide);
}

// --- bend -----------------------------------------------------------------------------

bool Note::IsValidBend(wxUint8 type, wxUint8 bentPitch, wxUint8 releasePitch, wxUint8 duration,
                       wxUint8 drawStartPoint, wxUint8 drawEndPoint) {
    if (!IsValidBendType(type) || !IsValidBentPitch(bentPitch) || !IsValidReleasePitch(releasePitch) ||
        !IsValidBendDuration(duration) || !IsValidDrawStartPoint(drawStartPoint) || !IsValidDrawEndPoint(drawEndPoint))
        return false;
    // Each type fixes which fields may be nonzero: 0 and 2 need a bent pitch and an end point
    // after the start; 1 and 4 need a release below the bent pitch and no duration; 3 and 5 start
    // at 0; 6 has no bent pitch but a duration and an end below the start; 7 has no pitches or
    // duration and equal start and end above 0.
    switch (type) {
    case 0:
    case 2:
        return bentPitch > 0 && releasePitch == 0 && drawStartPoint <= 1 && drawEndPoint > drawStartPoint;
    case 1:
        return bentPitch > 0 && releasePitch < bentPitch && duration == 0 && drawStartPoint <= 1 && drawEndPoint <= 1;
    case 3:
    case 5:
        return bentPitch > 0 && releasePitch == 0 && duration == 0 && drawStartPoint == 0 && drawEndPoint > 0;
    case 4:
        return bentPitch > 0 && releasePitch < bentPitch && duration == 0 && drawStartPoint == 0 && drawEndPoint == 0;
    case 6:
        return bentPitch == 0 && releasePitch <= 11 && duration > 0 && drawStartPoint > 0 && drawEndPoint < drawStartPoint;
    case 7:
        return bentPitch == 0 && releasePitch == 0 && duration == 0 && drawStartPoint > 0 && drawEndPoint == drawStartPoint;
    default:
        return false;
    }
}

bool Note::SetBend(wxUint8 type, wxUint8 bentPitch, wxUint8 releasePitch, wxUint8 duration, wxUint8 drawStartPoint,
                   wxUint8 drawEndPoint) {
    if (!IsValidBend(type, bentPitch, releasePitch, duration, drawStartPoint, drawEndPoint))
        return false;
    // Layout: type bits 20-23, draw start 18-19, draw end 16-17, duration byte1, bent pitch bits
    // 4-7, release pitch bits 0-3. Example: type 1, bent 4, release 2, all else 0 gives 0x00100042
    // below the type byte.
    const wxUint32 symbol = (static_cast<wxUint32>(bend) << 24) | (static_cast<wxUint32>(type) << 20) |
                            (static_cast<wxUint32>(drawStartPoint) << 18) | (static_cast<wxUint32>(drawEndPoint) << 16) |
                            (static_cast<wxUint32>(duration) << 8) | (static_cast<wxUint32>(bentPitch) << 4) |
                            releasePitch;
    return AddComplexSymbol(symbol);
}

bool Note::GetBend(wxUint8& type, wxUint8& bentPitch, wxUint8& releasePitch, wxUint8& duration,
                   wxUint8& drawStartPoint, wxUint8& drawEndPoint) const {
    // Outputs are zeroed first, so they read 0 when no bend is stored.
    type = bentPitch = releasePitch = duration = drawStartPoint = drawEndPoint = 0;
    const int index = FindComplexSymbol(bend);
    if (index == -1)
        return false;
    const wxUint32 symbol = complexSymbols[index];
    type = static_cast<wxUint8>((symbol >> 20) & 0x0F);
    drawStartPoint = static_cast<wxUint8>((symbol >> 18) & 0x03);
    drawEndPoint = static_cast<wxUint8>((symbol >> 16) & 0x03);
    duration = byte1(symbol);
    bentPitch = static_cast<wxUint8>((symbol >> 4) & 0x0F);
    releasePitch = static_cast<wxUint8>(symbol & 0x0F);
    return true;
}

// --- tapped harmonic, trill, artificial harmonic ----------------------------------------

bool Note::SetTappedHarmonic(wxUint8 tappedFretNumber) {
    if (!IsValidTappedFretNumber(tappedFretNumber))
        return false;
    // The tapped fret sits in byte0, while SetTrill puts its fret in byte2; each getter reads the
    // byte its setter wrote.
    return AddComplexSymbol((static_cast<wxUint32>(tappedHarmonic) << 24) | tappedFretNumber);
}

bool Note::GetTappedHarmonic(wxUint8& tappedFretNumber) const {
    tappedFretNumber = 0;
    const int index = FindComplexSymbol(tappedHarmonic);
    if (index == -1)
        return false;
    tappedFretNumber = byte0(complexSymbols[index]);
    return true;
}

bool Note::SetTrill(wxUint8 trilledFretNumber) {
    if (!IsValidTrilledFretNumber(trilledFretNumber))
        return false;
    return AddComplexSymbol((static_cast<wxUint32>(trill) << 24) | (static_cast<wxUint32>(trilledFretNumber) << 16));
}

bool Note::GetTrill(wxUint8& trilledFretNumber) const {
    trilledFretNumber = 0;
    const int index = FindComplexSymbol(trill);
    if (index == -1)
        return false;
    trilledFretNumber = byte2(complexSymbols[index]);
    return true;
}

// Key and variation are checked together by ChordName, the octave on its own.
bool Note::IsValidArtificialHarmonic(wxUint8 key, wxUint8 keyVariation, wxUint8 octave) {
    return ChordName::IsValidKeyAndVariation(key, keyVariation) && IsValidArtificialHarmonicOctave(octave);
}

bool Note::SetArtificialHarmonic(wxUint8 key, wxUint8 keyVariation, wxUint8 octave) {
    if (!IsValidArtificialHarmonic(key, keyVariation, octave))
        return false;
    // Same layout the format 1.0 conversion produces: octave in byte2, variation in byte1, key in
    // byte0.
    return AddComplexSymbol((static_cast<wxUint32>(artificialHarmonic) << 24) | (static_cast<wxUint32>(octave) << 16) |
                            (static_cast<wxUint32>(keyVariation) << 8) | key);
}

bool Note::GetArtificialHarmonic(wxUint8& key, wxUint8& keyVariation, wxUint8& octave) const {
    key = keyVariation = octave = 0;
    const int index = FindComplexSymbol(artificialHarmonic);
    if (index == -1)
        return false;
    const wxUint32 symbol = complexSymbols[index];
    key = byte0(symbol);
    keyVariation = byte1(symbol);
    octave = byte2(symbol);
    return true;
}

// --- complex symbols, general -----------------------------------------------------------

bool Note::AddComplexSymbol(wxUint32 symbolData) {
    // Symbols whose top-byte type is not valid are refused before reaching the array.
    return IsValidComplexSymbolType(TypeOfComplexSymbol(symbolData)) && complexSymbols.Add(symbolData);
}

size_t Note::GetComplexSymbolCount() const { return complexSymbols.Count(); }

// Returns -1 when no symbol of the type is stored; the accessors above test for that.
int Note::FindComplexSymbol(wxUint8 type) const { return complexSymbols.Find(type); }

bool Note::RemoveComplexSymbol(wxUint8 type) { return complexSymbols.Remove(type); }

void Note::ClearComplexSymbolArrayContents() { complexSymbols.Clear(); }
