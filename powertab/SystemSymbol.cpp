/*
 * SetSystem and SetPosition check the range, then narrow to 16 and 8 bits. On refusal they return
 * false and leave the field as it was. The stream form writes system, position and data in that
 * order and reads them back unchecked, ignoring the version.
 */
#include "powertab/SystemSymbol.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

// A refused system or position keeps its default of 0, while data is stored as given.
SystemSymbol::SystemSymbol(std::uint32_t system, std::uint32_t position, std::uint32_t data) : data_(data) {
    SetSystem(system);
    SetPosition(position);
}

SystemSymbol& SystemSymbol::operator=(const SystemSymbol& other) {
    if (this != &other) {
        system_ = other.system_;
        position_ = other.position_;
        data_ = other.data_;
    }
    return *this;
}

bool SystemSymbol::DoSerialize(PowerTabOutputStream& stream) {
    stream << system_ << position_ << data_;
    return stream.CheckState();
}

bool SystemSymbol::DoDeserialize(PowerTabInputStream& stream, std::uint16_t /*version*/) {
    stream >> system_ >> position_ >> data_;
    return stream.CheckState();
}

bool SystemSymbol::SetSystem(std::uint32_t system) {
    if (!IsValidSystem(system)) return false;
    system_ = static_cast<std::uint16_t>(system);
    return true;
}

bool SystemSymbol::SetPosition(std::uint32_t position) {
    if (!IsValidPosition(position)) return false;
    position_ = static_cast<std::uint8_t>(position);
    return true;
}
