/*
 * Implements a Direction's symbol list, in which each symbol is packed into one 16-bit word: the
 * symbol type in the high byte, the active symbol in bits 6–7 and the repeat number in bits 0–5.
 * AddSymbol appends a zero word and lets SetSymbol check and pack it, while GetSymbol,
 * IsSymbolType and GetText unpack through the masks. Serialization writes the position byte, a
 * one-byte count and then the raw words. Deserialization reads them back into a cleared list
 * without holding them to the editing limits.
 */
#include "powertab/Direction.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

namespace {

// The table is indexed by symbol type in SymbolTypes order, so GetText can look a label up
// directly. It must keep NUM_SYMBOL_TYPES entries.
const char* const directionText[Direction::NUM_SYMBOL_TYPES] = {
    "Coda",           "Double Coda",       "Segno",        "Segno Segno",       "Fine",
    "D.C.",           "D.S.",              "D.S.S.",       "To Coda",           "To Dbl. Coda",
    "D.C. al Coda",   "D.C. al Dbl. Coda", "D.S. al Coda", "D.S. al Dbl. Coda", "D.S.S. al Coda",
    "D.S.S. al Dbl. Coda", "D.C. al Fine", "D.S. al Fine", "D.S.S. al Fine"};

} // namespace

// The position is kept as its low byte only, so 300 is stored as 44.
Direction::Direction(std::uint32_t position, std::uint8_t symbolType, std::uint8_t activeSymbol,
                     std::uint8_t repeatNumber)
    : position_(static_cast<std::uint8_t>(position)) {
    // If any argument is out of range, AddSymbol refuses it and the new direction starts with no
    // symbols.
    AddSymbol(symbolType, activeSymbol, repeatNumber);
}

// The self-check skips the copy when a direction is assigned to itself; the copy constructor also
// goes through here.
Direction& Direction::operator=(const Direction& other) {
    if (this != &other) {
        position_ = other.position_;
        symbols_ = other.symbols_;
    }
    return *this;
}

bool Direction::DoSerialize(PowerTabOutputStream& stream) {
    stream << position_;
    if (!stream.CheckState()) return false;
    // A file may have brought more symbols than the editor allows; they go back as read.
    stream << static_cast<std::uint8_t>(symbols_.size());
    if (!stream.CheckState()) return false;
    // Each word goes out still packed, with type, active symbol and repeat number together,
    // exactly as it is held.
    for (std::uint16_t symbol : symbols_) {
        stream << symbol;
        if (!stream.CheckState()) return false;
    }
    return stream.CheckState();
}

bool Direction::DoDeserialize(PowerTabInputStream& stream, std::uint16_t /*version*/) {
    stream >> position_;
    if (!stream.CheckState()) return false;
    std::uint8_t count = 0;
    stream >> count;
    if (!stream.CheckState()) return false;
    // Clearing first makes a read replace any symbols already held. If a later read fails, the
    // symbols read so far remain.
    symbols_.clear();
    // Appended as they arrive: nothing is set aside for a count the file has not backed.
    for (std::uint8_t i = 0; i < count; ++i) {
        std::uint16_t symbol = 0;
        stream >> symbol;
        if (!stream.CheckState()) return false;
        symbols_.push_back(symbol);
    }
    return stream.CheckState();
}

bool Direction::AddSymbol(std::uint8_t symbolType, std::uint8_t activeSymbol, std::uint8_t repeatNumber) {
    // Every value is checked before the size test and the append, so a refused symbol leaves the
    // vector unchanged.
    if (!IsValidSymbolType(symbolType) || !IsValidActiveSymbol(activeSymbol) || !IsValidRepeatNumber(repeatNumber))
        return false;
    // At most MAX_SYMBOLS (three) can be added here; a longer list can only come from a file.
    if (GetSymbolCount() >= MAX_SYMBOLS) return false;
    symbols_.push_back(0);
    // The placeholder word gets its value at the new last index, and since the checks above
    // already passed, SetSymbol returns true.
    return SetSymbol(GetSymbolCount() - 1, symbolType, activeSymbol, repeatNumber);
}

bool Direction::SetSymbol(std::uint32_t index, std::uint8_t symbolType, std::uint8_t activeSymbol,
                          std::uint8_t repeatNumber) {
    if (!IsValidSymbolIndex(index) || !IsValidSymbolType(symbolType) || !IsValidActiveSymbol(activeSymbol) ||
        !IsValidRepeatNumber(repeatNumber))
        return false;
    // For example, type dalSegnoAlFine (17), active activeDalSegno (2) and repeat 5 pack as (17 <<
    // 8) | (2 << 6) | 5 = 4485, which is 0x1185.
    symbols_[index] = static_cast<std::uint16_t>((symbolType << 8) | (activeSymbol << 6) | repeatNumber);
    return true;
}

bool Direction::GetSymbol(std::uint32_t index, std::uint8_t& symbolType, std::uint8_t& activeSymbol,
                          std::uint8_t& repeatNumber) const {
    if (!IsValidSymbolIndex(index)) return false;
    const std::uint16_t symbol = symbols_[index];
    // Unpacking reverses SetSymbol: 0x1185 gives type 0x11 (17), active symbol 0x80 >> 6 = 2 and
    // repeat number 5.
    symbolType = static_cast<std::uint8_t>((symbol & symbolTypeMask) >> 8);
    activeSymbol = static_cast<std::uint8_t>((symbol & activeSymbolMask) >> 6);
    repeatNumber = static_cast<std::uint8_t>(symbol & repeatNumberMask);
    return true;
}

bool Direction::IsSymbolType(std::uint32_t index, std::uint8_t symbolType) const {
    // An out-of-range index or type gives false without comparing anything.
    if (!IsValidSymbolIndex(index) || !IsValidSymbolType(symbolType)) return false;
    return ((symbols_[index] & symbolTypeMask) >> 8) == symbolType;
}

bool Direction::RemoveSymbolAtIndex(std::uint32_t index) {
    if (!IsValidSymbolIndex(index)) return false;
    symbols_.erase(symbols_.begin() + index);
    return true;
}

wxString Direction::GetText(std::uint32_t index) const {
    std::uint8_t symbolType = 0, activeSymbol = 0, repeatNumber = 0;
    if (!GetSymbol(index, symbolType, activeSymbol, repeatNumber)) return wxString();
    // A word read from a file may carry a type beyond the table, so the type is checked again
    // before indexing. Such a symbol gives an empty string, as a bad index does.
    if (!IsValidSymbolType(symbolType)) return wxString();
    return wxString(directionText[symbolType]);
}
