/*
 * Builds a guitar-in symbol from its position and two guitar bit sets, and formats either set as a
 * label.
 */
#include "powertab/Guitar2In.h"

#include "powertab/PowerTabTextHelpers.h"

Guitar2In::Guitar2In(std::uint32_t system, std::uint32_t staff, std::uint32_t position, std::uint8_t staffGuitars,
                     std::uint8_t rhythmSlashGuitars)
    : StaffSymbol(DEFAULT_DATA, system, staff, position) {
    SetStaffGuitar2s(staffGuitars);
    SetRhythmSlashGuitar2s(rhythmSlashGuitars);
}

wxString Guitar2In::GetText(bool rhythmSlashes) const {
    const std::uint8_t guitars = GetGuitar2s(rhythmSlashes);
    if (guitars == 0) return wxString();
    // A document holds at most seven guitars, so bit 7 is never listed.
    wxString list;
    int listed = 0;
    // Example: value 5 has bits 0 and 2 set, so the numerals for 1 and 3 are listed, and two
    // entries pick the plural Gtrs.
    for (int bit = 0; bit < 7; ++bit) {
        if ((guitars & (1 << bit)) == 0) continue;
        if (!list.empty()) list += wxS(", ");
        list += wxArabicToRoman(bit + 1, true);
        ++listed;
    }
    return wxString::Format(listed == 1 ? wxS("Gtr %s") : wxS("Gtrs %s"), list);
}
