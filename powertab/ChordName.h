/*
 * Declares ChordName with its key, formula, modification and mask enums, which fix both the
 * accepted values and the bit layout of the four stored fields. The static IsValid functions give
 * the ranges the setters enforce. Copying goes through operator=, and equality compares the four
 * raw fields. Two names that differ only in stored bits outside the masks, such as the old name
 * flags kept in the formula byte, therefore compare unequal.
 */
#pragma once
// The name of a chord: tonic and bass note (key and enharmonic variation), formula, formula
// modifications, fret position and type. Always written in place inside its owner.
#include <cstdint>

#include <wx/string.h>

#include "powertab/PowerTabObject.h"

class ChordName : public PowerTabObject {
public:
    // Tonic C and bass C, each with variationDefault: 0x1000 under the tonic masks and 0x0010
    // under the bass masks.
    static constexpr std::uint16_t DEFAULT_KEY = 0x1010;
    static constexpr std::uint8_t DEFAULT_FORMULA = 0;
    static constexpr std::uint16_t DEFAULT_FORMULA_MODIFICATIONS = 0;
    static constexpr std::uint8_t DEFAULT_EXTRA = 0;
    static constexpr std::uint8_t MIN_TYPE = 2;
    static constexpr std::uint8_t MAX_TYPE = 8;
    static constexpr std::uint8_t MIN_FRET_POSITION = 0;
    static constexpr std::uint8_t MAX_FRET_POSITION = 24;
    // Stands for "no fret position" and "no type".
    static constexpr std::uint8_t NOT_SET = 255;

    // Twelve keys, 0 to 11, each taking four bits of key_.
    enum Keys : std::uint8_t { C = 0, CSharp, D, EFlat, E, F, FSharp, G, AFlat, A, BFlat, B };
    // Takes two bits of key_; IsValidKeyAndVariation refuses variationUp with AFlat.
    enum KeyVariations : std::uint8_t { variationDown = 0, variationDefault = 1, variationUp = 2 };
    // Fourteen formulas, 0 to 13, in the four bits of formulaMask; values 14 and 15 also fit the
    // mask and can arrive from a file.
    enum Formulas : std::uint8_t {
        major = 0, minor, augmented, diminished, powerChord, major6th, minor6th, dominant7th, major7th,
        minor7th, augmented7th, diminished7th, minorMajor7th, minor7thFlatted5th
    };
    // Sixteen independent bits; the first three choose the 9th, 11th and 13th extension text in
    // GetFormulaText.
    enum FormulaModifications : std::uint16_t {
        extended9th = 0x0001, extended11th = 0x0002, extended13th = 0x0004, added2nd = 0x0008,
        added4th = 0x0010, added6th = 0x0020, added9th = 0x0040, added11th = 0x0080,
        flatted5th = 0x0100, raised5th = 0x0200, flatted9th = 0x0400, raised9th = 0x0800,
        raised11th = 0x1000, flatted13th = 0x2000, suspended2nd = 0x4000, suspended4th = 0x8000
    };
    // Masks for different fields share one enum: formulaMask applies to formula_, fretPositionMask
    // and typeMask to extra_, and the rest to key_.
    enum Masks : std::uint16_t {
        bassNoteKeyMask = 0x000F, bassNoteKeyVariationMask = 0x0030, bassNoteMask = 0x003F,
        tonicKeyMask = 0x0F00, tonicKeyVariationMask = 0x3000, tonicMask = 0x3F00,
        formulaMask = 0x000F, fretPositionMask = 0x001F, typeMask = 0x00E0
    };

    ChordName() = default;
    ChordName(std::uint8_t tonicKey, std::uint8_t tonicKeyVariation, std::uint8_t formula,
              std::uint16_t formulaModifications, std::uint8_t fretPosition = NOT_SET, std::uint8_t type = NOT_SET);
    // Starts from the defaults, then copies through operator=.
    ChordName(const ChordName& other) : ChordName() { *this = other; }
    ChordName& operator=(const ChordName& other);
    bool operator==(const ChordName& other) const {
        return key_ == other.key_ && formula_ == other.formula_ &&
               formulaModifications_ == other.formulaModifications_ && extra_ == other.extra_;
    }
    bool operator!=(const ChordName& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new ChordName(*this); }
    wxString GetMFCClassName() const override { return wxS("CChordName"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    static bool IsValidKey(std::uint8_t key) { return key <= B; }
    static bool IsValidKeyVariation(std::uint8_t keyVariation) { return keyVariation <= variationUp; }
    static bool IsValidKeyAndVariation(std::uint8_t key, std::uint8_t keyVariation) {
        // Rejects AFlat with variationUp, the only key and variation pair refused.
        return IsValidKey(key) && IsValidKeyVariation(keyVariation) && !(key == AFlat && keyVariation == variationUp);
    }
    static bool IsValidFormula(std::uint8_t formula) { return formula <= minor7thFlatted5th; }
    static bool IsValidFretPosition(std::uint8_t fretPosition) {
        // MIN_FRET_POSITION is 0, so the lower test always holds for an unsigned byte; 25 to 254
        // fail.
        return (fretPosition >= MIN_FRET_POSITION && fretPosition <= MAX_FRET_POSITION) || fretPosition == NOT_SET;
    }
    // Types 0, 1 and 9 to 254 fail; NOT_SET passes.
    static bool IsValidType(std::uint8_t type) { return (type >= MIN_TYPE && type <= MAX_TYPE) || type == NOT_SET; }

    bool SetTonic(std::uint8_t key, std::uint8_t keyVariation);
    void GetTonic(std::uint8_t& key, std::uint8_t& keyVariation) const;
    bool IsSameTonic(std::uint8_t key, std::uint8_t keyVariation) const;
    bool SetBassNote(std::uint8_t key, std::uint8_t keyVariation);
    void GetBassNote(std::uint8_t& key, std::uint8_t& keyVariation) const;
    bool IsSameBassNote(std::uint8_t key, std::uint8_t keyVariation) const;

    bool SetFormula(std::uint8_t formula);
    std::uint8_t GetFormula() const { return static_cast<std::uint8_t>(formula_ & formulaMask); }
    void SetFormulaModifications(std::uint16_t formulaModifications) { formulaModifications_ = formulaModifications; }
    std::uint16_t GetFormulaModifications() const { return formulaModifications_; }
    // True only when every bit in flags is set, so flags of 0 always gives true.
    bool IsFormulaModificationFlagSet(std::uint16_t flags) const { return (formulaModifications_ & flags) == flags; }
    std::uint32_t GetFormulaModificationsCount() const;

    bool SetFretPosition(std::uint8_t fretPosition);
    std::uint8_t GetFretPosition() const;
    bool SetType(std::uint8_t type);
    std::uint8_t GetType() const;

    wxString GetFormulaText() const;

    // The stored fields, bit for bit (for tests and the statistics).
    std::uint16_t GetKeyData() const { return key_; }
    std::uint8_t GetFormulaData() const { return formula_; }
    std::uint8_t GetExtraData() const { return extra_; }

private:
    std::uint16_t key_ = DEFAULT_KEY;
    std::uint8_t formula_ = DEFAULT_FORMULA;
    std::uint16_t formulaModifications_ = DEFAULT_FORMULA_MODIFICATIONS;
    // Fret position in bits 0-4 and type in bits 5-7, each offset so that 0 means NOT_SET.
    std::uint8_t extra_ = DEFAULT_EXTRA;
};
