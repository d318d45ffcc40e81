#include "powertab/Dynamic.h"

#include "powertab/PowerTabFileHeader.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

Dynamic::Dynamic(std::uint32_t system, std::uint32_t staff, std::uint32_t position, std::uint8_t staffVolume,
                 std::uint8_t rhythmSlashVolume) {
    SetSystem(system);
    SetStaff(staff);
    SetPosition(position);
    SetStaffVolume(staffVolume);
    SetRhythmSlashVolume(rhythmSlashVolume);
}

Dynamic& Dynamic::operator=(const Dynamic& other) {
    if (this != &other) {
        system_ = other.system_;
        staff_ = other.staff_;
        position_ = other.position_;
        data_ = other.data_;
    }
    return *this;
}

bool Dynamic::DoSerialize(PowerTabOutputStream& stream) {
    stream << system_ << staff_ << position_ << data_;
    return stream.CheckState();
}

bool Dynamic::DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) {
    if (version == PowerTabFileHeader::FILEVERSION_1_0 || version == PowerTabFileHeader::FILEVERSION_1_0_2) {
        std::uint8_t volume = 0;
        stream >> system_ >> staff_ >> position_ >> volume;
        if (!stream.CheckState()) return false;
        // Format 1.0 had one volume, for the staff; the rhythm slashes get none.
        data_ = static_cast<std::uint16_t>((volume << 8) | notSet);
        return stream.CheckState();
    }
    stream >> system_ >> staff_ >> position_ >> data_;
    return stream.CheckState();
}

bool Dynamic::IsValidVolume(std::uint8_t volume) {
    switch (volume) {
    case off: case ppp: case pp: case p: case mp: case mf: case f: case ff: case fff: case notSet:
        return true;
    default:
        return false;
    }
}

bool Dynamic::SetSystem(std::uint32_t system) {
    if (!IsValidSystem(system)) return false;
    system_ = static_cast<std::uint16_t>(system);
    return true;
}

bool Dynamic::SetStaff(std::uint32_t staff) {
    if (!IsValidStaff(staff)) return false;
    staff_ = static_cast<std::uint8_t>(staff);
    return true;
}

bool Dynamic::SetPosition(std::uint32_t position) {
    if (!IsValidPosition(position)) return false;
    position_ = static_cast<std::uint8_t>(position);
    return true;
}

bool Dynamic::SetVolume(bool rhythmSlash, std::uint8_t volume) {
    if (!IsValidVolume(volume)) return false;
    if (rhythmSlash)
        data_ = static_cast<std::uint16_t>((data_ & 0xFF00) | volume);
    else
        data_ = static_cast<std::uint16_t>((data_ & 0x00FF) | (volume << 8));
    return true;
}

std::uint8_t Dynamic::GetVolume(bool rhythmSlash) const {
    return static_cast<std::uint8_t>(rhythmSlash ? (data_ & 0xFF) : (data_ >> 8));
}

wxString Dynamic::GetText(bool rhythmSlash) const {
    const std::uint8_t volume = GetVolume(rhythmSlash);
    if (volume == off) return wxS("off");
    if (volume <= ppp) return wxS("ppp");
    if (volume <= pp) return wxS("pp");
    if (volume <= p) return wxS("p");
    if (volume <= mp) return wxS("mp");
    if (volume <= mf) return wxS("mf");
    if (volume <= f) return wxS("f");
    if (volume <= ff) return wxS("ff");
    return wxS("fff");
}
