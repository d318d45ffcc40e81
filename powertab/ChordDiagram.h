/*
 * Declares ChordDiagram. The length of its fret vector is the string count. Fret values run 0 to
 * 24, with stringMuted and notUsed as markers, and the seven-argument functions turn trailing
 * notUsed values into a shorter vector. Copying goes through operator=. Equality compares the
 * name, top fret and frets, while IsSameVoicing compares only the frets.
 */
#pragma once
// A chord grid: a chord name, the fret shown at the top of the grid and one fret number
// per string (string 0 first).
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "powertab/ChordName.h"
#include "powertab/PowerTabObject.h"

class ChordDiagram : public PowerTabObject {
public:
    static constexpr std::uint8_t DEFAULT_TOP_FRET = 0;
    static constexpr std::uint8_t MIN_TOP_FRET = 0;
    static constexpr std::uint8_t MAX_TOP_FRET = 20;
    static constexpr std::uint8_t MIN_FRET_NUMBER = 0;
    static constexpr std::uint8_t MAX_FRET_NUMBER = 24;
    // Marks a string that is not played; GetSpelling prints it as x.
    static constexpr std::uint8_t stringMuted = 254;
    // In the seven-fret arguments: the string does not exist.
    static constexpr std::uint8_t notUsed = 255;

    ChordDiagram() = default;
    // The defaults mean a caller must give at least three frets.
    ChordDiagram(const ChordName& chordName, std::uint8_t topFret, std::uint8_t fretNumber1, std::uint8_t fretNumber2,
                 std::uint8_t fretNumber3, std::uint8_t fretNumber4 = notUsed, std::uint8_t fretNumber5 = notUsed,
                 std::uint8_t fretNumber6 = notUsed, std::uint8_t fretNumber7 = notUsed);
    ChordDiagram(std::uint8_t topFret, std::uint8_t fretNumber1, std::uint8_t fretNumber2, std::uint8_t fretNumber3,
                 std::uint8_t fretNumber4 = notUsed, std::uint8_t fretNumber5 = notUsed,
                 std::uint8_t fretNumber6 = notUsed, std::uint8_t fretNumber7 = notUsed);
    // Delegates to the default constructor so every member starts from its default before
    // operator= copies over it.
    ChordDiagram(const ChordDiagram& other) : ChordDiagram() { *this = other; }
    ChordDiagram& operator=(const ChordDiagram& other);
    bool operator==(const ChordDiagram& other) const {
        return fretNumbers_ == other.fretNumbers_ && chordName_ == other.chordName_ && topFret_ == other.topFret_;
    }
    bool operator!=(const ChordDiagram& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new ChordDiagram(*this); }
    wxString GetMFCClassName() const override { return wxS("CChordDiagram"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    // MIN_TOP_FRET is 0, so on an unsigned byte only the upper bound needs a test.
    static bool IsValidTopFret(std::uint8_t topFret) { return topFret <= MAX_TOP_FRET; }
    // Accepts 0 to 24 and the two marker values; 25 to 253 fail.
    static bool IsValidFretNumber(std::uint8_t fretNumber) {
        return fretNumber <= MAX_FRET_NUMBER || fretNumber == stringMuted || fretNumber == notUsed;
    }

    bool SetChordDiagram(const ChordName& chordName, std::uint8_t topFret, std::uint8_t fretNumber1,
                         std::uint8_t fretNumber2, std::uint8_t fretNumber3, std::uint8_t fretNumber4 = notUsed,
                         std::uint8_t fretNumber5 = notUsed, std::uint8_t fretNumber6 = notUsed,
                         std::uint8_t fretNumber7 = notUsed);
    void SetChordName(const ChordName& chordName) { chordName_ = chordName; }
    const ChordName& GetChordNameConstRef() const { return chordName_; }
    ChordName& GetChordNameRef() { return chordName_; }

    bool SetTopFret(std::uint8_t topFret);
    std::uint8_t GetTopFret() const { return topFret_; }

    // Index 0 is the first fret given to AddFretNumbers; valid indices lie below the current
    // vector length.
    bool IsValidString(std::uint32_t string) const { return string < GetStringCount(); }
    std::uint32_t GetStringCount() const { return static_cast<std::uint32_t>(fretNumbers_.size()); }
    bool SetFretNumber(std::uint32_t string, std::uint8_t fretNumber);
    std::uint8_t GetFretNumber(std::uint32_t string) const;
    bool AddFretNumbers(std::uint8_t fretNumber1, std::uint8_t fretNumber2, std::uint8_t fretNumber3,
                        std::uint8_t fretNumber4 = notUsed, std::uint8_t fretNumber5 = notUsed,
                        std::uint8_t fretNumber6 = notUsed, std::uint8_t fretNumber7 = notUsed);
    // Leaves zero strings: GetSpelling then returns an empty text and every string index is
    // invalid.
    void DeleteFretNumberArrayContents() { fretNumbers_.clear(); }

    // Compares only the fret lists, so lists of different lengths never match.
    bool IsSameVoicing(const ChordDiagram& other) const { return fretNumbers_ == other.fretNumbers_; }
    bool IsSameVoicing(std::uint8_t fretNumber1, std::uint8_t fretNumber2, std::uint8_t fretNumber3,
                       std::uint8_t fretNumber4 = notUsed, std::uint8_t fretNumber5 = notUsed,
                       std::uint8_t fretNumber6 = notUsed, std::uint8_t fretNumber7 = notUsed) const;

    wxString GetSpelling() const;

private:
    ChordName chordName_;
    // Starts at 0 and is written to the file as one byte, before the fret count.
    std::uint8_t topFret_ = DEFAULT_TOP_FRET;
    std::vector<std::uint8_t> fretNumbers_;
};

// The score's owning list of ChordDiagram objects.
class ChordDiagramArray : public PowerTabObjectArray<ChordDiagram> {};
