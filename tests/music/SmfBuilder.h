/*
 * Assembles Standard MIDI File bytes: each TrackBuilder call appends a delta time in
 * variable-length form followed by one event, chained calls keep their order, chunk() wraps the
 * events in an MTrk chunk, and smf() puts an MThd header counting the tracks in front of them.
 * None of the builders check what they write, so raw() and the header-length argument put into the
 * file exactly the bytes they are given.
 */
#pragma once
// Builds Standard MIDI Files byte by byte for the reader's tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <wx/string.h>

namespace quarvel::test {

using Bytes = std::vector<std::uint8_t>;

inline void append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

inline void appendBE(Bytes& out, std::uint32_t value, int bytes) {
    // Most significant byte first, keeping only the low bytes: 0x0102 with bytes = 2 gives 01 02.
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A variable-length quantity, shortest form.
inline Bytes vlq(std::uint32_t value) {
    Bytes out{static_cast<std::uint8_t>(value & 0x7F)};
    while (value >>= 7) out.insert(out.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    return out;
}

// The header length is a parameter so that tests can give a value other than 6. Format, track
// count and division are cut to 16 bits.
inline Bytes smfHeader(int format, int numTracks, int division, std::uint32_t headerLength = 6) {
    Bytes out{'M', 'T', 'h', 'd'};
    appendBE(out, headerLength, 4);
    appendBE(out, static_cast<std::uint16_t>(format), 2);
    appendBE(out, static_cast<std::uint16_t>(numTracks), 2);
    appendBE(out, static_cast<std::uint16_t>(division), 2);
    return out;
}

inline Bytes chunk(const char (&tag)[5], const Bytes& body) {
    // Only the first four characters of the tag are used, so the string's terminating zero is left
    // out.
    Bytes out(tag, tag + 4);
    appendBE(out, static_cast<std::uint32_t>(body.size()), 4);
    append(out, body);
    return out;
}

// The events of one track; every call takes the delta time before its event.
class TrackBuilder {
public:
    // Any bytes after the delta time (a status byte, running-status data, ...).
    TrackBuilder& raw(std::uint32_t delta, std::initializer_list<int> bytes) {
        append(events_, vlq(delta));
        for (int b : bytes) events_.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
    TrackBuilder& noteOn(std::uint32_t delta, int key, int velocity = 100, int channel = 0) {
        return raw(delta, {0x90 | channel, key, velocity});
    }
    TrackBuilder& noteOff(std::uint32_t delta, int key, int channel = 0) {
        return raw(delta, {0x80 | channel, key, 64});
    }
    TrackBuilder& meta(std::uint32_t delta, int type, const Bytes& data) {
        append(events_, vlq(delta));
        events_.push_back(0xFF);
        events_.push_back(static_cast<std::uint8_t>(type));
        // The data length is written as a variable-length quantity, not as a fixed-width field.
        append(events_, vlq(static_cast<std::uint32_t>(data.size())));
        append(events_, data);
        return *this;
    }
    TrackBuilder& text(std::uint32_t delta, int type, const std::string& text) {
        return meta(delta, type, Bytes(text.begin(), text.end()));
    }
    TrackBuilder& tempo(std::uint32_t delta, std::uint32_t microsecondsPerQuarter) {
        Bytes data;
        appendBE(data, microsecondsPerQuarter, 3);
        return meta(delta, 0x51, data);
    }
    TrackBuilder& timeSignature(std::uint32_t delta, int numerator, int exponent) {
        // The exponent is the power of two of the denominator, for example 2 for quarters. The
        // last two bytes are always written as 24 and 8.
        return meta(delta, 0x58, {static_cast<std::uint8_t>(numerator), static_cast<std::uint8_t>(exponent), 24, 8});
    }
    TrackBuilder& sysex(std::uint32_t delta, const Bytes& dataWithClosingF7) {
        append(events_, vlq(delta));
        events_.push_back(0xF0);
        // The length covers the whole of the data passed in, including the closing F7 that the
        // caller must supply.
        append(events_, vlq(static_cast<std::uint32_t>(dataWithClosingF7.size())));
        append(events_, dataWithClosingF7);
        return *this;
    }
    TrackBuilder& end(std::uint32_t delta = 0) { return meta(delta, 0x2F, {}); }

    const Bytes& events() const { return events_; }
    // The chunk contains only the calls made so far, so end() must be called first if the track
    // needs an end-of-track event.
    Bytes chunk() const { return quarvel::test::chunk("MTrk", events_); }

private:
    Bytes events_;
};

inline Bytes smf(int format, int division, const std::vector<TrackBuilder>& tracks) {
    Bytes out = smfHeader(format, static_cast<int>(tracks.size()), division);
    for (const TrackBuilder& track : tracks) append(out, track.chunk());
    return out;
}

// Writes bytes to name in the test run's temporary folder (replacing an older file of
// that name) and returns its path.
wxString writeTempFile(const Bytes& bytes, const std::string& name = "test.mid");

} // namespace quarvel::test
