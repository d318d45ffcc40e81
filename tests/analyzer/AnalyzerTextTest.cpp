// The analyzer's texts: the small formats as tables, the page records from built files,
// the runs and the viewer rows, also of the largest file the reader takes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyzer/format/AnalyzerLabels.h"
#include "analyzer/format/AnalyzerRuns.h"
#include "analyzer/format/TextRows.h"
#include "music/MIDIFile.h"
#include "tests/analyzer/AnalyzerFiles.h"
#include "tests/music/MidiTestSupport.h"

using namespace quarvel::analyzer;
using namespace quarvel::test;

namespace {

// Copies each row into a UTF-8 std::string, so a TextRows compares as a plain vector of strings.
std::vector<std::string> rowsOf(const TextRows& rows) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < rows.count(); ++i) out.push_back(std::string(rows.row(i).utf8_str()));
    return out;
}

// Only the pitch is set; every other field keeps MIDINote's defaults.
MIDINote noteOf(int pitch) {
    MIDINote note;
    note.pitch = static_cast<std::uint8_t>(pitch);
    return note;
}

} // namespace

// File sizes are whole 1024-byte units rounded down: 5000 / 1024 gives 4 KB, and 1023 gives 0 KB.
// A whole tempo prints without decimals, any other with six. A pitch name takes its octave as
// pitch / 12 - 1 and its note from pitch % 12: 70 gives 5 - 1 = 4 and 10, so A#4; 255 gives 21 - 1
// = 20 and 3, so D#20.
TEST(AnalyzerText, SmallFormats) {
    struct Case {
        wxString got;
        const char* expected;
    };
    // changesText counts the changes after the first entry, so 3 gives 2 and 128 gives 127, while
    // both 0 and 1 give 0. Formats 0 to 2 have names; any other value, negative ones included,
    // reads as a corrupt header.
    const Case cases[] = {
        {fileSizeText(1023), "0 KB (1023 Bytes)"},
        {fileSizeText(2048), "2 KB (2048 Bytes)"},
        {fileSizeText(5000), "4 KB (5000 Bytes)"},
        {fileSizeText(0), "0 KB (0 Bytes)"},
        {fileNameOnly("/home/user/songs/tune.mid"), "tune.mid"},
        {fileNameOnly("tune.mid"), "tune.mid"},
        {titleText(""), "<untitled>"},
        {titleText("Sea Shanty"), "Sea Shanty"},
        {authorText(), "<unknown>"},
        {copyrightText(""), "none"},
        {copyrightText("(c) 1999"), "(c) 1999"},
        {tempoText(120.0f), "120"},
        {tempoText(85.0f), "85"},
        {tempoText(120.5f), "120.500000"},
        {tempoText(0.0f), "0"},
        {timeSignatureText({4, 4, 0}), "4/4"},
        {timeSignatureText({6, 8, 0}), "6/8"},
        {lyricsText(""), "Empty"},
        {lyricsText("la\r\nla"), "la\r\nla"},
        {pitchText(60), "C4 (MIDI note 60)"},
        {pitchText(70), "A#4 (MIDI note 70)"},
        {pitchText(62), "D4 (MIDI note 62)"},
        {pitchText(0), "C-1 (MIDI note 0)"},
        {pitchText(127), "G9 (MIDI note 127)"},
        {pitchText(255), "D#20 (MIDI note 255)"},
        {formatText(0), "0 - Single track MIDI file"},
        {formatText(1), "1 - Multitrack, synchronous MIDI file"},
        {formatText(2), "2 - Multitrack, asynchronous MIDI file"},
        {formatText(7), "Error - corrupt MIDI header"},
        {formatText(-1), "Error - corrupt MIDI header"},
        {changesText(0), "0"},
        {changesText(1), "0"},
        {changesText(3), "2"},
        {changesText(128), "127"},
        {unknownEventsText(true), "contains unknown MIDI events!"},
        {unknownEventsText(false), "none"},
        {numberText(-6360), "-6360"},
    };
    // The expected text is decoded from UTF-8 so that both sides compare as wxString.
    for (const Case& c : cases) EXPECT_EQ(c.got, wxString::FromUTF8(c.expected));
}

// The built file is under 1024 bytes, so its size label reads 0 KB.
TEST(AnalyzerText, PagesOfAThreeTrackFile) {
    MIDIFile midi;
    const Bytes bytes = threeTrackFile();
    // The third argument becomes the file's name, and the filename label shows it unchanged.
    ASSERT_TRUE(parseBytes(midi, bytes, "folder-less name.mid"));
    // Pitches are calculated here, before trackLabels reads the lowest, highest and average pitch
    // of each track.
    midi.calculatePitches();

    const GeneralLabels general = generalLabels(midi);
    EXPECT_EQ(general.filename, "folder-less name.mid");
    EXPECT_EQ(general.filesize, wxString::Format("0 KB (%d Bytes)", static_cast<int>(bytes.size())));
    EXPECT_EQ(general.title, "Sea Shanty");
    EXPECT_EQ(general.author, "<unknown>");
    EXPECT_EQ(general.copyright, "(c) Quarvel");
    // A tempo of 700000 us a quarter is 60000000 / 700000 = 85.7 beats a minute, and the label
    // shows only the whole part, 85.
    EXPECT_EQ(general.tempo, "85");
    EXPECT_EQ(general.timeSignature, "6/8");
    EXPECT_EQ(general.lyrics, "Row\r\nyour boat\r\ngently");

    const MetaLabels meta = metaLabels(midi);
    EXPECT_EQ(meta.format, "1 - Multitrack, synchronous MIDI file");
    EXPECT_EQ(meta.timeDivision, "480");
    // The single tempo and the single meter are first settings, not changes, hence 0. The key
    // signature, the channel prefix and the two markers are counted one per event.
    EXPECT_EQ(meta.tempoChanges, "0");
    EXPECT_EQ(meta.timeSignatureChanges, "0");
    EXPECT_EQ(meta.keySignatureChanges, "1");
    EXPECT_EQ(meta.channelChanges, "1");
    EXPECT_EQ(meta.portChanges, "0");
    EXPECT_EQ(meta.markers, "2");
    EXPECT_EQ(meta.cuePoints, "0");

    const MiscLabels misc = miscLabels(midi);
    // The longest track sets the length. The second track ends at 3 x 240 + 3120 = 3840, the first
    // at 480 + 480 + 960 = 1920.
    EXPECT_EQ(misc.duration, "3840");
    EXPECT_EQ(misc.unknownEvents, "none");

    const TrackLabels first = trackLabels(midi.getTrack(0));
    EXPECT_EQ(first.numNotes, "2");
    EXPECT_EQ(first.lowestPitch, "C4 (MIDI note 60)");
    EXPECT_EQ(first.highestPitch, "E4 (MIDI note 64)");
    EXPECT_EQ(first.averagePitch, "D4 (MIDI note 62)");
    EXPECT_EQ(first.programChanges, "0");
    const TrackLabels second = trackLabels(midi.getTrack(1));
    EXPECT_EQ(second.numNotes, "3");
    EXPECT_EQ(second.lowestPitch, "G3 (MIDI note 55)");
    EXPECT_EQ(second.highestPitch, "C5 (MIDI note 72)");
    // The average is rounded down: 184 / 3 = 61.33 gives 61.
    EXPECT_EQ(second.averagePitch, "C#4 (MIDI note 61)");  // (72 + 55 + 57) / 3
    EXPECT_EQ(second.programChanges, "1");
    EXPECT_EQ(second.aftertouches, "0");
    EXPECT_EQ(second.controllerEvents, "2");
    EXPECT_EQ(second.pressureChanges, "0");
    EXPECT_EQ(second.pitchChanges, "1");
    const TrackLabels drums = trackLabels(midi.getTrack(2));
    // A track without notes reports pitch 255 for all three statistics, named D#20 by the pitch
    // rule.
    EXPECT_EQ(drums.numNotes, "0");
    EXPECT_EQ(drums.lowestPitch, "D#20 (MIDI note 255)");
    EXPECT_EQ(drums.highestPitch, "D#20 (MIDI note 255)");
    EXPECT_EQ(drums.averagePitch, "D#20 (MIDI note 255)");
}

TEST(AnalyzerText, CountsAndNotesAsTheTracksHoldThem) {
    // Meters and tempos from two tracks, out of tick order, repeated and two at one tick;
    // repeated notes that overlap. The maps are made in tick order, but the analyzer counts
    // the events and lists the notes as the file holds them.
    TrackBuilder conductor, notes;
    // Five meter events in all (two here, three in the notes track) give 4 changes. The two tempo
    // events, both at tick 0, give 1.
    conductor.tempo(0, 500000).timeSignature(0, 4, 2).timeSignature(3840, 3, 2).end();
    // The 2/4 and the 5/8 share tick 1920, so the map keeps a single meter there: the 5/8, the
    // later of the two in the file.
    notes.tempo(0, 600000).timeSignature(0, 4, 2).timeSignature(1920, 2, 2).timeSignature(0, 5, 3);
    // Note-ons fall at 0 (D4), 480 (C4) and 960 (D4), and the first D4 still sounds when the
    // second starts. The run lists all three in that order.
    notes.noteOn(0, 62).noteOn(480, 60).noteOn(480, 62).noteOff(1, 62).noteOff(0, 60).noteOff(480, 62);
    notes.noteOff(0, 64);  // a pitch never played
    notes.end();
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, smf(1, 480, {conductor, notes})));
    ASSERT_EQ(midi.getNumTimeSigChanges(), 3);  // 4/4 at 0, 5/8 at 1920, 3/4 at 3840
    ASSERT_EQ(midi.getNumTempoChanges(), 1);
    const MetaLabels meta = metaLabels(midi);
    EXPECT_EQ(meta.tempoChanges, "1");
    EXPECT_EQ(meta.timeSignatureChanges, "4");
    const GeneralLabels general = generalLabels(midi);
    // 600000 us a quarter gives 60000000 / 600000 = 100.
    EXPECT_EQ(general.tempo, "100");  // read last at tick 0
    EXPECT_EQ(general.timeSignature, "4/4");
    const MIDITrack track = midi.getTrack(1);
    EXPECT_EQ(notesRun(track.getNotes(), track.getNumNotes()), "D4 C4 D4 ");
    EXPECT_EQ(trackLabels(track).numNotes, "3");
    // The file parses and its labels fill, even though it is marked invalid.
    EXPECT_FALSE(midi.isValid());

    // More changes than a map holds: counted as before, up to the map's size.
    TrackBuilder busy;
    // Meters alternate between 2/4 and 3/4, 480 ticks apart, so each of the 140 events is a
    // distinct change at its own tick. The label still stops at 127, not 139.
    for (int i = 0; i < 140; ++i) busy.timeSignature(i ? 480 : 0, 2 + i % 2, 2);
    busy.end();
    ASSERT_TRUE(parseBytes(midi, smf(0, 480, {busy})));
    EXPECT_EQ(metaLabels(midi).timeSignatureChanges, "127");
    EXPECT_TRUE(midi.isValid());
}

TEST(AnalyzerText, HeaderAndEventEdgeCases) {
    // No tempo, no time signature, no title, no copyright, no lyrics; three tempo events,
    // an unknown meta type and a time-code division in the header.
    TrackBuilder plain;
    plain.noteOn(0, 60).noteOff(10, 60).end();
    MIDIFile bare;
    // With no tempo or meter event the defaults show: 120 beats a minute and 4/4.
    ASSERT_TRUE(parseBytes(bare, smf(0, 96, {plain})));
    const GeneralLabels general = generalLabels(bare);
    EXPECT_EQ(general.title, "<untitled>");
    EXPECT_EQ(general.copyright, "none");
    EXPECT_EQ(general.tempo, "120");
    EXPECT_EQ(general.timeSignature, "4/4");
    EXPECT_EQ(general.lyrics, "Empty");
    EXPECT_EQ(metaLabels(bare).format, "0 - Single track MIDI file");
    EXPECT_EQ(metaLabels(bare).tempoChanges, "0");

    TrackBuilder busy;
    // Three tempo events give 2 changes. The general tempo stays 120, which is the 500000 us tempo
    // at tick 0.
    busy.tempo(0, 500000).tempo(10, 600000).tempo(10, 400000).meta(0, 0x0A, {'A', 'B', 'C'}).end(5);
    Bytes bytes = smf(0, 0, {busy});
    // Bytes 12 and 13 hold the header's division, high byte first. Read as a signed 16-bit value,
    // 0xE728 is 59176 - 65536 = -6360, and the meta page prints that as is.
    bytes[12] = 0xE7;
    bytes[13] = 0x28;
    MIDIFile timeCode;
    ASSERT_TRUE(parseBytes(timeCode, bytes));
    EXPECT_EQ(generalLabels(timeCode).tempo, "120");
    EXPECT_EQ(metaLabels(timeCode).tempoChanges, "2");
    EXPECT_EQ(metaLabels(timeCode).timeDivision, "-6360");
    EXPECT_EQ(miscLabels(timeCode).unknownEvents, "contains unknown MIDI events!");

    // Format 2: the header is shown, no track is made, so the length is 0.
    Bytes formatTwo = smf(1, 96, {plain});
    // Byte 9 is the low byte of the header's format field.
    formatTwo[9] = 2;
    MIDIFile two;
    // parseBytes fails, yet the header it has read still names the format.
    EXPECT_FALSE(parseBytes(two, formatTwo));
    EXPECT_EQ(metaLabels(two).format, "2 - Multitrack, asynchronous MIDI file");
    EXPECT_EQ(miscLabels(two).duration, "0");
    formatTwo[9] = 7;
    MIDIFile seven;
    EXPECT_FALSE(parseBytes(seven, formatTwo));
    EXPECT_EQ(metaLabels(seven).format, "Error - corrupt MIDI header");
}

// 11 names B-1, since 11 / 12 - 1 = -1 and 11 % 12 = 11. An empty or null note array gives an
// empty run, whatever count is passed.
TEST(AnalyzerText, NotesRun) {
    const std::vector<MIDINote> chord{noteOf(60), noteOf(64), noteOf(67)};
    EXPECT_EQ(notesRun(chord.data(), 3), "C4 E4 G4 ");
    const std::vector<MIDINote> ends{noteOf(0), noteOf(11), noteOf(127), noteOf(255)};
    EXPECT_EQ(notesRun(ends.data(), 4), "C-1 B-1 G9 D#20 ");
    EXPECT_EQ(notesRun(chord.data(), 0), "");
    EXPECT_EQ(notesRun(nullptr, 5), "");
}

// Each byte becomes two lowercase hex digits followed by a blank.
TEST(AnalyzerText, HexRun) {
    EXPECT_EQ(hexRun(utf8Bytes("AB")), "41 42 ");
    EXPECT_EQ(hexRun(utf8Bytes(wxString::FromUTF8("\xC3\xA9"))), "c3 a9 ");
    EXPECT_EQ(hexRun(std::string("\x00\xff\x10", 3)), "00 ff 10 ");
    EXPECT_EQ(hexRun(""), "");
    std::string many;
    for (int i = 0; i < 300; ++i) many += static_cast<char>(i & 0xFF);
    const std::string run = hexRun(many);
    ASSERT_EQ(run.size(), 900u);
    EXPECT_EQ(run.substr(0, 9), "00 01 02 ");
    // Byte 299 holds 299 & 0xFF = 43, which is 2b.
    EXPECT_EQ(run.substr(897), "2b ");  // byte 299
    // The run starts at byte 298, and a length of 10 stops at the string's end, leaving two bytes.
    EXPECT_EQ(hexRun(many, 298, 10), "2a 2b ");
}

TEST(AnalyzerText, WrappedRowsBreakAtLineEndsAndBlanks) {
    EXPECT_EQ(rowsOf(WrappedTextRows(wxString("Row\r\nyour boat\r\ngently"), 80)),
              (std::vector<std::string>{"Row", "your boat", "gently"}));
    // CR, LF and CR LF each end a row. Two breaks in a row leave an empty row, and a final break
    // adds none.
    EXPECT_EQ(rowsOf(WrappedTextRows(wxString("a\nb\rc\r\n\r\nd\r\n"), 80)),
              (std::vector<std::string>{"a", "b", "c", "", "d"}));
    // At width 6 and at width 7 alike the row breaks after a blank, so a note name is never split.
    // Text with no blank, such as abcdefgh, is cut at the width.
    EXPECT_EQ(rowsOf(WrappedTextRows(wxString("C4 E4 G4 C5 "), 6)), (std::vector<std::string>{"C4 E4 ", "G4 C5 "}));
    EXPECT_EQ(rowsOf(WrappedTextRows(wxString("C4 E4 G4 C5 "), 7)), (std::vector<std::string>{"C4 E4 ", "G4 C5 "}));
    EXPECT_EQ(rowsOf(WrappedTextRows(wxString("abcdefgh"), 3)), (std::vector<std::string>{"abc", "def", "gh"}));
    // A full row followed by its line break leaves no empty row behind.
    EXPECT_EQ(rowsOf(WrappedTextRows(wxString("abc\ndef"), 3)), (std::vector<std::string>{"abc", "def"}));
    // Characters, not bytes, fill a row.
    EXPECT_EQ(rowsOf(WrappedTextRows(wxString::FromUTF8("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"), 2)),
              (std::vector<std::string>{"\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9"}));
    // Empty text has no rows at all, not a single empty row.
    EXPECT_EQ(WrappedTextRows(wxString(), 10).count(), 0u);
}

TEST(AnalyzerText, HexRowsCutTheRunAtAFixedWidth) {
    // Each row holds two bytes of three characters each; the last row holds the one byte left
    // over.
    const HexRows rows(utf8Bytes("ABCDE"), 2);
    EXPECT_EQ(rowsOf(rows), (std::vector<std::string>{"41 42 ", "43 44 ", "45 "}));
    EXPECT_EQ(HexRows(std::string(), 8).count(), 0u);
}

TEST(AnalyzerText, FormatsTheLargestFile) {
    int tracks = 0;
    // The builder reports how many tracks fit into the 64 MiB it fills.
    const Bytes bytes = largestFileWithFullTracks(&tracks);
    ASSERT_EQ(bytes.size(), 64u * 1024 * 1024);
    MIDIFile midi;
    ASSERT_TRUE(parseBytes(midi, bytes, "largest.mid"));
    ASSERT_EQ(midi.getNumTracks(), tracks);

    // What opening the analyzer formats (every page, the track list, the first track's
    // statistics), then the notes run of every track, as if each were viewed once. How
    // long it takes is a figure of bench/analyzer_bench.
    const GeneralLabels general = generalLabels(midi);
    const MetaLabels meta = metaLabels(midi);
    const MiscLabels misc = miscLabels(midi);
    std::vector<wxString> names;
    for (int t = 0; t < midi.getNumTracks(); ++t) names.push_back(midi.getTrack(static_cast<unsigned>(t)).getTrackName());
    midi.calculatePitches();
    const TrackLabels first = trackLabels(midi.getTrack(0));
    std::size_t runBytes = 0;
    for (int t = 0; t < midi.getNumTracks(); ++t) {
        const MIDITrack track = midi.getTrack(static_cast<unsigned>(t));
        runBytes += WrappedTextRows(notesRun(track.getNotes(), track.getNumNotes()), 48).count();
    }

    // 67108864 bytes / 1024 = 65536 KB.
    EXPECT_EQ(general.filesize, "65536 KB (67108864 Bytes)");
    EXPECT_EQ(meta.format, "1 - Multitrack, synchronous MIDI file");
    // Each note lasts 10 ticks and the notes follow one another, so a full track ends at 8192 x 10
    // = 81920.
    EXPECT_EQ(misc.duration, wxString::Format("%i", 8192 * 10));
    EXPECT_EQ(names.back(), wxString::Format("Track %d", tracks - 1));
    EXPECT_EQ(first.numNotes, "8192");
    // Every track's run is wrapped at 48 characters; the total row count only has to be above
    // zero.
    EXPECT_GT(runBytes, 0u);
}

TEST(AnalyzerText, RowsOfMegabytesOfData) {
    // Proprietary data as large as a file the reader takes can hold: its UTF-8 bytes, the
    // text rows and the hexadecimal rows the viewer shows.
    const wxString data(wxUniChar(0xE9), 24u << 20);  // two bytes each: 48 MiB
    std::string bytes = utf8Bytes(data);
    // The text rows are built before bytes is moved into the hex rows, so they see the whole
    // string.
    const WrappedTextRows text(bytes, 40);
    const HexRows hex(std::move(bytes), 16);
    // 24 Mi characters at 40 a row: 25165824 / 40 = 629145.6, which means 629145 full rows and one
    // partial row.
    EXPECT_EQ(text.count(), (24u << 20) / 40 + 1);
    // 48 Mi bytes at 16 a row divide exactly, and the last row holds eight c3 a9 pairs.
    EXPECT_EQ(hex.count(), (48u << 20) / 16);
    EXPECT_EQ(hex.row(hex.count() - 1), wxString("c3 a9 c3 a9 c3 a9 c3 a9 c3 a9 c3 a9 c3 a9 c3 a9 "));
}
