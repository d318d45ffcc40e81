#pragma once
// Says from which system, staff and position on which guitars play: one bit set of guitar
// numbers for the staff's notes (high byte of data) and one for its rhythm slashes (low byte).
#include <cstdint>

#include <wx/string.h>

#include "powertab/StaffSymbol.h"

class Guitar2In : public StaffSymbol {
public:
    static constexpr std::uint16_t DEFAULT_DATA = 0;

    Guitar2In() : StaffSymbol(DEFAULT_DATA) {}
    Guitar2In(std::uint32_t system, std::uint32_t staff, std::uint32_t position, std::uint8_t staffGuitars,
              std::uint8_t rhythmSlashGuitars);
    bool operator==(const Guitar2In& other) const { return HasSameFields(other); }
    bool operator!=(const Guitar2In& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new Guitar2In(*this); }
    wxString GetMFCClassName() const override { return wxS("CGuitarIn"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }

    bool SetGuitar2s(bool rhythmSlashes, std::uint8_t guitars) {
        SetDataByte(rhythmSlashes, guitars);
        return true;
    }
    std::uint8_t GetGuitar2s(bool rhythmSlashes) const { return GetDataByte(rhythmSlashes); }
    bool SetStaffGuitar2s(std::uint8_t guitars) { return SetGuitar2s(false, guitars); }
    std::uint8_t GetStaffGuitar2s() const { return GetGuitar2s(false); }
    bool SetRhythmSlashGuitar2s(std::uint8_t guitars) { return SetGuitar2s(true, guitars); }
    std::uint8_t GetRhythmSlashGuitar2s() const { return GetGuitar2s(true); }
    bool HasGuitar2sSet(bool rhythmSlashes) const { return GetGuitar2s(rhythmSlashes) != 0; }

    wxString GetText(bool rhythmSlashes) const;
};

// The score's owning list of Guitar2In objects.
class Guitar2InArray : public PowerTabObjectArray<Guitar2In> {};
