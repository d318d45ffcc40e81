/*
 * Implements the StaffSymbol setters and the stream form. Each setter checks the range before
 * narrowing to the stored width. The stream form writes system, staff, position and data in that
 * order and reads them back the same way, straight into the fields, so the setters' ranges are not
 * applied on read.
 */
#include "powertab/StaffSymbol.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

StaffSymbol::StaffSymbol(std::uint16_t data, std::uint32_t system, std::uint32_t staff, std::uint32_t position)
    : data_(data) {
    SetSystem(system);
    SetStaff(staff);
    SetPosition(position);
}

bool StaffSymbol::DoSerialize(PowerTabOutputStream& stream) {
    stream << system_ << staff_ << position_ << data_;
    return stream.CheckState();
}

bool StaffSymbol::DoDeserialize(PowerTabInputStream& stream, std::uint16_t /*version*/) {
    stream >> system_ >> staff_ >> position_ >> data_;
    return stream.CheckState();
}

bool StaffSymbol::SetSystem(std::uint32_t system) {
    if (!IsValidSystem(system)) return false;
    system_ = static_cast<std::uint16_t>(system);
    return true;
}

bool StaffSymbol::SetStaff(std::uint32_t staff) {
    if (!IsValidStaff(staff)) return false;
    staff_ = static_cast<std::uint8_t>(staff);
    return true;
}

bool StaffSymbol::SetPosition(std::uint32_t position) {
    if (!IsValidPosition(position)) return false;
    position_ = static_cast<std::uint8_t>(position);
    return true;
}

// When rhythmSlashes is true, value replaces the low byte and the high byte is kept; otherwise
// value replaces the high byte. Example: with data 0x1234 and value 0xAB, this gives 0x12AB for
// slashes and 0xAB34 for notes.
void StaffSymbol::SetDataByte(bool rhythmSlashes, std::uint8_t value) {
    if (rhythmSlashes)
        data_ = static_cast<std::uint16_t>((data_ & 0xFF00) | value);
    else
        data_ = static_cast<std::uint16_t>((data_ & 0x00FF) | (value << 8));
}
