#pragma once
// Base of the symbols a score keeps in its own lists that sit at one position of one staff of
// a system: the system (by index), the staff in it, the position, and a 16-bit data word with
// one byte for the staff's notes (high) and one for its rhythm slashes (low). The subclass
// says what the bytes mean.
#include <cstdint>

#include "powertab/PowerTabObject.h"

class StaffSymbol : public PowerTabObject {
public:
    static constexpr std::uint16_t DEFAULT_SYSTEM = 0;
    static constexpr std::uint8_t DEFAULT_STAFF = 0;
    static constexpr std::uint8_t DEFAULT_POSITION = 0;
    static constexpr std::uint32_t MIN_SYSTEM = 0;
    static constexpr std::uint32_t MAX_SYSTEM = 65535;
    static constexpr std::uint32_t MIN_STAFF = 0;
    static constexpr std::uint32_t MAX_STAFF = 2;
    static constexpr std::uint32_t MIN_POSITION = 0;
    static constexpr std::uint32_t MAX_POSITION = 255;

    // System, staff, position, data.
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

    std::uint16_t GetData() const { return data_; }

protected:
    explicit StaffSymbol(std::uint16_t data) : data_(data) {}
    // Each setter that refuses its value leaves the default.
    StaffSymbol(std::uint16_t data, std::uint32_t system, std::uint32_t staff, std::uint32_t position);

    bool HasSameFields(const StaffSymbol& other) const {
        return system_ == other.system_ && staff_ == other.staff_ && position_ == other.position_ &&
               data_ == other.data_;
    }
    std::uint8_t GetDataByte(bool rhythmSlashes) const {
        return static_cast<std::uint8_t>(rhythmSlashes ? (data_ & 0xFF) : (data_ >> 8));
    }
    void SetDataByte(bool rhythmSlashes, std::uint8_t value);

    std::uint16_t system_ = DEFAULT_SYSTEM;
    std::uint8_t staff_ = DEFAULT_STAFF;
    std::uint8_t position_ = DEFAULT_POSITION;
    std::uint16_t data_;
};
