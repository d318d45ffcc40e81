/*
 * Reads hand-built Standard MIDI Files through MIDIFile and checks what it keeps: tempo and meter
 * maps, chord groups, note spans, names and texts with their encodings, meta and channel event
 * counts, formats, skipped chunks, and a read that fails partway. Each file is built with
 * TrackBuilder and smf or smfHeader, then read by parseBytes. groupsOf and spansOf turn a track's
 * notes into lists so each result is compared whole.
 */
#include <gtest/gtest.h>

#include "tests/music/MidiTestSupport.h"

using namespace quarvel::test;

namespace {

// Lists each note's chordGroup in stored note order.
std::vector<int> groupsOf(const MIDITrack& track) {
    std::vector<int> groups;
    for (int i = 0; i < track.getNumNotes(); ++i) groups.push_back(track.getNotes()[i].chordGroup);
    return groups;
}

// Lists each note's start and end tick in stored note order.
std::vector<std::pair<long, long>> spansOf(const MIDITrack& track) {
    std::vector<std::pair<long, long>> spans;
    for (int i = 0; i < track.getNumNotes(); ++i)
        spans.emplace_back(track.getNotes()[i].startTick, track.getNotes()[i].endTick);
    return spans;
}

} // namespace

// At 480 ticks a quarter, 500000 microseconds a quarter is 120 bpm and 700000 is 85.71. A meter
// exponent of 3 means eighths, so 3/8. The changes after the 480-tick note land at tick 480, and
// the later ones at 480 + 960 = 1440. The file lasts 1440 + 10 = 1450 ticks.
TEST(MidiReader, TempoAndTimeSignatureMaps) {
    TrackBuilder track;
    track.tempo(0, 500000).timeSignature(0, 3, 3).noteOn(0, 60).noteOff(480, 60);
    track.tempo(0, 700000).timeSignature(0, 6, 3);
    track.tempo(960, 0);          // cannot be played: ignored
    track.timeSignature(0, 5, 7);  // no such note value: common time
    track.end(10);
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(0, 480, {track})));
    EXPECT_EQ(midi.getFormat(), 0);
    EXPECT_EQ(midi.getTimeDivision(), 480);
    ASSERT_EQ(midi.getNumTempoChanges(), 2);
    EXPECT_EQ(midi.getTempoMap()[0].bpm, 120.0f);
    EXPECT_EQ(midi.getTempoMap()[0].tick, 0);
    EXPECT_EQ(midi.getTempoMap()[1].bpm, 85.0f);  // 85.71 truncated before it becomes a float
    EXPECT_EQ(midi.getTempoMap()[1].tick, 480);
    ASSERT_EQ(midi.getNumTimeSigChanges(), 3);
    const TimeSignature* sig = midi.getTimeSigMap();
    EXPECT_EQ(sig[0].numerator, 3);
    EXPECT_EQ(sig[0].denominator, 8);
    EXPECT_EQ(sig[1].numerator, 6);
    EXPECT_EQ(sig[1].tick, 480);
    EXPECT_EQ(sig[2].numerator, 4);
    EXPECT_EQ(sig[2].denominator, 4);
    EXPECT_EQ(sig[2].tick, 1440);
    EXPECT_EQ(midi.getTotalTicks(), 1450);
}

// When a file has no tempo or meter events, the counts are 0 while index 0 still holds the
// defaults.
TEST(MidiReader, MapsWithoutEventsKeepTheirDefaultsAndStopAt128) {
    TrackBuilder plain;
    plain.noteOn(0, 60).noteOff(10, 60).end();
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {plain})));
    EXPECT_EQ(midi.getNumTempoChanges(), 0);
    EXPECT_EQ(midi.getTempoMap()[0].bpm, 120.0f);
    EXPECT_EQ(midi.getNumTimeSigChanges(), 0);
    EXPECT_EQ(midi.getTimeSigMap()[0].denominator, 4);

    TrackBuilder busy;
    // Each tempo waits one tick, so the tempos fall at ticks 1 to 130. Only the first 128 are
    // kept, so entry 127 is at tick 128. 600000 microseconds a quarter is 100 bpm.
    for (int i = 0; i < 130; ++i) busy.tempo(1, 600000).timeSignature(0, 2, 2);
    busy.end();
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {busy})));
    EXPECT_EQ(midi.getNumTempoChanges(), 128);
    EXPECT_EQ(midi.getTempoMap()[127].tick, 128);
    EXPECT_EQ(midi.getTempoMap()[127].bpm, 100.0f);
    EXPECT_EQ(midi.getNumTimeSigChanges(), 128);
}

// Notes started at one tick, with only events that move no time between them, share one group
// value. The value alternates 1, 0, 1 from one group to the next, so neighbouring chords differ. A
// change of tick starts a new group. A note-off between two notes at one tick does not.
TEST(MidiReader, ChordGroups) {
    struct Case { const char* name; TrackBuilder track; std::vector<int> groups; };
    std::vector<Case> cases;
    {
        TrackBuilder t;  // three note-ons under running status, then a later one
        t.noteOn(0, 60).raw(0, {64, 100}).raw(0, {67, 100}).raw(480, {72, 100}).end();
        cases.push_back({"running status", t, {1, 1, 1, 0}});
    }
    {
        TrackBuilder t;  // the same with a status byte on every note-on, channels mixed
        t.noteOn(0, 60).noteOn(0, 64, 100, 3).noteOn(0, 67).noteOn(480, 72).end();
        cases.push_back({"own status bytes", t, {1, 1, 1, 0}});
    }
    {
        TrackBuilder t;  // a controller between the second and the third note-on, same tick
        t.noteOn(0, 60).noteOn(0, 64).raw(0, {0xB0, 7, 100}).noteOn(0, 67).end();
        cases.push_back({"controller between", t, {1, 1, 1}});
    }
    {
        TrackBuilder t;  // a legato line: each note-off is a velocity-0 note-on at the next note's tick
        t.noteOn(0, 60).raw(480, {60, 0}).raw(0, {62, 90}).raw(480, {62, 0}).raw(0, {64, 90}).end();
        cases.push_back({"velocity-0 note-offs", t, {1, 0, 1}});
    }
    {
        TrackBuilder t;  // a real note-off before the next note-on
        t.noteOn(0, 60).noteOff(480, 60).noteOn(0, 62).end();
        cases.push_back({"note-off splits", t, {1, 0}});
    }
    {
        TrackBuilder t;  // a chord at 480 whose notes a velocity-0 note-off separates
        t.noteOn(0, 60).noteOn(480, 62, 90).raw(0, {60, 0}).raw(0, {65, 90}).end();
        cases.push_back({"note-off inside a chord", t, {1, 0, 0}});
    }
    {
        TrackBuilder t;  // the same with a 0x80 note-off and a pitch wheel inside the chord
        t.noteOn(0, 60).noteOn(480, 62).noteOff(0, 60).raw(0, {0xE0, 0, 64}).noteOn(0, 65).end();
        cases.push_back({"note-off status inside a chord", t, {1, 0, 0}});
    }
    {
        TrackBuilder t;  // meta events between
        t.noteOn(0, 60).text(0, 0x01, "x").noteOn(0, 64).end();
        cases.push_back({"meta between", t, {1, 1}});
    }
    {
        TrackBuilder t;  // a system-exclusive event moves no tick
        t.noteOn(5, 60).sysex(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7}).noteOn(0, 64).end();
        cases.push_back({"sysex between", t, {1, 1}});
    }
    {
        TrackBuilder t;  // a delay of one tick starts a new group
        t.noteOn(0, 60).noteOn(1, 64).noteOn(0, 67).end();
        cases.push_back({"one tick apart", t, {1, 0, 0}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MIDIFile midi;
        ASSERT_TRUE(parseBytes(midi, smf(0, 480, {c.track})));
        EXPECT_EQ(groupsOf(midi.getTrack(0)), c.groups);
    }

    // The sysex between the notes adds no time, so the second note also starts at tick 5.
    TrackBuilder sysex;
    sysex.noteOn(5, 60).sysex(0, {0x7E, 0x7F, 0x09, 0x01, 0xF7}).noteOn(0, 64).end();
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(0, 480, {sysex})));
    EXPECT_EQ(midi.getTrack(0).getNotes()[1].startTick, 5);
}

// The first track ends on group 1, so the second track's opening chord takes 0: the alternation
// runs on across tracks instead of restarting.
TEST(MidiReader, ChordGroupCarriesOverToTheNextTrack) {
    TrackBuilder first, second;
    first.noteOn(0, 60).noteOff(10, 60).end();
    second.noteOn(0, 40).noteOn(0, 47).noteOff(10, 40).noteOff(0, 47).end();
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(1, 96, {first, second})));
    EXPECT_EQ(groupsOf(midi.getTrack(0)), std::vector<int>({1}));
    EXPECT_EQ(groupsOf(midi.getTrack(1)), std::vector<int>({0, 0}));
}

// Two 60s sound at once, and each note-off closes the oldest one: (0, 20), then (10, 30). The
// second note-off for 64 at 45 finds nothing sounding. 67 is closed by the track end at 45 + 100 =
// 145, which is also the track length.
TEST(MidiReader, NoteOffClosesTheOldestSoundingNoteOfItsPitch) {
    TrackBuilder t;
    t.noteOn(0, 60, 80).noteOn(10, 60, 90).noteOff(10, 60).noteOff(10, 60);
    t.noteOn(0, 64).noteOff(10, 64).noteOff(5, 64);  // a repeated note-off changes nothing
    t.noteOn(0, 67).end(100);                         // still sounding at the end
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {t})));
    EXPECT_TRUE(midi.isValid());
    const MIDITrack track = midi.getTrack(0);
    EXPECT_EQ(spansOf(track), (std::vector<std::pair<long, long>>{{0, 20}, {10, 30}, {30, 40}, {45, 145}}));
    EXPECT_EQ(track.getNotes()[0].velocity, 80);
    EXPECT_EQ(track.getNotes()[1].velocity, 90);
    EXPECT_EQ(track.getLength(), 145);
}

// A note-off for 61, which never sounded, clears isValid but the read succeeds. The notes are 60
// from 0 to 10 and 62 from 15 to 20.
TEST(MidiReader, NoteOffForANeverPlayedKeyMarksTheFileButReadsOn) {
    TrackBuilder t;
    t.noteOn(0, 60).noteOff(10, 61).noteOff(0, 60).noteOn(5, 62).noteOff(5, 62).end();
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {t})));
    EXPECT_FALSE(midi.isValid());
    EXPECT_EQ(midi.getTrack(0).getNumNotes(), 2);
    EXPECT_EQ(midi.getTrack(0).getNotes()[1].endTick, 20);
}

// There are 1 + 8200 + 1 = 8202 note-ons for 8192 places, so 10 are left out. The loop ends at
// tick 16400. The note-off at 16403 closes the stored 50, and the one at 16407 matches nothing
// stored. The end at 16414 gives the length. Stored note 8191 is loop note 8190, which ends at 2 *
// 8191.
TEST(MidiReader, NotesPastTheTrackCapacityAreDropped) {
    TrackBuilder t;
    t.noteOn(0, 50);  // stays open while the track fills
    for (int i = 0; i < 8200; ++i) t.noteOn(1, 60 + i % 2).noteOff(1, 60 + i % 2);
    t.noteOn(0, 50).noteOff(3, 50);  // dropped; the note-off ends the first 50, which sounds longer
    t.noteOff(4, 50);                 // and this one the dropped note
    t.end(7);
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {t})));
    EXPECT_TRUE(midi.isValid());
    const MIDITrack track = midi.getTrack(0);
    ASSERT_EQ(track.getNumNotes(), 8192);
    EXPECT_EQ(track.getNumNotesLeftOut(), 8202 - 8192);
    EXPECT_EQ(track.getNotes()[0].endTick, 2 * 8200 + 3);
    EXPECT_EQ(track.getLength(), 2 * 8200 + 3 + 4 + 7);
    EXPECT_EQ(track.getNotes()[8191].endTick, 2 * 8191);
    expectNotesClosed(midi);
}

// In the first track, the first non-empty name, A, becomes the score title and the later B becomes
// the track name. Empty names are ignored, and a track without one keeps Untitled.
TEST(MidiReader, TrackNamesAndTitle) {
    TrackBuilder first, second;
    first.text(0, 0x03, "").text(0, 0x03, "A").text(0, 0x03, "B").end();
    second.text(0, 0x03, "Bass").text(0, 0x03, "").end();
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(1, 96, {first, second, TrackBuilder().end()})));
    EXPECT_EQ(midi.getScoreTitle(), "A");
    EXPECT_EQ(midi.getTrack(0).getTrackName(), "B");
    EXPECT_EQ(midi.getTrack(1).getTrackName(), "Bass");
    EXPECT_EQ(midi.getTrack(2).getTrackName(), "Untitled");
    EXPECT_EQ(midi.getTrack(7).getTrackName(), "Untitled");  // past the end: the last track
    EXPECT_EQ(midi.getTrack(1).getNumNotes(), 0);
}

// Once the lyrics text is not empty, a \r\n goes in front of every later lyric. So the first
// track's leading empty lyric adds nothing, but the second track's empty lyric leaves a blank
// line.
TEST(MidiReader, LyricsJoinEveryTrackInReadingOrder) {
    TrackBuilder first, second;
    first.text(0, 0x05, "").text(0, 0x05, "A").text(0, 0x05, "B").end();
    second.text(0, 0x05, "").text(0, 0x05, "C").end();
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(1, 96, {first, second})));
    EXPECT_EQ(midi.getLyrics(), "A\r\nB\r\n\r\nC");
}

TEST(MidiReader, TextsAndTheirEncodings) {
    TrackBuilder t;
    t.text(0, 0x02, "(c) first").text(0, 0x02, "(c) second");
    t.text(0, 0x01, "caf\xC3\xA9");        // UTF-8
    t.text(0, 0x7F, std::string("\x00\x00\x41", 3));  // text ends at its first zero byte
    t.text(0, 0x03, "Gr\xFC\xDF" "e");     // not UTF-8: Latin-1
    t.text(0, 0x05, std::string("la\0junk", 7));
    t.end();
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {t})));
    EXPECT_EQ(midi.getCopyright(), "(c) second");
    EXPECT_EQ(midi.getEmbeddedText(), wxString::FromUTF8("caf\xC3\xA9"));
    EXPECT_EQ(midi.getPropData(), "");
    EXPECT_EQ(midi.getScoreTitle(), wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e"));
    EXPECT_EQ(midi.getLyrics(), "la");
}

// Bytes the toolkit's decoder lets through although they are no UTF-8 (a code point past
// U+10FFFF, a surrogate, overlong forms) make the whole text Latin-1, in every text.
TEST(MidiReader, TextsThatAreNotWellFormedUtf8AreLatin1) {
    for (const std::string ending : {"\xF4\x90\x80\x80", "\xED\xA0\x80", "\xE0\x80\x80", "\xC0\x80", "\x80",
                                     "\xF0\x9F\x8E"}) {
        SCOPED_TRACE(testing::PrintToString(ending));
        // Builds the expected text with every byte read as one character: the whole text, not just
        // the ending.
        const auto latin1 = [&](const std::string& start) {
            const std::string bytes = start + ending;
            return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
        };
        TrackBuilder t;
        t.text(0, 0x03, "Song " + ending).text(0, 0x05, "la " + ending).text(0, 0x01, "note " + ending);
        t.text(0, 0x02, "(c) " + ending).text(0, 0x7F, "data " + ending).end();
        TrackBuilder lead;
        lead.text(0, 0x03, "Lead " + ending).end();
        MIDIFile midi;
        // The second track puts a track name, and not just the first track's texts, under the same
        // rule.
        ASSERT_TRUE(parseBytes(midi, smf(1, 96, {t, lead})));
        EXPECT_EQ(midi.getScoreTitle(), latin1("Song "));
        EXPECT_EQ(midi.getTrack(1).getTrackName(), latin1("Lead "));
        EXPECT_EQ(midi.getLyrics(), latin1("la "));
        EXPECT_EQ(midi.getEmbeddedText(), latin1("note "));
        EXPECT_EQ(midi.getCopyright(), latin1("(c) "));
        EXPECT_EQ(midi.getPropData(), latin1("data "));
    }
    // A valid character of four bytes stays what it is.
    TrackBuilder t;
    t.text(0, 0x03, "Riff \xF0\x9F\x8E\xB8").end();
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {t})));
    EXPECT_EQ(midi.getScoreTitle(), wxString::FromUTF8("Riff \xF0\x9F\x8E\xB8"));
}

// Port, channel prefix and key signature are counted only at their expected lengths. The 4-byte
// tempo is skipped without being stored. The end of track with a data byte does not end the track,
// so the note from 10 to 20 is still read. Meta types 0x54 and 0x00 do not count as unknown.
TEST(MidiReader, MetaEventsOfFixedSizeAndUnknownTypes) {
    TrackBuilder t;
    t.meta(0, 0x21, {0x00});                 // MIDI port
    t.meta(0, 0x20, {0x02});                 // channel prefix
    t.meta(0, 0x59, {0x01, 0x00});           // key signature
    t.text(0, 0x06, "verse").text(0, 0x07, "cue").text(0, 0x04, "Piano");
    t.meta(0, 0x54, {1, 2, 3, 4, 5}).meta(0, 0x00, {0, 1});
    t.meta(0, 0x51, {0x07, 0xA1, 0x20, 0x00});  // tempo with length 4: skipped whole
    t.meta(0, 0x59, {0x01});                 // key signature with length 1: not counted
    t.meta(0, 0x2F, {0x00});                 // end of track with length 1: the track goes on
    t.noteOn(10, 60).noteOff(10, 60);
    t.end();
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {t})));
    EXPECT_EQ(midi.getNumPortChanges(), 1);
    EXPECT_EQ(midi.getNumChannelChanges(), 1);
    EXPECT_EQ(midi.getNumKeySigChanges(), 1);
    EXPECT_EQ(midi.getNumMarkers(), 1);
    EXPECT_EQ(midi.getNumCuePoints(), 1);
    EXPECT_EQ(midi.getNumTempoChanges(), 0);
    EXPECT_FALSE(midi.hasUnknownEvents());
    EXPECT_EQ(midi.getTrack(0).getNumNotes(), 1);
    EXPECT_EQ(midi.getTrack(0).getLength(), 20);

    // The unknown meta type 0x0A is skipped by its length. It marks the file as having unknown
    // events, and the note after it is still read as pitch 60.
    TrackBuilder unknown;
    unknown.raw(0, {0xFF, 0x0A, 0x03, 0x41, 0x42, 0x43}).noteOn(0, 60).noteOff(10, 60).end();
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {unknown})));
    EXPECT_TRUE(midi.hasUnknownEvents());
    EXPECT_EQ(midi.getTrack(0).getNumNotes(), 1);
    EXPECT_EQ(midi.getTrack(0).getNotes()[0].pitch, 60);
}

// Under running status, each bare data group repeats the last channel event and is counted like
// one carrying its own status byte.
TEST(MidiReader, ChannelEventCountersWithAndWithoutStatusBytes) {
    TrackBuilder t;
    t.raw(0, {0xC0, 5}).raw(0, {6}).raw(0, {0xC3, 7});           // 3 program changes
    t.raw(0, {0xB0, 7, 100}).raw(0, {10, 64});                     // 2 controllers
    t.raw(0, {0xA0, 60, 10});                                      // 1 aftertouch
    t.raw(0, {0xD0, 40}).raw(0, {41});                             // 2 channel pressure
    t.raw(0, {0xE0, 0, 64}).raw(0, {1, 64}).raw(0, {2, 64});       // 3 pitch wheel
    t.raw(0, {0xF8});                                              // a real-time byte: nothing
    t.raw(0, {0x3C});        // a data byte with no running status in force: nothing
    t.end();
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {t})));
    const MIDITrack track = midi.getTrack(0);
    EXPECT_EQ(track.getNumProgramChanges(), 3);
    EXPECT_EQ(track.getNumControllerEvents(), 2);
    EXPECT_EQ(track.getNumAftertouches(), 1);
    EXPECT_EQ(track.getNumChannelPressureChanges(), 2);
    EXPECT_EQ(track.getNumPitchWheelChanges(), 3);
    EXPECT_EQ(track.getNumNotes(), 0);
}

// Format 0 must declare exactly one track, while format 1 may declare none. Formats 2 and 3 fail
// before any track is read.
TEST(MidiReader, FormatsAndTrackCounts) {
    TrackBuilder t;
    t.noteOn(0, 60).noteOff(100, 60).end();
    TrackBuilder longer;
    longer.noteOn(0, 40).noteOff(300, 40).end(20);
    struct Case { const char* name; Bytes bytes; bool parsed; int tracksRead; };
    Bytes format0TwoTracks = smfHeader(0, 2, 96);
    append(format0TwoTracks, t.chunk());
    append(format0TwoTracks, t.chunk());
    Bytes format2 = smfHeader(2, 1, 96);
    append(format2, t.chunk());
    Bytes format3 = smfHeader(3, 1, 96);
    append(format3, t.chunk());
    const Case cases[] = {
        {"format 0", smf(0, 96, {t}), true, 1},
        {"format 0 with two tracks", format0TwoTracks, false, 0},
        {"format 0 with no track", smfHeader(0, 0, 96), false, 0},
        {"format 1 with no track", smfHeader(1, 0, 96), true, 0},
        {"format 1", smf(1, 96, {t, longer, t}), true, 3},
        {"format 2", format2, false, 0},
        {"format 3", format3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MIDIFile midi;
        EXPECT_EQ(parseBytes(midi, c.bytes), c.parsed);
        EXPECT_TRUE(midi.isMIDI());
        EXPECT_EQ(midi.getNumTracksRead(), c.tracksRead);
        if (c.parsed) {
            EXPECT_EQ(midi.getNumTracks(), c.tracksRead);
        }
    }
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(1, 96, {t, longer, t})));
    // The file lasts as long as its longest track: 300 + 20 = 320. Asking for track 99 gives the
    // last track, whose first note is 60.
    EXPECT_EQ(midi.getTotalTicks(), 320);
    EXPECT_EQ(midi.getTrack(1).getLength(), 320);
    EXPECT_EQ(midi.getTrack(99).getNotes()[0].pitch, 60);
}

TEST(MidiReader, ForeignChunksAndLongerHeadersAreSkipped) {
    TrackBuilder t;
    t.noteOn(0, 60).noteOff(100, 60).end();
    // The header declares length 8, so its two extra bytes must be skipped before the chunks.
    Bytes bytes = smfHeader(1, 2, 96, 8);
    append(bytes, {0xAA, 0xBB});  // the header's extra bytes
    append(bytes, chunk("XFIH", {1, 2, 3, 4, 5}));
    append(bytes, t.chunk());
    append(bytes, chunk("junk", {}));
    Bytes padded = t.events();
    append(padded, {0x00, 0x00, 0x00});  // bytes after the end of track inside the chunk
    append(bytes, chunk("MTrk", padded));
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, bytes));
    EXPECT_EQ(midi.getTrack(0).getNumNotes(), 1);
    EXPECT_EQ(midi.getTrack(1).getNumNotes(), 1);
}

// Reading stops at the second track's five-byte delta. The first track keeps its name and note,
// the later slots stay empty, and the third chunk is never read, so its name stays Untitled.
TEST(MidiReader, ABadTrackEndsTheReadAndLaterTracksStayEmpty) {
    TrackBuilder good;
    good.text(0, 0x03, "Lead").noteOn(0, 60).noteOff(100, 60).end();
    Bytes bytes = smfHeader(1, 3, 96);
    append(bytes, good.chunk());
    append(bytes, chunk("MTrk", {0x00, 0x90, 60, 100, 0x81, 0x81, 0x81, 0x81, 0x01}));  // 5-byte delta
    append(bytes, good.chunk());
    MIDIFile midi;
    EXPECT_FALSE(parseBytes(midi, bytes));
    EXPECT_TRUE(midi.isMIDI());
    ASSERT_EQ(midi.getNumTracksRead(), 3);
    EXPECT_EQ(midi.getTrack(0).getTrackName(), "Lead");
    EXPECT_EQ(midi.getTrack(0).getNumNotes(), 1);
    EXPECT_EQ(midi.getTrack(1).getNumNotes(), 0);
    EXPECT_EQ(midi.getTrack(2).getNumNotes(), 0);
    EXPECT_EQ(midi.getTrack(2).getTrackName(), "Untitled");
}

// open succeeds for any readable file, even a RIFF one, and only parse tells whether it is MIDI. A
// missing path or a folder fails to open.
TEST(MidiReader, OpeningAndClosing) {
    MIDIFile midi;
    EXPECT_FALSE(midi.open("/nonexistent/song.mid"));
    EXPECT_FALSE(midi.isValid());
    EXPECT_FALSE(midi.parse());
    // The folder of the temporary file is taken by cutting at the last slash.
    const wxString dir = writeTempFile({}, "empty.mid").BeforeLast('/');
    EXPECT_FALSE(midi.open(dir));  // a folder is no file

    Bytes notMidi{'R', 'I', 'F', 'F', 0, 0, 0, 0};
    const wxString path = writeTempFile(notMidi, "riff.mid");
    ASSERT_TRUE(midi.open(path));
    EXPECT_TRUE(midi.isValid());
    EXPECT_EQ(midi.getFilename(), path);
    EXPECT_EQ(midi.getFilesize(), 8);
    EXPECT_FALSE(midi.parse());
    EXPECT_FALSE(midi.isMIDI());

    TrackBuilder t;
    t.text(0, 0x05, "la").noteOn(0, 60).noteOff(10, 60).end();
    ASSERT_TRUE(parseBytes(midi, smf(0, 96, {t})));  // a second open drops the first file
    EXPECT_EQ(midi.getLyrics(), "la");
    // close clears the file name, the texts, the tracks read, the size and the MIDI flag.
    midi.close();
    EXPECT_EQ(midi.getFilename(), "");
    EXPECT_EQ(midi.getLyrics(), "");
    EXPECT_EQ(midi.getNumTracksRead(), 0);
    EXPECT_EQ(midi.getFilesize(), 0);
    EXPECT_FALSE(midi.isMIDI());
}
