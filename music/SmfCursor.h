#pragma once
#include <cstddef>
#include <cstdint>

namespace quarvel {

// Reads the big-endian integers and variable-length quantities of a Standard MIDI File
// from a buffer, never past its end. A read that does not fit fails and leaves the
// position where it was.
class SmfCursor {
public:
    SmfCursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool u8(std::uint8_t& out);
    bool u16(std::uint16_t& out);
    bool u32(std::uint32_t& out);
    // A variable-length quantity of at most four bytes (28 bits).
    bool vlq(std::uint32_t& out);
    // Points out at the next count bytes and moves past them.
    bool bytes(std::size_t count, const std::uint8_t*& out);
    bool skip(std::size_t count);
    // Moves to an absolute position inside the buffer (or its end).
    bool seek(std::size_t position);

    std::size_t position() const { return pos_; }
    std::size_t size() const { return size_; }
    std::size_t remaining() const { return size_ - pos_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace quarvel
