// Damaged and hostile files: each one must fail parse() cleanly (or read sanely), never
// crash, hang or allocate what the file does not hold. Also run under ASan/UBSan.
#include <random>

#include <gtest/gtest.h>

#include "tests/music/MidiTestSupport.h"

using namespace quarvel::test;

namespace {

// A file that touches every kind of event the reader handles.
Bytes richFile() {
    TrackBuilder conductor;
    conductor.text(0, 0x03, "Title").text(0, 0x02, "(c)").tempo(0, 500000).timeSignature(0, 3, 2);
    conductor.meta(0, 0x59, {0, 0}).text(0, 0x05, "la").text(96, 0x05, "li").end(96);
    TrackBuilder melody;
    melody.text(0, 0x03, "Melody").raw(0, {0xC0, 24}).noteOn(0, 60).raw(0, {64, 90}).raw(0, {67, 90});
    melody.sysex(10, {0x7E, 0x7F, 0x09, 0x01, 0xF7}).raw(86, {0x80, 60, 0}).raw(0, {64, 0}).raw(0, {67, 0});
    melody.raw(0, {0xB0, 7, 100}).raw(0, {0xE0, 0, 64}).meta(0, 0x7F, {0x41, 0x42}).noteOn(200, 72);
    // Note 72 starts at 0 + 10 + 86 + 200 = 296, and this velocity-0 note-on ends it at 296 + 130
    // = 426.
    melody.raw(130, {0x90, 72, 0}).end(1);
    return smf(1, 96, {conductor, melody});
}

// The claimed track count is written independently of the chunks that follow, so the two can
// disagree.
Bytes headerThenTracks(int format, int numTracks, const Bytes& rest) {
    Bytes bytes = smfHeader(format, numTracks, 96);
    append(bytes, rest);
    return bytes;
}

// Builds a format-0 file with one declared track wrapping the given events.
Bytes oneTrack(const Bytes& events) {
    return headerThenTracks(0, 1, chunk("MTrk", events));
}

} // namespace

// Lyrics are joined with \r\n, and the text of the 0x7F meta becomes the prop data.
TEST(MidiHostileFiles, RichFileReadsCompletely) {
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, richFile()));
    EXPECT_TRUE(midi.isValid());
    EXPECT_EQ(midi.getScoreTitle(), "Title");
    EXPECT_EQ(midi.getLyrics(), "la\r\nli");
    EXPECT_EQ(midi.getPropData(), "AB");
    const MIDITrack melody = midi.getTrack(1);
    ASSERT_EQ(melody.getNumNotes(), 4);
    EXPECT_EQ(melody.getNotes()[3].endTick, 426);
    expectNotesClosed(midi);
}

// Every strict prefix, from 0 bytes to one short of the whole file, must fail. isMIDI turns true
// once the four tag bytes are present.
TEST(MidiHostileFiles, EveryPrefixOfAValidFileFailsCleanly) {
    const Bytes full = richFile();
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        MIDIFile midi;
        EXPECT_FALSE(parseBytes(midi, Bytes(full.begin(), full.begin() + static_cast<long>(length)), "prefix.mid"));
        EXPECT_EQ(midi.isMIDI(), length >= 4);
    }
}

TEST(MidiHostileFiles, DamagedStructuresFail) {
    TrackBuilder tiny;
    tiny.noteOn(0, 60).noteOff(10, 60).end();
    const Bytes fiveByteDelta{0x81, 0x81, 0x81, 0x81, 0x01, 0xFF, 0x2F, 0x00};
    const Bytes fiveByteMetaLength{0x00, 0xFF, 0x01, 0x81, 0x81, 0x81, 0x81, 0x01, 0x00, 0xFF, 0x2F, 0x00};
    const Bytes hugeMeta{0x00, 0xFF, 0x01, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b', 0x00, 0xFF, 0x2F, 0x00};
    const Bytes hugeSysex{0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F, 0xF7, 0x00, 0xFF, 0x2F, 0x00};
    const Bytes noEndOfTrack{0x00, 0x90, 60, 100, 0x10, 0x80, 60, 0};
    // Nine delta times of 0x0FFFFFFF add up to more than a signed 32-bit count can hold.
    Bytes tickOverflow;
    for (int i = 0; i < 9; ++i) append(tickOverflow, {0xFF, 0xFF, 0xFF, 0x7F, 0xB0, 7, 100});
    append(tickOverflow, {0x00, 0xFF, 0x2F, 0x00});
    // The chunk length claims far more bytes than the file holds.
    Bytes hugeForeignChunk{'J', 'U', 'N', 'K', 0xFF, 0xFF, 0xFF, 0xF0};
    append(hugeForeignChunk, tiny.chunk());
    // The header's own length field is set to 0xFFFFFFF0.
    Bytes hugeHeader = smfHeader(0, 1, 96, 0xFFFFFFF0u);
    append(hugeHeader, tiny.chunk());

    struct Case { const char* name; Bytes bytes; };
    const Case cases[] = {
        {"header claims 0xFFFF tracks", headerThenTracks(1, 0xFFFF, tiny.chunk())},
        {"header claims 0x7FFF tracks", headerThenTracks(1, 0x7FFF, tiny.chunk())},
        {"header claims 3 tracks, has 1", headerThenTracks(1, 3, tiny.chunk())},
        {"header cut short", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1}},
        {"header length past the file", hugeHeader},
        {"five-byte delta time", oneTrack(fiveByteDelta)},
        {"five-byte meta length", oneTrack(fiveByteMetaLength)},
        {"meta length past the file", oneTrack(hugeMeta)},
        {"sysex length past the file", oneTrack(hugeSysex)},
        {"no end of track", oneTrack(noEndOfTrack)},
        {"ticks past 32 bits", oneTrack(tickOverflow)},
        {"foreign chunk longer than the file", headerThenTracks(0, 1, hugeForeignChunk)},
        {"no track chunk at all", headerThenTracks(0, 1, chunk("JUNK", {1, 2, 3, 4, 5, 6, 7, 8}))},
    };
    // Each file must fail yet still be recognised as MIDI. No more than 3 tracks may be read, even
    // when the header claims 0xFFFF.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MIDIFile midi;
        EXPECT_FALSE(parseBytes(midi, c.bytes));
        EXPECT_TRUE(midi.isMIDI());
        EXPECT_LE(midi.getNumTracksRead(), 3);
    }
}

// The largest four-byte delta is legal. The note still sounding is closed at the track end, tick
// 0x0FFFFFFF.
TEST(MidiHostileFiles, LargestLegalValuesRead) {
    // Four-byte quantities are legal: 0x0FFFFFFF ticks, then the end of the track.
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, oneTrack({0x00, 0x90, 60, 100, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x2F, 0x00})));
    EXPECT_EQ(midi.getTrack(0).getLength(), 0x0FFFFFFF);
    EXPECT_EQ(midi.getTrack(0).getNotes()[0].endTick, 0x0FFFFFFF);
    // Tempo 0 is ignored, tempo 0xFFFFFF stored (3 beats per minute).
    TrackBuilder t;
    // A tempo of 0 is dropped. 0xFFFFFF microseconds a quarter is 60,000,000 / 16,777,215, which
    // truncates to 3 bpm. The meter with a 255 exponent is stored with denominator 4.
    t.tempo(0, 0).tempo(0, 0xFFFFFF).timeSignature(0, 255, 255).end();
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {t})));
    ASSERT_EQ(midi.getNumTempoChanges(), 1);
    EXPECT_EQ(midi.getTempoMap()[0].bpm, 3.0f);
    EXPECT_EQ(midi.getTimeSigMap()[0].denominator, 4);
}

// The fixed seed makes every round repeat exactly. Each round changes 1 to 4 bytes at index 4 or
// later, and every third round also cuts up to 15 bytes off the end.
TEST(MidiHostileFiles, RandomDamageNeverBreaksTheReader) {
    const Bytes original = richFile();
    std::mt19937 random(20261214u);
    for (int round = 0; round < 1500; ++round) {
        Bytes damaged = original;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < changes; ++i) {
            // Keep the header tag most of the time so the damage reaches the tracks.
            const std::size_t at = 4 + random() % (damaged.size() - 4);
            damaged[at] = static_cast<std::uint8_t>(random());
        }
        if (round % 3 == 0) damaged.resize(damaged.size() - random() % 16);
        MIDIFile midi;
        // A parse may fail, but when it succeeds every note must be closed.
        if (parseBytes(midi, damaged, "damaged.mid")) {
            expectNotesClosed(midi);
        }
        // This stops at the first round that failed fatally and names that round.
        ASSERT_FALSE(testing::Test::HasFatalFailure()) << "round " << round;
    }
}
