/*
 * Reads little-endian integers, extended floats, raw bytes and length-prefixed strings from a
 * borrowed buffer, moving a position forward. Every read first asks take() whether its bytes
 * remain, and take() also sets the lasting failure flag. So each method either moves past its
 * bytes and fills its output, or leaves both untouched.
 */
#include "platform/ByteReader.h"

#include <cstring>

#include "platform/Extended80.h"
#include "platform/Utf8Text.h"

namespace quarvel {

bool ByteReader::take(std::size_t size) {
    // Written as size > size_ - pos_ because pos_ never passes size_, so the subtraction cannot
    // wrap, while pos_ + size could overflow for a huge size.
    if (failed_ || size > size_ - pos_) {
        failed_ = true;
        return false;
    }
    return true;
}

bool ByteReader::u8(std::uint8_t& out) {
    if (!take(1)) return false;
    out = data_[pos_++];
    return true;
}

bool ByteReader::u16(std::uint16_t& out) {
    if (!take(2)) return false;
    out = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return true;
}

bool ByteReader::u32(std::uint32_t& out) {
    if (!take(4)) return false;
    std::uint32_t value = 0;
    // Builds the value from the highest byte down, so bytes 04 03 02 01 in the buffer give
    // 0x01020304.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | data_[pos_ + i];
    out = value;
    pos_ += 4;
    return true;
}

bool ByteReader::i32(std::int32_t& out) {
    std::uint32_t value;
    if (!u32(value)) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

bool ByteReader::extended(double& out) {
    if (!take(10)) return false;
    Extended80 bytes;
    std::memcpy(bytes.data(), data_ + pos_, bytes.size());
    pos_ += bytes.size();
    out = decodeExtended80(bytes);
    return true;
}

bool ByteReader::raw(void* out, std::size_t size) {
    if (!take(size)) return false;
    if (size) std::memcpy(out, data_ + pos_, size);
    pos_ += size;
    return true;
}

bool ByteReader::skip(std::size_t size) {
    if (!take(size)) return false;
    pos_ += size;
    return true;
}

bool ByteReader::utf8String(wxString& out, std::size_t maxBytes) {
    std::uint32_t length;
    if (!u32(length)) return false;
    // The count is tested against maxBytes before take(), so an oversized count and a short buffer
    // both fail the reader and leave out unchanged.
    if (length > maxBytes || !take(length)) {
        failed_ = true;
        return false;
    }
    out = textFromUtf8(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return true;
}

} // namespace quarvel
