#pragma once
// Says from which system, staff and position on which guitars play: one bit set of guitar
// numbers for the staff's notes (high byte of data) and one for its rhythm slashes (low byte).
#include <cstdint>

#include <wx/string.h>

#include "powertab/PowerTabObject.h"

class Guitar2In : public PowerTabObject {
public:
    static constexpr std::uint16_t DEFAULT_SYSTEM = 0;
    static constexpr std::uint8_t DEFAULT_STAFF = 0;
    static constexpr std::uint8_t DEFAULT_POSITION = 0;
    static constexpr std::uint16_t DEFAULT_DATA = 0;
    static constexpr std::uint32_t MIN_SYSTEM = 0;
    static constexpr std::uint32_t MAX_SYSTEM = 65535;
    static constexpr std::uint32_t MIN_STAFF = 0;
    static constexpr std::uint32_t MAX_STAFF = 2;
    static constexpr std::uint32_t MIN_POSITION = 0;
    static constexpr std::uint32_t MAX_POSITION = 255;

    Guitar2In() = default;
    Guitar2In(std::uint32_t system, std::uint32_t staff, std::uint32_t position, std::uint8_t staffGuitars,
              std::uint8_t rhythmSlashGuitars);
    Guitar2In(const Guitar2In& other) : Guitar2In() { *this = other; }
    Guitar2In& operator=(const Guitar2In& other);
    bool operator==(const Guitar2In& other) const {
        return system_ == other.system_ && staff_ == other.staff_ && position_ == other.position_ &&
               data_ == other.data_;
    }
    bool operator!=(const Guitar2In& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new Guitar2In(*this); }
    wxString GetMFCClassName() const override { return wxS("CGuitarIn"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    static bool IsValidSystem(std::uint32_t system) { return system <= MAX_SYSTEM; }
    static bool IsValidStaff(std::uint32_t staff) { return staff <= MAX_STAFF; }
    static bool IsValidPosition(std::uint32_t position) { return position <= MAX_POSITION; }

    bool SetSystem(std::uint32_t system);
    std::uint32_t GetSystem() const { return system_; }
    bool SetStaff(std::uint32_t staff);
    std::uint32_t GetStaff() const { return staff_; }
    bool SetPosition(std::uint32_t position);
    std::uint32_t GetPosition() const { return position_; }

    bool SetGuitar2s(bool rhythmSlashes, std::uint8_t guitars);
    std::uint8_t GetGuitar2s(bool rhythmSlashes) const;
    bool SetStaffGuitar2s(std::uint8_t guitars) { return SetGuitar2s(false, guitars); }
    std::uint8_t GetStaffGuitar2s() const { return GetGuitar2s(false); }
    bool SetRhythmSlashGuitar2s(std::uint8_t guitars) { return SetGuitar2s(true, guitars); }
    std::uint8_t GetRhythmSlashGuitar2s() const { return GetGuitar2s(true); }
    bool HasGuitar2sSet(bool rhythmSlashes) const { return GetGuitar2s(rhythmSlashes) != 0; }

    wxString GetText(bool rhythmSlashes) const;

    std::uint16_t GetData() const { return data_; }

private:
    std::uint16_t system_ = DEFAULT_SYSTEM;
    std::uint8_t staff_ = DEFAULT_STAFF;
    std::uint8_t position_ = DEFAULT_POSITION;
    std::uint16_t data_ = DEFAULT_DATA;
};

// The score's owning list of Guitar2In objects.
class Guitar2InArray : public PowerTabObjectArray<Guitar2In> {};
