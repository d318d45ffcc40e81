/*
 * Declares SystemSymbol, a PowerTabObject holding a 16-bit system index, an 8-bit position and a
 * 32-bit data word. It supports value copy, field-by-field equality and a heap clone. The range
 * rules are static validators, so a value can be tested without an instance.
 */
#pragma once
// Base of the symbols a score keeps in its own lists: the system (by index), the position
// in that system and a data word whose meaning the subclass gives.
#include <cstdint>

#include <wx/string.h>

#include "powertab/PowerTabObject.h"

class SystemSymbol : public PowerTabObject {
public:
    static constexpr std::uint16_t DEFAULT_SYSTEM = 0;
    static constexpr std::uint8_t DEFAULT_POSITION = 0;
    static constexpr std::uint32_t DEFAULT_DATA = 0;
    static constexpr std::uint32_t MIN_SYSTEM = 0;
    static constexpr std::uint32_t MAX_SYSTEM = 65535;
    static constexpr std::uint32_t MIN_POSITION = 0;
    static constexpr std::uint32_t MAX_POSITION = 255;

    SystemSymbol() = default;
    SystemSymbol(std::uint32_t system, std::uint32_t position, std::uint32_t data);
    // Copies only the three fields; the PowerTabObject base is default-constructed rather than
    // copied.
    SystemSymbol(const SystemSymbol& other)
        : PowerTabObject(), system_(other.system_), position_(other.position_), data_(other.data_) {}
    SystemSymbol& operator=(const SystemSymbol& other);
    bool operator==(const SystemSymbol& other) const {
        return system_ == other.system_ && position_ == other.position_ && data_ == other.data_;
    }
    bool operator!=(const SystemSymbol& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new SystemSymbol(*this); }
    wxString GetMFCClassName() const override { return wxS("CSectionSymbol"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    // Each upper bound equals the maximum of the stored type, so the narrowing casts in the
    // setters never drop bits.
    static bool IsValidSystem(std::uint32_t system) { return system <= MAX_SYSTEM; }
    static bool IsValidPosition(std::uint32_t position) { return position <= MAX_POSITION; }

    bool SetSystem(std::uint32_t system);
    std::uint32_t GetSystem() const { return system_; }
    bool SetPosition(std::uint32_t position);
    std::uint32_t GetPosition() const { return position_; }
    // SetData stores any value unchecked; subclasses give data_ its layout and check their own
    // fields.
    void SetData(std::uint32_t data) { data_ = data; }
    std::uint32_t GetData() const { return data_; }

protected:
    // Protected, so subclasses such as TempoMarker pack and unpack data_ directly.
    std::uint16_t system_ = DEFAULT_SYSTEM;
    std::uint8_t position_ = DEFAULT_POSITION;
    std::uint32_t data_ = DEFAULT_DATA;
};
