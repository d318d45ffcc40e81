#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace quarvel {

// Reads the layout ByteWriter writes, never past the end of its buffer. The first failed
// read makes the reader fail for good; every later read fails too and leaves its output
// untouched, so a loader can read a whole record and test ok() once.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    explicit ByteReader(const std::vector<std::uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}

    bool u8(std::uint8_t& out);
    bool u16(std::uint16_t& out);
    bool u32(std::uint32_t& out);
    bool i32(std::int32_t& out);
    bool extended(double& out);
    bool raw(void* out, std::size_t size);
    bool skip(std::size_t size);
    // A 32-bit byte count and that many UTF-8 bytes; fails when the count exceeds what
    // remains or maxBytes. Bytes that are not well-formed UTF-8 are taken as Latin-1.
    bool utf8String(wxString& out, std::size_t maxBytes = SIZE_MAX);

    bool ok() const { return !failed_; }
    bool atEnd() const { return pos_ == size_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return size_ - pos_; }
    // Marks the reader failed (a loader found a value out of range).
    void fail() { failed_ = true; }

private:
    bool take(std::size_t size);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

} // namespace quarvel
