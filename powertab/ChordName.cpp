/*
 * Packs a chord name into four stored fields. key_ holds the tonic and bass note, formula_ the
 * formula in its low four bits, formulaModifications_ sixteen flag bits, and extra_ the fret
 * position and type. Every setter validates its input, then replaces only its own bits through a
 * mask and leaves the neighbouring bits untouched. Files of format 1.0 and 1.0.2 store a one-byte
 * key, which DoDeserialize converts into the newer layout; every other version is read as written.
 * GetFormulaText builds the text suffix from the formula and the flags.
 */
#include "powertab/ChordName.h"

#include "powertab/PowerTabFileHeader.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

namespace {

// The key variation a format 1.0 file implies by its name flag (set: the flat name).
std::uint8_t variationFromOldNameFlag(bool nameFlag, std::uint8_t key) {
    // Traced: with the flag set, EFlat, AFlat or BFlat give 0 (variationDown). With the flag
    // clear, CSharp or FSharp give 2 (variationUp). Every other case gives 1 (variationDefault).
    if (nameFlag) return (key == ChordName::EFlat || key == ChordName::AFlat || key == ChordName::BFlat) ? 0 : 1;
    return (key == ChordName::CSharp || key == ChordName::FSharp) ? 2 : 1;
}

} // namespace

// The setters' results are ignored, so an invalid argument leaves that field at its default. For
// example, a formula of 20 keeps formula major.
ChordName::ChordName(std::uint8_t tonicKey, std::uint8_t tonicKeyVariation, std::uint8_t formula,
                     std::uint16_t formulaModifications, std::uint8_t fretPosition, std::uint8_t type) {
    SetTonic(tonicKey, tonicKeyVariation);
    SetFormula(formula);
    SetFormulaModifications(formulaModifications);
    SetFretPosition(fretPosition);
    SetType(type);
}

ChordName& ChordName::operator=(const ChordName& other) {
    if (this != &other) {
        key_ = other.key_;
        formula_ = other.formula_;
        formulaModifications_ = other.formulaModifications_;
        extra_ = other.extra_;
    }
    return *this;
}

bool ChordName::DoSerialize(PowerTabOutputStream& stream) {
    stream << key_ << formula_ << formulaModifications_ << extra_;
    return stream.CheckState();
}

bool ChordName::DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) {
    if (version == PowerTabFileHeader::FILEVERSION_1_0 || version == PowerTabFileHeader::FILEVERSION_1_0_2) {
        // key_ is not read in this branch; the tonic and bass are written on top of its current
        // value.
        std::uint8_t oldKey = 0;
        stream >> oldKey >> formula_ >> formulaModifications_ >> extra_;
        if (!stream.CheckState()) return false;
        // The top two bits of the formula byte are the old name flags; they stay there.
        const std::uint8_t tonicKey = static_cast<std::uint8_t>(oldKey >> 4);
        const std::uint8_t bassKey = static_cast<std::uint8_t>(oldKey & 0x0F);
        // A nibble above 11 fails IsValidKeyAndVariation, and that half of key_ then keeps its
        // earlier value with no error returned.
        SetTonic(tonicKey, variationFromOldNameFlag((formula_ & 0x80) != 0, tonicKey));
        SetBassNote(bassKey, variationFromOldNameFlag((formula_ & 0x40) != 0, bassKey));
        return stream.CheckState();
    }
    stream >> key_ >> formula_ >> formulaModifications_ >> extra_;
    return stream.CheckState();
}

bool ChordName::SetTonic(std::uint8_t key, std::uint8_t keyVariation) {
    if (!IsValidKeyAndVariation(key, keyVariation)) return false;
    // The key goes to bits 8-11 and the variation to bits 12-13. Example: E (4) with
    // variationDefault (1) puts 0x0400 | 0x1000 = 0x1400 into the cleared tonic bits.
    key_ = static_cast<std::uint16_t>((key_ & ~tonicMask) | (key << 8) | (keyVariation << 12));
    return true;
}

void ChordName::GetTonic(std::uint8_t& key, std::uint8_t& keyVariation) const {
    key = static_cast<std::uint8_t>((key_ & tonicKeyMask) >> 8);
    keyVariation = static_cast<std::uint8_t>((key_ & tonicKeyVariationMask) >> 12);
}

bool ChordName::IsSameTonic(std::uint8_t key, std::uint8_t keyVariation) const {
    std::uint8_t storedKey = 0, storedVariation = 0;
    GetTonic(storedKey, storedVariation);
    return storedKey == key && storedVariation == keyVariation;
}

bool ChordName::SetBassNote(std::uint8_t key, std::uint8_t keyVariation) {
    if (!IsValidKeyAndVariation(key, keyVariation)) return false;
    // Bass key goes to bits 0-3 and its variation to bits 4-5; the tonic bits are kept.
    key_ = static_cast<std::uint16_t>((key_ & ~bassNoteMask) | key | (keyVariation << 4));
    return true;
}

void ChordName::GetBassNote(std::uint8_t& key, std::uint8_t& keyVariation) const {
    key = static_cast<std::uint8_t>(key_ & bassNoteKeyMask);
    keyVariation = static_cast<std::uint8_t>((key_ & bassNoteKeyVariationMask) >> 4);
}

bool ChordName::IsSameBassNote(std::uint8_t key, std::uint8_t keyVariation) const {
    std::uint8_t storedKey = 0, storedVariation = 0;
    GetBassNote(storedKey, storedVariation);
    return storedKey == key && storedVariation == keyVariation;
}

bool ChordName::SetFormula(std::uint8_t formula) {
    if (!IsValidFormula(formula)) return false;
    // Bits above formulaMask, such as the old name flags, are kept.
    formula_ = static_cast<std::uint8_t>((formula_ & ~formulaMask) | formula);
    return true;
}

std::uint32_t ChordName::GetFormulaModificationsCount() const {
    std::uint32_t count = 0;
    // flag is 32-bit, so shifting past 0x8000 reaches 0x10000 and ends the loop. A 16-bit flag
    // would wrap to 0 and never end.
    for (std::uint32_t flag = 1; flag <= 0x8000; flag <<= 1)
        if (formulaModifications_ & flag) ++count;
    return count;
}

bool ChordName::SetFretPosition(std::uint8_t fretPosition) {
    if (!IsValidFretPosition(fretPosition)) return false;
    // Stored one higher so that 0 can mean NOT_SET: position 0 is stored as 1 and 24 as 25, within
    // the five bits of fretPositionMask.
    const std::uint8_t stored = fretPosition == NOT_SET ? 0 : static_cast<std::uint8_t>(fretPosition + 1);
    extra_ = static_cast<std::uint8_t>((extra_ & ~fretPositionMask) | stored);
    return true;
}

std::uint8_t ChordName::GetFretPosition() const {
    const std::uint8_t stored = static_cast<std::uint8_t>(extra_ & fretPositionMask);
    return stored == 0 ? NOT_SET : static_cast<std::uint8_t>(stored - 1);
}

bool ChordName::SetType(std::uint8_t type) {
    if (!IsValidType(type)) return false;
    // Types 2 to 8 are stored as 1 to 7 in bits 5-7, leaving 0 for NOT_SET: type 8 becomes 7 << 5
    // = 0xE0.
    const std::uint8_t stored = type == NOT_SET ? 0 : static_cast<std::uint8_t>(type - 1);
    extra_ = static_cast<std::uint8_t>((extra_ & ~typeMask) | (stored << 5));
    return true;
}

std::uint8_t ChordName::GetType() const {
    const std::uint8_t stored = static_cast<std::uint8_t>((extra_ & typeMask) >> 5);
    // Adding 1 undoes SetType's offset: a stored 1 gives type 2.
    return stored == 0 ? NOT_SET : static_cast<std::uint8_t>(stored + 1);
}

wxString ChordName::GetFormulaText() const {
    static const char* const formulaTexts[] = {"",    "m",  "+",  "o",  "5",      "6",     "m6",
                                               "7",   "maj7", "m7", "+7", "o7", "m/maj7", "m7b5"};
    wxString text;
    const std::uint8_t formula = GetFormula();

    bool extended = false;
    static const struct {
        std::uint16_t flag;
        const char* number;
    } extensions[] = {{extended9th, "9"}, {extended11th, "11"}, {extended13th, "13"}};
    // Each set extension appends its number with the prefix of the seventh-chord formula; formula
    // 13 and the file-only 14 and 15 all take the m..b5 form. Example: minor7th with extended9th
    // and suspended4th writes m9 here. The m7 text is then skipped because extended is true, and
    // the loop below adds sus4, giving m9sus4.
    for (const auto& extension : extensions) {
        if ((formulaModifications_ & extension.flag) == 0) continue;
        extended = true;
        if (formula == dominant7th)
            text << extension.number;
        else if (formula == major7th)
            text << "maj" << extension.number;
        else if (formula == minor7th)
            text << "m" << extension.number;
        else if (formula == augmented7th)
            text << "+" << extension.number;
        else if (formula == diminished7th)
            text << "o" << extension.number;
        else if (formula == minorMajor7th)
            text << "m/maj" << extension.number;
        else if (formula >= minor7thFlatted5th)
            text << "m" << extension.number << "b5";
    }

    // Formulas 14 and 15 can only come from a file; they have no text of their own.
    if (!extended && formula != major && formula <= minor7thFlatted5th) text << formulaTexts[formula];

    static const struct {
        std::uint16_t flag;
        const char* text;
    } modifications[] = {{suspended2nd, "sus2"}, {suspended4th, "sus4"}, {added2nd, "add2"},  {added4th, "add4"},
                         {added6th, "add6"},     {added9th, "add9"},     {added11th, "add11"}, {flatted13th, "b13"},
                         {raised11th, "#11"},    {flatted9th, "b9"},     {raised9th, "#9"},    {flatted5th, "b5"},
                         {raised5th, "#5"}};
    // Appended in the table's order rather than bit order, so flatted5th with added9th gives
    // add9b5.
    for (const auto& modification : modifications)
        if (formulaModifications_ & modification.flag) text << modification.text;
    return text;
}
