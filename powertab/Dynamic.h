#pragma once
// A volume marking (off, ppp to fff) at one position of one staff of one system, with
// separate volumes for the staff's notes (high byte) and its rhythm slashes (low byte).
#include <cstdint>

#include <wx/string.h>

#include "powertab/PowerTabObject.h"

class Dynamic : public PowerTabObject {
public:
    enum Volumes : std::uint8_t {
        off = 0, ppp = 13, pp = 26, p = 39, mp = 52, mf = 65, f = 78, ff = 91, fff = 104, notSet = 255
    };

    static constexpr std::uint16_t DEFAULT_SYSTEM = 0;
    static constexpr std::uint8_t DEFAULT_STAFF = 0;
    static constexpr std::uint8_t DEFAULT_POSITION = 0;
    static constexpr std::uint8_t DEFAULT_STAFF_VOLUME = fff;
    static constexpr std::uint8_t DEFAULT_RHYTHM_SLASH_VOLUME = off;
    static constexpr std::uint16_t DEFAULT_DATA = (DEFAULT_STAFF_VOLUME << 8) | DEFAULT_RHYTHM_SLASH_VOLUME;
    static constexpr std::uint32_t MIN_SYSTEM = 0;
    static constexpr std::uint32_t MAX_SYSTEM = 65535;
    static constexpr std::uint32_t MIN_STAFF = 0;
    static constexpr std::uint32_t MAX_STAFF = 2;
    static constexpr std::uint32_t MIN_POSITION = 0;
    static constexpr std::uint32_t MAX_POSITION = 255;

    Dynamic() = default;
    Dynamic(std::uint32_t system, std::uint32_t staff, std::uint32_t position, std::uint8_t staffVolume,
            std::uint8_t rhythmSlashVolume);
    Dynamic(const Dynamic& other) : Dynamic() { *this = other; }
    Dynamic& operator=(const Dynamic& other);
    bool operator==(const Dynamic& other) const {
        return system_ == other.system_ && staff_ == other.staff_ && position_ == other.position_ &&
               data_ == other.data_;
    }
    bool operator!=(const Dynamic& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new Dynamic(*this); }
    wxString GetMFCClassName() const override { return wxS("CDynamic"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    static bool IsValidSystem(std::uint32_t system) { return system <= MAX_SYSTEM; }
    static bool IsValidStaff(std::uint32_t staff) { return staff <= MAX_STAFF; }
    static bool IsValidPosition(std::uint32_t position) { return position <= MAX_POSITION; }
    static bool IsValidVolume(std::uint8_t volume);

    bool SetSystem(std::uint32_t system);
    std::uint32_t GetSystem() const { return system_; }
    bool SetStaff(std::uint32_t staff);
    std::uint32_t GetStaff() const { return staff_; }
    bool SetPosition(std::uint32_t position);
    std::uint32_t GetPosition() const { return position_; }

    bool SetVolume(bool rhythmSlash, std::uint8_t volume);
    std::uint8_t GetVolume(bool rhythmSlash) const;
    bool SetStaffVolume(std::uint8_t volume) { return SetVolume(false, volume); }
    std::uint8_t GetStaffVolume() const { return GetVolume(false); }
    bool SetRhythmSlashVolume(std::uint8_t volume) { return SetVolume(true, volume); }
    std::uint8_t GetRhythmSlashVolume() const { return GetVolume(true); }
    bool IsVolumeSet(bool rhythmSlash) const { return GetVolume(rhythmSlash) != notSet; }
    bool IsStaffVolumeSet() const { return IsVolumeSet(false); }
    bool IsRhythmSlashVolumeSet() const { return IsVolumeSet(true); }

    wxString GetText(bool rhythmSlash) const;

    std::uint16_t GetData() const { return data_; }

private:
    std::uint16_t system_ = DEFAULT_SYSTEM;
    std::uint8_t staff_ = DEFAULT_STAFF;
    std::uint8_t position_ = DEFAULT_POSITION;
    std::uint16_t data_ = DEFAULT_DATA;
};

// The score's owning list of Dynamic objects.
class DynamicArray : public PowerTabObjectArray<Dynamic> {};
