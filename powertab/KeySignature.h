/*
 * Declares KeySignature, whose whole state is data_: bits 0-3 the accidental count, bit 4 show,
 * bit 5 cancellation, bit 6 the key type. Copying, equality and stream I/O work on that byte
 * alone, while the setters and getters mask single fields. The Has... helpers map counts 1-7 to
 * sharps and 8-14 to one to seven flats.
 */
#pragma once
// The key signature of a bar line: major/minor, sharps or flats, shown and cancellation
// flags, all in one byte.
#include <cstdint>

#include <wx/string.h>

#include "powertab/PowerTabObject.h"

class KeySignature : public PowerTabObject {
public:
    static constexpr std::uint8_t DEFAULT_DATA = 0;

    enum KeyType : std::uint8_t { majorKey = 0, minorKey = 1 };
    // Masks and flags for data_; keyTypeMask is a single bit, read and written with a shift of 6.
    enum Flags : std::uint8_t {
        keyAccidentalsMask = 0x0F,
        show = 0x10,
        cancellation = 0x20,
        keyTypeMask = 0x40,
    };

    KeySignature() = default;
    KeySignature(std::uint8_t keyType, std::uint8_t keyAccidentals);
    KeySignature(const KeySignature& other) : PowerTabObject(), data_(other.data_) {}
    KeySignature& operator=(const KeySignature& other);
    // Compares the whole byte, so the show and cancellation flags count as well as the key.
    bool operator==(const KeySignature& other) const { return data_ == other.data_; }
    bool operator!=(const KeySignature& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new KeySignature(*this); }
    wxString GetMFCClassName() const override { return wxS("CKeySignature"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    static bool IsValidKeyType(std::uint8_t keyType) { return keyType <= minorKey; }
    // Accepts 0..14: 0 for none, 1-7 sharps, 8-14 flats; 15 fits the four bits but is refused.
    static bool IsValidKeyAccidentals(std::uint8_t keyAccidentals) { return keyAccidentals < 15; }
    // Only single flags pass, so SetFlag and ClearFlag cannot change the key fields.
    static bool IsValidFlag(std::uint8_t flag) { return flag == show || flag == cancellation; }

    bool SetKey(std::uint8_t keyType, std::uint8_t keyAccidentals);
    void GetKey(std::uint8_t& keyType, std::uint8_t& keyAccidentals) const;
    bool GetDrawKey(std::uint8_t& keyType, std::uint8_t& keyAccidentals) const;

    bool SetKeyType(std::uint8_t keyType);
    std::uint8_t GetKeyType() const { return static_cast<std::uint8_t>((data_ & keyTypeMask) >> 6); }
    bool IsMinorKey() const { return GetKeyType() == minorKey; }

    bool SetKeyAccidentals(std::uint8_t keyAccidentals);
    std::uint8_t GetKeyAccidentals() const;
    // All go through GetKeyAccidentals and so return false while cancellation is set.
    bool HasOneSharp() const { return GetKeyAccidentals() == 1; }
    bool HasTwoSharps() const { return GetKeyAccidentals() == 2; }
    bool HasThreeSharps() const { return GetKeyAccidentals() == 3; }
    bool HasFourSharps() const { return GetKeyAccidentals() == 4; }
    bool HasFiveSharps() const { return GetKeyAccidentals() == 5; }
    bool HasSixSharps() const { return GetKeyAccidentals() == 6; }
    bool HasSevenSharps() const { return GetKeyAccidentals() == 7; }
    bool HasOneFlat() const { return GetKeyAccidentals() == 8; }
    bool HasTwoFlats() const { return GetKeyAccidentals() == 9; }
    bool HasThreeFlats() const { return GetKeyAccidentals() == 10; }
    bool HasFourFlats() const { return GetKeyAccidentals() == 11; }
    bool HasFiveFlats() const { return GetKeyAccidentals() == 12; }
    bool HasSixFlats() const { return GetKeyAccidentals() == 13; }
    bool HasSevenFlats() const { return GetKeyAccidentals() == 14; }

    bool SetFlag(std::uint8_t flag);
    bool ClearFlag(std::uint8_t flag);
    bool IsFlagSet(std::uint8_t flag) const;
    bool Show() { return SetFlag(show); }
    bool Hide() { return ClearFlag(show); }
    bool IsShown() const { return IsFlagSet(show); }
    bool SetCancellation(bool set = true) { return set ? SetFlag(cancellation) : ClearFlag(cancellation); }
    bool IsCancellation() const { return IsFlagSet(cancellation); }

    wxString GetText() const;

    // The raw byte, for tests and the format 1.0 conversion.
    std::uint8_t GetData() const { return data_; }
    // Stores the byte as given, without the range checks the setters apply.
    void SetData(std::uint8_t data) { data_ = data; }

private:
    // Zero means major key, no accidentals, not shown and not cancelled.
    std::uint8_t data_ = DEFAULT_DATA;
};
