/*
 * Checks the MIDI data types without reading a file: note defaults, track naming, the pitch
 * summary, the 8192-note capacity and deep copies, the byte-order and status-byte helpers, and
 * what a MIDIFile reports before anything is read. Notes are made by noteOf and added to tracks
 * directly, so these results do not depend on the parser.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "music/MIDIFile.h"
#include "music/MidiBytes.h"

namespace {

// Velocity 64 and a start tick are set as well as the pitch. endTick keeps its default.
MIDINote noteOf(int pitch, long start) {
    MIDINote note;
    note.pitch = static_cast<std::uint8_t>(pitch);
    note.startTick = start;
    note.velocity = 64;
    return note;
}

} // namespace

// An endTick of -1 is how a note that no note-off has closed yet is marked.
TEST(MIDINote, DefaultsOpenEnded) {
    const MIDINote note;
    EXPECT_FALSE(note.converted);
    EXPECT_EQ(note.endTick, -1);
}

TEST(MIDITrack, NewTrackAndNaming) {
    MIDITrack track;
    EXPECT_EQ(track.getTrackName(), "Untitled");
    EXPECT_EQ(track.getNumNotes(), 0);
    EXPECT_EQ(track.getLength(), 0);
    EXPECT_EQ(track.getNumAftertouches() + track.getNumProgramChanges() + track.getNumControllerEvents() +
                  track.getNumPitchWheelChanges() + track.getNumChannelPressureChanges(),
              0);
    track.setTrackName("Lead");
    // An empty name is ignored, so the track stays Lead.
    track.setTrackName("");
    EXPECT_EQ(track.getTrackName(), "Lead");
}

// Pitch 67 appears at ticks 300 and 400, and the summary keeps the note at 300. Pitch 60 appears
// at 0 and 200, and it keeps 0.
TEST(MIDITrack, PitchSummaryPrefersTheEarliestNote) {
    MIDITrack track;
    const int pitches[] = {60, 64, 60, 67, 67};
    for (int i = 0; i < 5; ++i) track.addNote(noteOf(pitches[i], i * 100));
    track.calculatePitches();
    EXPECT_EQ(track.getHighestPitch().pitch, 67);
    EXPECT_EQ(track.getHighestPitch().startTick, 300);
    EXPECT_EQ(track.getLowestPitch().pitch, 60);
    EXPECT_EQ(track.getLowestPitch().startTick, 0);
    EXPECT_EQ(track.getAveragePitch().pitch, 63);  // 318 / 5, truncated

    // A track with no notes reports 255 for all three summaries rather than a real pitch.
    MIDITrack empty;
    empty.calculatePitches();
    EXPECT_EQ(empty.getHighestPitch().pitch, 255);
    EXPECT_EQ(empty.getLowestPitch().pitch, 255);
    EXPECT_EQ(empty.getAveragePitch().pitch, 255);
}

// Exactly kMaxNotes notes fit. The next addNote returns false and is counted as left out.
TEST(MIDITrack, HoldsAtMost8192NotesAndCopiesThem) {
    MIDITrack track;
    for (unsigned i = 0; i < MIDITrack::kMaxNotes; ++i) ASSERT_TRUE(track.addNote(noteOf(40 + i % 40, i)));
    EXPECT_EQ(track.getNumNotesLeftOut(), 0);
    EXPECT_FALSE(track.addNote(noteOf(60, 9000)));
    EXPECT_EQ(track.getNumNotes(), 8192);
    EXPECT_EQ(track.getNumNotesLeftOut(), 1);
    // The copy holds its own notes: setting the original's note 0 to 100 leaves the copy at 40,
    // and the left-out count comes along too.
    MIDITrack copy(track);
    EXPECT_EQ(copy.getNumNotesLeftOut(), 1);
    track.getNotes()[0].pitch = 100;
    EXPECT_EQ(copy.getNotes()[0].pitch, 40);
    EXPECT_EQ(copy.getNotes()[8191].startTick, 8191);
    // reset empties the notes and the left-out count, so adding succeeds again.
    track.reset();
    EXPECT_EQ(track.getNumNotes(), 0);
    EXPECT_EQ(track.getNumNotesLeftOut(), 0);
    EXPECT_TRUE(track.addNote(noteOf(60, 0)));
}

// MIDI stores numbers big-endian. The bytes 0 0 0 6 read as 6 on this little-endian host, and FF
// FE as the signed 16-bit value -2.
TEST(MidiBytes, ByteOrderAndEventClassification) {
    EXPECT_TRUE(isLittleEndian());
    const unsigned char six[4] = {0, 0, 0, 6};
    std::int32_t raw32 = 0;
    std::memcpy(&raw32, six, 4);
    EXPECT_EQ(MIDItoHost(static_cast<long>(raw32)), 6);
    EXPECT_EQ(HosttoMIDI(MIDItoHost(static_cast<long>(raw32))), raw32);
    const unsigned char minusTwo[2] = {0xFF, 0xFE};
    short raw16 = 0;
    std::memcpy(&raw16, minusTwo, 2);
    EXPECT_EQ(MIDItoHost(raw16), -2);
    EXPECT_EQ(toBigEndian(static_cast<long>(6)), 6);

    EXPECT_TRUE(isStatusByte(static_cast<char>(0x90)));
    EXPECT_FALSE(isStatusByte(0x7F));
    // Each row gives what eventType, channelEvent and metaEvent return for one byte. For example,
    // 0x90 and 0xE0 come back from channelEvent but 0x91 does not, and 0xFF gives event type 255.
    struct Case { int byte; int event; int channel; int meta; };
    const Case cases[] = {
        {0xF7, 1, 0xDD, 0xDD},   {0xF0, 1, 0xDD, 0xDD},   {0xFF, 255, 0xDD, 0xDD}, {0x90, 0, 0x90, 0xDD},
        {0x91, 0, 0xDD, 0xDD},   {0x00, 0, 0x00, 0x00},   {0x09, 0, 0xDD, 0x09},   {0x0A, 0, 0xDD, 0xDD},
        {0x21, 0, 0xDD, 0x21},   {0x2F, 0, 0xDD, 0x2F},   {0x51, 0, 0xDD, 0x51},   {0x7F, 0, 0xDD, 0x7F},
        {0xE0, 0, 0xE0, 0xDD},   {0xF1, 0, 0xDD, 0xDD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        const char b = static_cast<char>(c.byte);
        EXPECT_EQ(eventType(b), c.event);
        EXPECT_EQ(channelEvent(b), c.channel);
        EXPECT_EQ(metaEvent(b), c.meta);
    }
}

// Before any read, both maps already hold an entry at index 0 (120 bpm, 4/4) even though their
// counts are 0. parse without open fails.
TEST(MIDIFile, NothingReadYet) {
    MIDIFile midi;
    EXPECT_EQ(midi.getFilename(), "");
    EXPECT_FALSE(midi.isMIDI());
    EXPECT_FALSE(midi.isValid());
    EXPECT_FALSE(midi.hasUnknownEvents());
    EXPECT_EQ(midi.getNumTempoChanges(), 0);
    EXPECT_EQ(midi.getTempoMap()[0].bpm, 120.0f);
    EXPECT_EQ(midi.getNumTimeSigChanges(), 0);
    EXPECT_EQ(midi.getTimeSigMap()[0].numerator, 4);
    EXPECT_EQ(midi.getTimeSigMap()[0].denominator, 4);
    EXPECT_EQ(midi.getTotalTicks(), 0);
    EXPECT_EQ(midi.getTrack(0).getNumNotes(), 0);  // no track: an empty one, never a crash
    EXPECT_FALSE(midi.parse());
}
