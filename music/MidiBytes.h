#pragma once
#include <cstdint>

// Byte order of the host against the big-endian order of MIDI files.
bool isBigEndian();
bool isLittleEndian();

// Reverse the bytes unless the host is big-endian. The long forms work on 32 bits.
long toLittleEndian(long value);
short toLittleEndian(short value);
// Reverse the bytes only on a big-endian host.
long toBigEndian(long value);
short toBigEndian(short value);

// File order to host order and back.
long MIDItoHost(long value);
short MIDItoHost(short value);
long HosttoMIDI(long value);
short HosttoMIDI(short value);
// 32-bit values read straight into an int (avoids ambiguous calls with int arguments).
inline long MIDItoHost(int value) { return MIDItoHost(static_cast<long>(static_cast<std::uint32_t>(value))); }
inline long HosttoMIDI(int value) { return HosttoMIDI(static_cast<long>(static_cast<std::uint32_t>(value))); }

// Event classification of the reader.
// Bit 7 set.
bool isStatusByte(char b);
// 1 for system exclusive (0xF0, 0xF7), 255 for a meta event (0xFF), 0 for anything else.
unsigned char eventType(char b);
// A status byte with its channel bits cleared: itself for 0x00 and 0x80..0xE0, else 0xDD.
unsigned char channelEvent(char status);
// Meta types the reader knows give themselves, any other type 0xDD ("unknown").
unsigned char metaEvent(char type);

constexpr unsigned char kUnknownEvent = 0xDD;
