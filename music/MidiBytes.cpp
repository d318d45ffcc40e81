/*
 * Converts 32- and 16-bit values between the big-endian byte order of MIDI files and the host's
 * order, probing the host at each call and reversing the bytes when the two differ. It also sorts
 * the status and meta-type bytes the reader meets into the classes it knows. The long forms keep
 * only the low 32 bits and give them back sign-extended.
 */
#include "music/MidiBytes.h"

#include <cstring>

namespace {

// The 32-bit result as a signed value, as a 32-bit long would hold it.
long fromBits(std::uint32_t bits) {
    // Sign-extends through int32_t, so bits 0xFFFFFFFF come back as -1 even where long is 64 bits.
    return static_cast<long>(static_cast<std::int32_t>(bits));
}

std::uint32_t reversed32(std::uint32_t v) {
    // Swaps the outer and inner byte pairs, e.g. 0x11223344 becomes 0x44332211.
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

short reversed16(short value) {
    const auto v = static_cast<std::uint16_t>(value);
    return static_cast<short>(static_cast<std::uint16_t>((v >> 8) | (v << 8)));
}

} // namespace

bool isBigEndian() {
    const std::uint16_t probe = 0x0102;
    unsigned char first = 0;
    // Reads the byte at the lowest address, which holds 0x01 only when the host stores the high
    // byte first.
    std::memcpy(&first, &probe, 1);
    return first == 0x01;
}

bool isLittleEndian() {
    return !isBigEndian();
}

long toLittleEndian(long value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return fromBits(isBigEndian() ? bits : reversed32(bits));
}

short toLittleEndian(short value) {
    return isBigEndian() ? value : reversed16(value);
}

long toBigEndian(long value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return fromBits(isBigEndian() ? reversed32(bits) : bits);
}

short toBigEndian(short value) {
    return isBigEndian() ? reversed16(value) : value;
}

// One reversal serves both directions because reversing twice restores the value: little-endian
// hosts swap, big-endian hosts pass the value through.
long MIDItoHost(long value) { return toLittleEndian(value); }
short MIDItoHost(short value) { return toLittleEndian(value); }
long HosttoMIDI(long value) { return toLittleEndian(value); }
short HosttoMIDI(short value) { return toLittleEndian(value); }

bool isStatusByte(char b) {
    return (static_cast<unsigned char>(b) & 0x80u) != 0;
}

unsigned char eventType(char b) {
    const auto byte = static_cast<unsigned char>(b);
    if (byte == 0xF0 || byte == 0xF7) return 1;
    if (byte == 0xFF) return 255;
    return 0;
}

unsigned char channelEvent(char status) {
    const auto s = static_cast<unsigned char>(status);
    switch (s) {
    // Only these exact bytes pass, so a status still carrying channel bits, e.g. 0x93, gives
    // kUnknownEvent.
    case 0x00: case 0x80: case 0x90: case 0xA0: case 0xB0: case 0xC0: case 0xD0: case 0xE0:
        return s;
    default:
        return kUnknownEvent;
    }
}

unsigned char metaEvent(char type) {
    const auto t = static_cast<unsigned char>(type);
    if (t <= 0x09) return t;
    switch (t) {
    case 0x20: case 0x21: case 0x2F: case 0x51: case 0x54: case 0x58: case 0x59: case 0x7F:
        return t;
    default:
        return kUnknownEvent;
    }
}
