#pragma once
// MIDI files for the analyzer's tests, built byte by byte.
#include <string>

#include "tests/music/SmfBuilder.h"

namespace quarvel::test {

// A format-1 file of three tracks at 480 ticks a quarter: "Sea Shanty" (title, copyright,
// tempo 700000 us, 6/8, a text, two lyrics, two markers, a key signature, a channel
// prefix, proprietary data "AB", notes C4 and E4, ends at 1920), an unnamed track (a
// lyric, C5 G3 A3, one program change, two controllers, a pitch wheel, ends at 3840) and
// "Drums" without notes (ends at 100).
inline Bytes threeTrackFile() {
    TrackBuilder first;
    first.text(0, 0x03, "Sea Shanty").text(0, 0x02, "(c) Quarvel").tempo(0, 700000).timeSignature(0, 6, 3);
    first.text(0, 0x01, "Made for tests").text(0, 0x05, "Row").meta(0, 0x59, {0, 0}).meta(0, 0x20, {0});
    first.text(0, 0x06, "Verse").meta(0, 0x7F, {'A', 'B'});
    first.noteOn(0, 60).noteOff(480, 60).noteOn(0, 64).noteOff(480, 64).text(0, 0x05, "your boat");
    first.text(0, 0x06, "Chorus").end(960);
    TrackBuilder second;
    second.raw(0, {0xC0, 25}).raw(0, {0xB0, 7, 100}).raw(0, {0xB0, 10, 64}).raw(0, {0xE0, 0, 64});
    second.noteOn(0, 72).noteOff(240, 72).noteOn(0, 55).noteOff(240, 55).noteOn(0, 57).noteOff(240, 57);
    second.text(0, 0x05, "gently").end(3120);
    TrackBuilder third;
    third.text(0, 0x03, "Drums").end(100);
    return smf(1, 480, {first, second, third});
}

// The largest file the reader takes (64 MiB exactly): format 1, every track named and
// holding the most notes a track keeps (8192, written with running status), the last
// track padded with a text event to the exact size.
inline Bytes largestFileWithFullTracks(int* trackCount = nullptr) {
    constexpr std::size_t kLimit = 64u * 1024 * 1024;
    constexpr int kNotes = 8192;
    auto trackBody = [](int index, std::size_t padding) {
        TrackBuilder track;
        track.text(0, 0x03, "Track " + std::to_string(index));
        Bytes body = track.events();
        body.reserve(body.size() + kNotes * 6 + padding + 16);
        for (int i = 0; i < kNotes; ++i) {
            const auto key = static_cast<std::uint8_t>(24 + (i * 7 + index) % 84);
            if (i == 0) body.insert(body.end(), {0x00, 0x90, key, 100});
            else body.insert(body.end(), {0x00, key, 100});
            body.insert(body.end(), {0x0A, key, 0});
        }
        if (padding > 0) {
            // A text event of exactly padding bytes: delta, FF 01, length, data.
            for (std::size_t lengthBytes = 1; lengthBytes <= 4; ++lengthBytes) {
                const std::size_t length = padding - 3 - lengthBytes;
                if (vlq(static_cast<std::uint32_t>(length)).size() != lengthBytes) continue;
                body.insert(body.end(), {0x00, 0xFF, 0x01});
                append(body, vlq(static_cast<std::uint32_t>(length)));
                body.insert(body.end(), length, 'x');
                break;
            }
        }
        body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
        return body;
    };
    // Track names grow by a digit now and then, so count the chunks as they come.
    Bytes out = smfHeader(1, 0, 480);
    int tracks = 0;
    for (;;) {
        const Bytes body = trackBody(tracks, 0);
        // Room for this track and a padded last track after it.
        if (out.size() + 2 * (body.size() + 8) + 16 > kLimit) break;
        append(out, chunk("MTrk", body));
        ++tracks;
    }
    const std::size_t room = kLimit - out.size() - 8;
    const Bytes plain = trackBody(tracks, 0);
    append(out, chunk("MTrk", trackBody(tracks, room - plain.size())));
    ++tracks;
    out[10] = static_cast<std::uint8_t>(tracks >> 8);
    out[11] = static_cast<std::uint8_t>(tracks & 0xFF);
    if (trackCount) *trackCount = tracks;
    return out;
}

} // namespace quarvel::test
