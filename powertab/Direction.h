/*
 * Declares Direction, a PowerTabObject that holds a one-byte position and a vector of packed
 * 16-bit symbol words. It also declares the static range checks that AddSymbol and SetSymbol apply
 * and the masks that GetSymbol uses to unpack. Copy construction delegates to operator=, and
 * CloneObject builds its copy through that constructor. DirectionArray is the list type that holds
 * directions.
 */
#pragma once
// A musical direction at one position of a system: up to three symbols such as "Coda",
// "Segno" or "D.S. al Fine", each with an active symbol and a repeat number.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "powertab/PowerTabObject.h"

class Direction : public PowerTabObject {
public:
    static constexpr std::uint8_t DEFAULT_POSITION = 0;
    static constexpr std::uint32_t MIN_POSITION = 0;
    // 255 matches the single byte that position_ stores.
    static constexpr std::uint32_t MAX_POSITION = 255;
    // This is the limit AddSymbol enforces; DoDeserialize accepts whatever count the file holds,
    // up to 255.
    static constexpr std::uint8_t MAX_SYMBOLS = 3;
    // This must equal the number of SymbolTypes enumerators and of labels in directionText, since
    // IsValidSymbolType and GetText both rely on it.
    static constexpr std::uint8_t NUM_SYMBOL_TYPES = 19;
    static constexpr std::uint8_t MIN_REPEAT_NUMBER = 0;
    // 24 fits in the six bits of repeatNumberMask, whose largest value is 63.
    static constexpr std::uint8_t MAX_REPEAT_NUMBER = 24;

    enum SymbolTypes : std::uint8_t {
        coda = 0, doubleCoda, segno, segnoSegno, fine, daCapo, dalSegno, dalSegnoSegno, toCoda, toDoubleCoda,
        daCapoAlCoda, daCapoAlDoubleCoda, dalSegnoAlCoda, dalSegnoAlDoubleCoda, dalSegnoSegnoAlCoda,
        dalSegnoSegnoAlDoubleCoda, daCapoAlFine, dalSegnoAlFine, dalSegnoSegnoAlFine
    };
    // Only these four values pass IsValidActiveSymbol; they fill the two bits of activeSymbolMask
    // exactly.
    enum ActiveSymbols : std::uint8_t { activeNone = 0, activeDaCapo, activeDalSegno, activeDalSegnoSegno };
    // A symbol word has the type in bits 8–15, the active symbol in bits 6–7 and the repeat number
    // in bits 0–5.
    enum Masks : std::uint16_t { symbolTypeMask = 0xFF00, activeSymbolMask = 0x00C0, repeatNumberMask = 0x003F };

    Direction() = default;
    Direction(std::uint32_t position, std::uint8_t symbolType, std::uint8_t activeSymbol, std::uint8_t repeatNumber);
    Direction(const Direction& other) : Direction() { *this = other; }
    Direction& operator=(const Direction& other);
    // The symbol lists are compared element by element, so the same symbols in another order
    // compare unequal.
    bool operator==(const Direction& other) const {
        return symbols_ == other.symbols_ && position_ == other.position_;
    }
    bool operator!=(const Direction& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new Direction(*this); }
    wxString GetMFCClassName() const override { return wxS("CDirection"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    static bool IsValidPosition(std::uint32_t position) { return position <= MAX_POSITION; }
    static bool IsValidSymbolType(std::uint8_t symbolType) { return symbolType < NUM_SYMBOL_TYPES; }
    static bool IsValidActiveSymbol(std::uint8_t activeSymbol) { return activeSymbol <= activeDalSegnoSegno; }
    static bool IsValidRepeatNumber(std::uint8_t repeatNumber) { return repeatNumber <= MAX_REPEAT_NUMBER; }

    std::uint32_t GetPosition() const { return position_; }

    // An empty direction has no valid index, so every indexed accessor returns false for it.
    bool IsValidSymbolIndex(std::uint32_t index) const { return index < GetSymbolCount(); }
    std::uint32_t GetSymbolCount() const { return static_cast<std::uint32_t>(symbols_.size()); }
    // With the defaults, a symbol is added with no active symbol and repeat number 0.
    bool AddSymbol(std::uint8_t symbolType, std::uint8_t activeSymbol = activeNone, std::uint8_t repeatNumber = 0);
    bool SetSymbol(std::uint32_t index, std::uint8_t symbolType, std::uint8_t activeSymbol, std::uint8_t repeatNumber);
    bool GetSymbol(std::uint32_t index, std::uint8_t& symbolType, std::uint8_t& activeSymbol,
                   std::uint8_t& repeatNumber) const;
    bool IsSymbolType(std::uint32_t index, std::uint8_t symbolType) const;
    bool RemoveSymbolAtIndex(std::uint32_t index);
    void DeleteSymbolArrayContents() { symbols_.clear(); }

    wxString GetText(std::uint32_t index) const;

private:
    // Held as one byte; GetPosition widens it to 32 bits.
    std::uint8_t position_ = DEFAULT_POSITION;
    // Packed symbol words in the order they were added or read.
    std::vector<std::uint16_t> symbols_;
};

// A system's owning list of Direction objects.
class DirectionArray : public PowerTabObjectArray<Direction> {};
