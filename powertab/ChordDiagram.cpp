/*
 * Implements the chord grid. The constructors and SetChordDiagram fill the fret list through
 * AddFretNumbers, and the setters check their ranges with the header's static checks. DoSerialize
 * and DoDeserialize handle the chord name in place, then the top fret, a one-byte string count and
 * one byte per string. GetSpelling turns the fret list into a text of numbers and x marks.
 */
#include "powertab/ChordDiagram.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

// topFret is stored as given, without IsValidTopFret. If any fret fails IsValidFretNumber,
// AddFretNumbers returns before touching the list, so the new diagram keeps an empty one.
ChordDiagram::ChordDiagram(const ChordName& chordName, std::uint8_t topFret, std::uint8_t fretNumber1,
                           std::uint8_t fretNumber2, std::uint8_t fretNumber3, std::uint8_t fretNumber4,
                           std::uint8_t fretNumber5, std::uint8_t fretNumber6, std::uint8_t fretNumber7)
    : chordName_(chordName), topFret_(topFret) {
    AddFretNumbers(fretNumber1, fretNumber2, fretNumber3, fretNumber4, fretNumber5, fretNumber6, fretNumber7);
}

ChordDiagram::ChordDiagram(std::uint8_t topFret, std::uint8_t fretNumber1, std::uint8_t fretNumber2,
                           std::uint8_t fretNumber3, std::uint8_t fretNumber4, std::uint8_t fretNumber5,
                           std::uint8_t fretNumber6, std::uint8_t fretNumber7)
    : topFret_(topFret) {
    AddFretNumbers(fretNumber1, fretNumber2, fretNumber3, fretNumber4, fretNumber5, fretNumber6, fretNumber7);
}

ChordDiagram& ChordDiagram::operator=(const ChordDiagram& other) {
    if (this != &other) {
        chordName_ = other.chordName_;
        topFret_ = other.topFret_;
        fretNumbers_ = other.fretNumbers_;
    }
    return *this;
}

bool ChordDiagram::DoSerialize(PowerTabOutputStream& stream) {
    if (!chordName_.Serialize(stream)) return false;
    stream << topFret_;
    if (!stream.CheckState()) return false;
    // The file keeps the string count in one byte; AddFretNumbers never makes more than seven
    // entries.
    stream << static_cast<std::uint8_t>(fretNumbers_.size());
    if (!stream.CheckState()) return false;
    for (std::uint8_t fret : fretNumbers_) {
        stream << fret;
        if (!stream.CheckState()) return false;
    }
    return true;
}

bool ChordDiagram::DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) {
    if (!chordName_.Deserialize(stream, version)) return false;
    stream >> topFret_;
    if (!stream.CheckState()) return false;
    std::uint8_t count = 0;
    stream >> count;
    if (!stream.CheckState()) return false;
    // The list is cleared only after the name and top fret have been read, so a failure before
    // this point leaves the old frets in place.
    fretNumbers_.clear();
    // Appended as they arrive: nothing is set aside for a count the file has not backed.
    for (std::uint8_t i = 0; i < count; ++i) {
        std::uint8_t fret = 0;
        stream >> fret;
        if (!stream.CheckState()) return false;
        fretNumbers_.push_back(fret);
    }
    return true;
}

// The chord name is set before the top fret is checked. On a false return the name has therefore
// already changed, and a rejected top fret also leaves the old frets.
bool ChordDiagram::SetChordDiagram(const ChordName& chordName, std::uint8_t topFret, std::uint8_t fretNumber1,
                                   std::uint8_t fretNumber2, std::uint8_t fretNumber3, std::uint8_t fretNumber4,
                                   std::uint8_t fretNumber5, std::uint8_t fretNumber6, std::uint8_t fretNumber7) {
    SetChordName(chordName);
    if (!SetTopFret(topFret)) return false;
    return AddFretNumbers(fretNumber1, fretNumber2, fretNumber3, fretNumber4, fretNumber5, fretNumber6, fretNumber7);
}

bool ChordDiagram::SetTopFret(std::uint8_t topFret) {
    if (!IsValidTopFret(topFret)) return false;
    topFret_ = topFret;
    return true;
}

// Only replaces an existing entry: the string must be below GetStringCount, so this can never add
// strings.
bool ChordDiagram::SetFretNumber(std::uint32_t string, std::uint8_t fretNumber) {
    if (!IsValidString(string) || !IsValidFretNumber(fretNumber)) return false;
    fretNumbers_[string] = fretNumber;
    return true;
}

std::uint8_t ChordDiagram::GetFretNumber(std::uint32_t string) const {
    return IsValidString(string) ? fretNumbers_[string] : 0;
}

// All seven values are checked before anything changes. The first three always become strings 0 to
// 2, and the rest are appended up to the first notUsed. Example: (0, 2, 2, 1, 0, 0, notUsed) gives
// six strings, while (3, 2, 0, notUsed, 5) gives three because the scan stops at the fourth.
bool ChordDiagram::AddFretNumbers(std::uint8_t fretNumber1, std::uint8_t fretNumber2, std::uint8_t fretNumber3,
                                  std::uint8_t fretNumber4, std::uint8_t fretNumber5, std::uint8_t fretNumber6,
                                  std::uint8_t fretNumber7) {
    const std::uint8_t frets[7] = {fretNumber1, fretNumber2, fretNumber3, fretNumber4,
                                   fretNumber5, fretNumber6, fretNumber7};
    for (std::uint8_t fret : frets)
        if (!IsValidFretNumber(fret)) return false;
    fretNumbers_.assign(frets, frets + 3);
    for (int i = 3; i < 7 && frets[i] != notUsed; ++i) fretNumbers_.push_back(frets[i]);
    return true;
}

bool ChordDiagram::IsSameVoicing(std::uint8_t fretNumber1, std::uint8_t fretNumber2, std::uint8_t fretNumber3,
                                 std::uint8_t fretNumber4, std::uint8_t fretNumber5, std::uint8_t fretNumber6,
                                 std::uint8_t fretNumber7) const {
    // Builds its fret list the way AddFretNumbers would and compares only lists, so the chord name
    // and top fret play no part. Invalid arguments leave the temporary empty, which matches only a
    // diagram with no strings.
    ChordDiagram other;
    other.AddFretNumbers(fretNumber1, fretNumber2, fretNumber3, fretNumber4, fretNumber5, fretNumber6, fretNumber7);
    return IsSameVoicing(other);
}

wxString ChordDiagram::GetSpelling() const {
    wxString spelling;
    // Walks from the highest string down to string 0, with single spaces between. Example:
    // {stringMuted, 3, 2, 0, 1, 0} gives "0 1 0 2 3 x". An empty list gives an empty text.
    for (std::uint32_t string = GetStringCount(); string-- > 0;) {
        const std::uint8_t fret = fretNumbers_[string];
        if (fret == stringMuted)
            spelling << wxS("x");
        else
            spelling << static_cast<int>(fret);
        if (string > 0) spelling << wxS(" ");
    }
    return spelling;
}
