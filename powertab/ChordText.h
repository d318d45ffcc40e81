/*
 * Declares ChordText, a one-byte position paired with a ChordName held by value, and the array
 * type that owns a system's chord texts.
 */
#pragma once
// A chord name written above the music at one position of a system.
#include <cstdint>

#include <wx/string.h>

#include "powertab/ChordName.h"
#include "powertab/PowerTabObject.h"

class ChordText : public PowerTabObject {
public:
    static constexpr std::uint8_t DEFAULT_POSITION = 0;

    ChordText() = default;
    // The position is narrowed to one byte: 300 would be kept as 44.
    ChordText(std::uint32_t position, const ChordName& chordName)
        : position_(static_cast<std::uint8_t>(position)), chordName_(chordName) {}
    // Starts from the defaults and copies through operator=.
    ChordText(const ChordText& other) : ChordText() { *this = other; }
    ChordText& operator=(const ChordText& other);
    bool operator==(const ChordText& other) const {
        return position_ == other.position_ && chordName_ == other.chordName_;
    }
    bool operator!=(const ChordText& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new ChordText(*this); }
    wxString GetMFCClassName() const override { return wxS("CChordText"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    // Widened back from the stored byte, so the value never exceeds 255.
    std::uint32_t GetPosition() const { return position_; }
    void SetChordName(const ChordName& chordName) { chordName_ = chordName; }
    const ChordName& GetChordNameConstRef() const { return chordName_; }
    ChordName& GetChordNameRef() { return chordName_; }

private:
    std::uint8_t position_ = DEFAULT_POSITION;
    ChordName chordName_;
};

// A system's owning list of ChordText objects.
class ChordTextArray : public PowerTabObjectArray<ChordText> {};
