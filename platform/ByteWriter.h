#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace quarvel {

// Builds a binary file in memory in the layout of the toolkit's data streams:
// little-endian integers, 10-byte extended floats, strings as a 32-bit byte
// count followed by UTF-8 bytes.
class ByteWriter {
public:
    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void extended(double value);
    void raw(const void* data, std::size_t size);
    void utf8String(const wxString& text);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace quarvel
