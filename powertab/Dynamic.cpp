/*
 * Builds Dynamic volume markings on StaffSymbol's 16-bit data word, with a special reader for
 * old-format files and text for each volume. The constructor starts from DEFAULT_DATA and then
 * sets each volume, so a volume that is refused keeps its default. SetVolume checks the level
 * before writing one byte through SetDataByte. GetText chooses the marking by thresholds rather
 * than exact matches.
 */
#include "powertab/Dynamic.h"

#include "powertab/PowerTabFileHeader.h"
#include "powertab/PowerTabInputStream.h"

Dynamic::Dynamic(std::uint32_t system, std::uint32_t staff, std::uint32_t position, std::uint8_t staffVolume,
                 std::uint8_t rhythmSlashVolume)
    : StaffSymbol(DEFAULT_DATA, system, staff, position) {
    // A staffVolume that is not one of the listed levels leaves the staff at fff, and a bad
    // rhythmSlashVolume leaves the slashes off.
    SetStaffVolume(staffVolume);
    SetRhythmSlashVolume(rhythmSlashVolume);
}

bool Dynamic::DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) {
    // Versions 1.0 and 1.0.2 are read field by field with a single volume byte; every other
    // version goes to StaffSymbol's reader.
    if (version == PowerTabFileHeader::FILEVERSION_1_0 || version == PowerTabFileHeader::FILEVERSION_1_0_2) {
        std::uint8_t volume = 0;
        stream >> system_ >> staff_ >> position_ >> volume;
        if (!stream.CheckState()) return false;
        // Format 1.0 had one volume, for the staff; the rhythm slashes get none.
        data_ = static_cast<std::uint16_t>((volume << 8) | notSet);
        return stream.CheckState();
    }
    return StaffSymbol::DoDeserialize(stream, version);
}

bool Dynamic::IsValidVolume(std::uint8_t volume) {
    switch (volume) {
    // Only the exact levels pass, so 50, for example, is refused even though it lies between p and
    // mp.
    case off: case ppp: case pp: case p: case mp: case mf: case f: case ff: case fff: case notSet:
        return true;
    default:
        return false;
    }
}

bool Dynamic::SetVolume(bool rhythmSlash, std::uint8_t volume) {
    if (!IsValidVolume(volume)) return false;
    SetDataByte(rhythmSlash, volume);
    return true;
}

wxString Dynamic::GetText(bool rhythmSlash) const {
    const std::uint8_t volume = GetVolume(rhythmSlash);
    // Because thresholds are used, a byte that is no level still gets text: 50 gives mp, and
    // notSet (255) falls through to fff.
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
