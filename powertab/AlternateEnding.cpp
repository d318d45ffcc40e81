/*
 * The numbers are an 11-bit mask in the upper 16 bits of the inherited data word. Bit n-1 stands
 * for number n: passes 1 to 8, then D.C., D.S. and D.S.S. as 9 to 11. Every setter validates its
 * argument and rewrites the whole mask through SetNumbers, and GetText renders the mask for
 * display.
 */
#include "powertab/AlternateEnding.h"

AlternateEnding::AlternateEnding(std::uint32_t system, std::uint32_t position, std::uint16_t numbers) {
    SetSystem(system);
    SetPosition(position);
    SetNumbers(numbers);
}

bool AlternateEnding::SetNumbers(std::uint16_t numbers) {
    if (!IsValidNumbers(numbers)) return false;
    // Replaces the whole data word, so anything in its lower 16 bits is cleared.
    data_ = static_cast<std::uint32_t>(numbers) << 16;
    return true;
}

bool AlternateEnding::SetNumber(std::uint32_t number) {
    if (!IsValidNumber(number)) return false;
    // Number 11 sets bit 10 (0x0400), the highest bit IsValidNumbers accepts, so a valid number
    // always gives a mask that passes.
    return SetNumbers(static_cast<std::uint16_t>(GetNumbers() | (1u << (number - 1))));
}

bool AlternateEnding::ClearNumber(std::uint32_t number) {
    if (!IsValidNumber(number)) return false;
    // Clearing a bit cannot make the mask invalid, so SetNumbers' result is not checked.
    SetNumbers(static_cast<std::uint16_t>(GetNumbers() & ~(1u << (number - 1))));
    return true;
}

bool AlternateEnding::IsNumberSet(std::uint32_t number) const {
    if (!IsValidNumber(number)) return false;
    return (GetNumbers() & (1u << (number - 1))) != 0;
}

wxString AlternateEnding::GetNumberText(std::uint32_t number) {
    if (!IsValidNumber(number)) return wxString();
    if (number == daCapo) return wxS("D.C.");
    if (number == dalSegno) return wxS("D.S.");
    if (number == dalSegnoSegno) return wxS("D.S.S.");
    return wxString::Format(wxS("%d"), static_cast<int>(number));
}

wxString AlternateEnding::GetText() const {
    wxString text;
    auto addItem = [&text](const wxString& item) {
        if (!text.empty()) text += wxS(", ");
        text += item;
    };

    // Runs of consecutive repeat passes: one or two numbers are listed, longer runs ranged.
    std::uint32_t runStart = 0;
    std::uint32_t runEnd = 0;
    // A runStart of 0 means no run is open; numbers start at 1, so 0 never names a pass.
    auto closeRun = [&]() {
        if (runStart == 0) return;
        const wxString first = GetNumberText(runStart);
        const wxString last = GetNumberText(runEnd);
        // Passes 1, 2, 3, 5, 6 and 8 give "1.-3., 5., 6., 8.".
        if (runStart == runEnd)
            addItem(wxString::Format(wxS("%s."), first));
        else if (runEnd == runStart + 1)
            addItem(wxString::Format(wxS("%s., %s."), first, last));
        else
            addItem(wxString::Format(wxS("%s.-%s."), first, last));
        runStart = runEnd = 0;
    };
    for (std::uint32_t number = 1; number <= 8; ++number) {
        if (IsNumberSet(number)) {
            if (runStart == 0) runStart = number;
            runEnd = number;
        } else {
            closeRun();
        }
    }
    // Closes a run that reaches pass 8, since no unset number follows it in the loop.
    closeRun();

    // Jumps follow the passes, each listed on its own, so passes 1 and 2 with D.S. give "1., 2.,
    // D.S.".
    for (std::uint32_t number = daCapo; number <= dalSegnoSegno; ++number)
        if (IsNumberSet(number)) addItem(GetNumberText(number));
    return text;
}
