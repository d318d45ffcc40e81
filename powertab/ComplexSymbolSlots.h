#pragma once
#include <algorithm>
#include <cstddef>

#include <wx/defs.h>

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

// A complex symbol's type: the top byte of its word.
inline wxUint8 TypeOfComplexSymbol(wxUint32 symbol) { return static_cast<wxUint8>(symbol >> 24); }

// The fixed slots in which a note (three) and a position (two) keep their complex symbols.
// A symbol is one 32-bit word whose top byte is its type; 0 marks a free slot. Used slots
// stay packed at the front, so the count is the run of used slots and the file holds just
// those. Which types a slot may take is for the owning class to check.
template <std::size_t SlotCount>
class ComplexSymbolSlots {
public:
    static constexpr wxUint32 notUsed = 0;

    ComplexSymbolSlots() { Clear(); }

    wxUint32& operator[](std::size_t index) { return slots_[index]; }
    wxUint32 operator[](std::size_t index) const { return slots_[index]; }

    void Clear() { std::fill(slots_, slots_ + SlotCount, notUsed); }

    std::size_t Count() const {
        std::size_t count = 0;
        while (count < SlotCount && slots_[count] != notUsed)
            ++count;
        return count;
    }

    // The slot holding a symbol of the type, or -1.
    int Find(wxUint8 type) const {
        for (std::size_t i = 0; i < SlotCount; ++i)
            if (slots_[i] != notUsed && TypeOfComplexSymbol(slots_[i]) == type)
                return static_cast<int>(i);
        return -1;
    }

    // A symbol replaces the one of its type, else takes the first free slot; false when all are taken.
    bool Add(wxUint32 symbol) {
        const int same = Find(TypeOfComplexSymbol(symbol));
        if (same != -1) {
            slots_[same] = symbol;
            return true;
        }
        for (wxUint32& slot : slots_) {
            if (slot == notUsed) {
                slot = symbol;
                return true;
            }
        }
        return false;
    }

    // Closes the gap so the used slots stay packed.
    bool Remove(wxUint8 type) {
        const int index = Find(type);
        if (index == -1)
            return false;
        for (std::size_t i = static_cast<std::size_t>(index); i + 1 < SlotCount; ++i)
            slots_[i] = slots_[i + 1];
        slots_[SlotCount - 1] = notUsed;
        return true;
    }

    // The same symbols in any slot order: the order records only the order they were set in.
    bool HoldSameSymbols(const ComplexSymbolSlots& other) const {
        wxUint32 mine[SlotCount];
        wxUint32 theirs[SlotCount];
        std::copy(slots_, slots_ + SlotCount, mine);
        std::copy(other.slots_, other.slots_ + SlotCount, theirs);
        std::sort(mine, mine + SlotCount);
        std::sort(theirs, theirs + SlotCount);
        return std::equal(mine, mine + SlotCount, theirs);
    }

    // A uint8 count, then the used slots.
    bool Serialize(PowerTabOutputStream& stream) const {
        const wxUint8 count = static_cast<wxUint8>(Count());
        stream << count;
        if (!stream.CheckState())
            return false;
        for (wxUint8 i = 0; i < count; ++i) {
            stream << slots_[i];
            if (!stream.CheckState())
                return false;
        }
        return true;
    }

    // Reads what Serialize writes, passing each kept symbol through `convert` (older formats
    // coded some symbols differently). Symbols beyond the slots are read and dropped, so the
    // rest of the file stays in step. Slots past the ones read keep what they held.
    template <class Convert>
    bool Deserialize(PowerTabInputStream& stream, Convert convert) {
        wxUint8 count = 0;
        stream >> count;
        if (!stream.CheckState())
            return false;
        std::size_t stored = 0;
        for (wxUint8 i = 0; i < count; ++i) {
            wxUint32 symbol = 0;
            stream >> symbol;
            if (!stream.CheckState())
                return false;
            if (stored < SlotCount)
                slots_[stored++] = convert(symbol);
        }
        return true;
    }

    bool Deserialize(PowerTabInputStream& stream) {
        return Deserialize(stream, [](wxUint32 symbol) { return symbol; });
    }

private:
    wxUint32 slots_[SlotCount];
};
