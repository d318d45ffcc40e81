#pragma once
// Power Tab files of the old formats, written field by field: for the loader's tests and
// its benchmark.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ptbtest {

using Bytes = std::vector<std::uint8_t>;

// Writes archive fields by hand, handing out class and object indexes the way a writer does.
class HandArchive {
public:
    Bytes bytes;

    HandArchive& u8(unsigned v) { bytes.push_back(static_cast<std::uint8_t>(v)); return *this; }
    HandArchive& u16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    HandArchive& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    HandArchive& str(const std::string& s) {
        u8(static_cast<unsigned>(s.size()));
        for (char c : s) u8(static_cast<unsigned char>(c));
        return *this;
    }
    // The tag of a new object of the named class (schema 1).
    HandArchive& object(const std::string& className) {
        auto known = classes_.find(className);
        if (known == classes_.end()) {
            u16(0xFFFF).u16(1).u16(static_cast<unsigned>(className.size()));
            for (char c : className) u8(static_cast<unsigned char>(c));
            classes_[className] = next_++;
        } else if (known->second < 0x7FFF) {
            u16(0x8000 | known->second);
        } else {
            u16(0x7FFF).u32(0x80000000u | known->second);  // a class index past 15 bits
        }
        ++next_;
        return *this;
    }
    HandArchive& emptyArrays(int count) {
        for (int i = 0; i < count; ++i) u16(0);
        return *this;
    }
    HandArchive& font(const std::string& face) { return str(face).u32(8).u32(400).u8(0).u8(0).u8(0).u32(0); }
    HandArchive& rect() { return u32(0).u32(0).u32(0xFFFFFFFF).u32(0xFFFFFFFF); }

private:
    std::map<std::string, unsigned> classes_;
    unsigned next_ = 1;
};

// A format 1.0 guitar score of one system of `barlines` bar lines (positions 1 to 200, over
// and over) with `count` old time signatures and as many old rehearsal signs. Every other
// symbol stands at a position no bar line has, so a search for its bar line finds none.
inline Bytes manyOldSymbols(std::uint32_t count, int barlines = 20000) {
    HandArchive a;
    a.u32(0x62617470).u16(1);
    a.str("Many").str("").u8(2).str("").u8(0);
    a.str("").str("").str("").str("");
    a.u16(1999).u8(0).str("").str("").str("");
    a.u32(8);
    a.font("Arial").font("Arial").font("Arial");
    a.emptyArrays(5);
    a.u16(0xFFFF).u32(count);
    for (std::uint32_t i = 0; i < count; ++i)
        a.object("CTimeSignature").u16(0).u8(i % 2 ? 250 : 1 + i % 200).u32(0x2B010000);
    a.emptyArrays(2);
    a.u16(0xFFFF).u32(count);
    for (std::uint32_t i = 0; i < count; ++i)
        a.object("CRehearsalSign").u16(0).u8(i % 2 ? 250 : 1 + i % 200).u32(0).u8('A' + i % 26).str("");
    a.u16(1);
    a.object("CSection").rect().u8(0x00).u16(0x0000).u8(20).u8(0).u8(0).u8(0);
    a.emptyArrays(4);  // directions, chord texts, rhythm slashes, staves
    a.u16(static_cast<unsigned>(barlines));
    for (int b = 0; b < barlines; ++b) a.object("CMusicBar").u8(1 + b % 200).u16(0);
    a.emptyArrays(10);
    a.u8(0).u8(0);
    return a.bytes;
}

} // namespace ptbtest
