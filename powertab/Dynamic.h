/*
 * Declares Dynamic as a StaffSymbol whose data word packs two volume bytes, and the accessors that
 * pick one of them with a rhythmSlash flag. False selects the staff volume and true the
 * rhythm-slash volume. Each named accessor forwards to SetVolume, GetVolume or IsVolumeSet with
 * that flag fixed, so only SetVolume does any checking.
 */
#pragma once
// A volume marking (off, ppp to fff) at one position of one staff of one system, with
// separate volumes for the staff's notes (high byte) and its rhythm slashes (low byte).
#include <cstdint>

#include <wx/string.h>

#include "powertab/StaffSymbol.h"

class Dynamic : public StaffSymbol {
public:
    enum Volumes : std::uint8_t {
        // Levels go up in steps of 13 from off to fff; notSet marks a volume that is not given.
        off = 0, ppp = 13, pp = 26, p = 39, mp = 52, mf = 65, f = 78, ff = 91, fff = 104, notSet = 255
    };

    static constexpr std::uint8_t DEFAULT_STAFF_VOLUME = fff;
    static constexpr std::uint8_t DEFAULT_RHYTHM_SLASH_VOLUME = off;
    // Staff fff goes in the high byte and rhythm slashes off in the low byte: (104 << 8) | 0 =
    // 26624, which is 0x6800.
    static constexpr std::uint16_t DEFAULT_DATA = (DEFAULT_STAFF_VOLUME << 8) | DEFAULT_RHYTHM_SLASH_VOLUME;

    Dynamic() : StaffSymbol(DEFAULT_DATA) {}
    Dynamic(std::uint32_t system, std::uint32_t staff, std::uint32_t position, std::uint8_t staffVolume,
            std::uint8_t rhythmSlashVolume);
    bool operator==(const Dynamic& other) const { return HasSameFields(other); }
    bool operator!=(const Dynamic& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new Dynamic(*this); }
    wxString GetMFCClassName() const override { return wxS("CDynamic"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    static bool IsValidVolume(std::uint8_t volume);

    bool SetVolume(bool rhythmSlash, std::uint8_t volume);
    std::uint8_t GetVolume(bool rhythmSlash) const { return GetDataByte(rhythmSlash); }
    bool SetStaffVolume(std::uint8_t volume) { return SetVolume(false, volume); }
    std::uint8_t GetStaffVolume() const { return GetVolume(false); }
    bool SetRhythmSlashVolume(std::uint8_t volume) { return SetVolume(true, volume); }
    std::uint8_t GetRhythmSlashVolume() const { return GetVolume(true); }
    // Only notSet counts as unset; off (0) is a set volume.
    bool IsVolumeSet(bool rhythmSlash) const { return GetVolume(rhythmSlash) != notSet; }
    bool IsStaffVolumeSet() const { return IsVolumeSet(false); }
    bool IsRhythmSlashVolumeSet() const { return IsVolumeSet(true); }

    wxString GetText(bool rhythmSlash) const;
};

// The score's owning list of Dynamic objects.
class DynamicArray : public PowerTabObjectArray<Dynamic> {};
