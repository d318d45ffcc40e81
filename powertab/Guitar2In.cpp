#include "powertab/Guitar2In.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"
#include "powertab/PowerTabTextHelpers.h"

Guitar2In::Guitar2In(std::uint32_t system, std::uint32_t staff, std::uint32_t position, std::uint8_t staffGuitars,
                     std::uint8_t rhythmSlashGuitars) {
    SetSystem(system);
    SetStaff(staff);
    SetPosition(position);
    SetStaffGuitar2s(staffGuitars);
    SetRhythmSlashGuitar2s(rhythmSlashGuitars);
}

Guitar2In& Guitar2In::operator=(const Guitar2In& other) {
    if (this != &other) {
        system_ = other.system_;
        staff_ = other.staff_;
        position_ = other.position_;
        data_ = other.data_;
    }
    return *this;
}

bool Guitar2In::DoSerialize(PowerTabOutputStream& stream) {
    stream << system_ << staff_ << position_ << data_;
    return stream.CheckState();
}

bool Guitar2In::DoDeserialize(PowerTabInputStream& stream, std::uint16_t /*version*/) {
    stream >> system_ >> staff_ >> position_ >> data_;
    return stream.CheckState();
}

bool Guitar2In::SetSystem(std::uint32_t system) {
    if (!IsValidSystem(system)) return false;
    system_ = static_cast<std::uint16_t>(system);
    return true;
}

bool Guitar2In::SetStaff(std::uint32_t staff) {
    if (!IsValidStaff(staff)) return false;
    staff_ = static_cast<std::uint8_t>(staff);
    return true;
}

bool Guitar2In::SetPosition(std::uint32_t position) {
    if (!IsValidPosition(position)) return false;
    position_ = static_cast<std::uint8_t>(position);
    return true;
}

bool Guitar2In::SetGuitar2s(bool rhythmSlashes, std::uint8_t guitars) {
    if (rhythmSlashes)
        data_ = static_cast<std::uint16_t>((data_ & 0xFF00) | guitars);
    else
        data_ = static_cast<std::uint16_t>((data_ & 0x00FF) | (guitars << 8));
    return true;
}

std::uint8_t Guitar2In::GetGuitar2s(bool rhythmSlashes) const {
    return static_cast<std::uint8_t>(rhythmSlashes ? (data_ & 0xFF) : (data_ >> 8));
}

wxString Guitar2In::GetText(bool rhythmSlashes) const {
    const std::uint8_t guitars = GetGuitar2s(rhythmSlashes);
    if (guitars == 0) return wxString();
    // A document holds at most seven guitars, so bit 7 is never listed.
    wxString list;
    int listed = 0;
    for (int bit = 0; bit < 7; ++bit) {
        if ((guitars & (1 << bit)) == 0) continue;
        if (!list.empty()) list += wxS(", ");
        list += wxArabicToRoman(bit + 1, true);
        ++listed;
    }
    return wxString::Format(listed == 1 ? wxS("Gtr %s") : wxS("Gtrs %s"), list);
}
