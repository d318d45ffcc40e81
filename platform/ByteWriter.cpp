/*
 * Appends each value to a growing byte vector in the layout ByteReader reads back. Integers go low
 * byte first, extended floats as encodeExtended80 gives them, and strings as a count followed by
 * their bytes.
 */
#include "platform/ByteWriter.h"

#include "platform/Extended80.h"
#include "platform/Utf8Text.h"

namespace quarvel {

void ByteWriter::u16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::u32(std::uint32_t value) {
    // Low byte first: 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::extended(double value) {
    const Extended80 encoded = encodeExtended80(value);
    bytes_.insert(bytes_.end(), encoded.begin(), encoded.end());
}

void ByteWriter::raw(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
}

void ByteWriter::utf8String(const wxString& text) {
    const std::string utf8 = utf8Bytes(text);
    // The count is of UTF-8 bytes, not characters, so it matches the length ByteReader::utf8String
    // takes.
    u32(static_cast<std::uint32_t>(utf8.size()));
    raw(utf8.data(), utf8.size());
}

} // namespace quarvel
