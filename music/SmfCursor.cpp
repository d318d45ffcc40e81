/*
 * Reads Standard MIDI File fields from a borrowed buffer. Every read first checks remaining() and
 * advances pos_ only on success, so a failed read neither moves the position nor touches bytes
 * past size_.
 */
#include "music/SmfCursor.h"

namespace quarvel {

bool SmfCursor::u8(std::uint8_t& out) {
    if (remaining() < 1) return false;
    out = data_[pos_++];
    return true;
}

bool SmfCursor::u16(std::uint16_t& out) {
    if (remaining() < 2) return false;
    out = static_cast<std::uint16_t>((data_[pos_] << 8) | data_[pos_ + 1]);
    pos_ += 2;
    return true;
}

bool SmfCursor::u32(std::uint32_t& out) {
    if (remaining() < 4) return false;
    out = (std::uint32_t{data_[pos_]} << 24) | (std::uint32_t{data_[pos_ + 1]} << 16) |
          (std::uint32_t{data_[pos_ + 2]} << 8) | std::uint32_t{data_[pos_ + 3]};
    pos_ += 4;
    return true;
}

// Each byte adds 7 bits, most significant first, and a set bit 7 means another byte follows: 0x81
// 0x00 gives 128.
bool SmfCursor::vlq(std::uint32_t& out) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The end is checked before each byte, and pos_ moves only once the closing byte is found,
        // so a truncated quantity fails where it began.
        if (pos_ + i >= size_) return false;
        const std::uint8_t byte = data_[pos_ + i];
        value = (value << 7) | (byte & 0x7Fu);
        if ((byte & 0x80u) == 0) {
            pos_ += i + 1;
            out = value;
            return true;
        }
    }
    return false;  // a fifth byte would be needed: not a valid quantity
}

bool SmfCursor::bytes(std::size_t count, const std::uint8_t*& out) {
    if (remaining() < count) return false;
    out = data_ + pos_;
    pos_ += count;
    return true;
}

bool SmfCursor::skip(std::size_t count) {
    if (remaining() < count) return false;
    pos_ += count;
    return true;
}

bool SmfCursor::seek(std::size_t position) {
    // A position equal to size_ is allowed and leaves remaining() at 0.
    if (position > size_) return false;
    pos_ = position;
    return true;
}

} // namespace quarvel
