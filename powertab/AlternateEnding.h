#pragma once
// An alternate ending (volta bracket) at a position of a system: the repeat passes 1 to 8
// it applies to, and the jumps D.C., D.S. and D.S.S., held in the high half of the data word.
#include <cstdint>

#include <wx/string.h>

#include "powertab/SystemSymbol.h"

class AlternateEnding : public SystemSymbol {
public:
    enum Numbers : std::uint32_t { daCapo = 9, dalSegno = 10, dalSegnoSegno = 11 };

    AlternateEnding() = default;
    AlternateEnding(std::uint32_t system, std::uint32_t position, std::uint16_t numbers);
    AlternateEnding(const AlternateEnding& other) : SystemSymbol(other) {}
    AlternateEnding& operator=(const AlternateEnding& other) {
        SystemSymbol::operator=(other);
        return *this;
    }
    bool operator==(const AlternateEnding& other) const { return SystemSymbol::operator==(other); }
    bool operator!=(const AlternateEnding& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new AlternateEnding(*this); }
    wxString GetMFCClassName() const override { return wxS("CSectionSymbol"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }

    static bool IsValidNumbers(std::uint16_t numbers) { return numbers <= 0x07FF; }
    static bool IsValidNumber(std::uint32_t number) { return number >= 1 && number <= dalSegnoSegno; }

    bool SetNumbers(std::uint16_t numbers);
    std::uint16_t GetNumbers() const { return static_cast<std::uint16_t>(data_ >> 16); }
    bool SetNumber(std::uint32_t number);
    bool ClearNumber(std::uint32_t number);
    bool IsNumberSet(std::uint32_t number) const;

    wxString GetText() const;
    static wxString GetNumberText(std::uint32_t number);
};

// The score's owning list of AlternateEnding objects.
class AlternateEndingArray : public PowerTabObjectArray<AlternateEnding> {};
