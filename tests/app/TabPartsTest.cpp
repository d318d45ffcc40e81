// Isolating and splitting placed notes, and turning columns back into notes for a new
// conversion of a tab's own columns.
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include "app/ConversionNotes.h"
#include "app/TabParts.h"
#include "music/Instrument.h"
#include "tabview/QvlFile.h"
#include "tabview/TablatureDocument.h"
#include "tests/support/CapturingMessageSink.h"
#include "tests/support/TestPaths.h"

using namespace quarvel;
using quarvel::test::capturedMessages;

namespace {

// Columns given as lists of frets on successive strings; each note starts at its column's
// tick 100 x column + 40 and lasts 50 ticks.
void fill(TablatureDocument& doc, const std::vector<std::vector<int>>& columns) {
    // Each inner list becomes one column, with note n on string n; only columns with more than one
    // note are opened as chords, while endChord follows every column.
    for (size_t c = 0; c < columns.size(); ++c) {
        // Column c starts at 100c + 40, so column 1 covers ticks 140 to 190, the times later tests
        // expect.
        const long tick = 100 * static_cast<long>(c) + 40;
        if (columns[c].size() > 1) doc.beginChord();
        for (size_t n = 0; n < columns[c].size(); ++n)
            doc.addNote(static_cast<int>(n), columns[c][n], 0.25f, false, 90, tick, tick + 50, false);
        doc.endChord();
    }
}

// The frets of every column, to compare shapes.
std::vector<std::vector<int>> shape(const TablatureDocument& doc) {
    // One list of fretNum values per column, in note order, so a result can be compared with the
    // lists given to fill.
    std::vector<std::vector<int>> out;
    for (int c = 0; c < doc.getNumEntities(); ++c) {
        std::vector<int> frets;
        for (int n = 0; n < doc.getTabEntities()[c].getNumNotes(); ++n)
            frets.push_back(doc.getTabEntities()[c].notes[n].fretNum);
        out.push_back(frets);
    }
    return out;
}

} // namespace

TEST(TabPartsTest, RangesOfIsolateAndSplit) {
    const struct {
        bool byPercentage;
        int start, end, numNotes, first, last;
    } cases[] = {
        {true, 0, 100, 10, 0, 9},   // the whole tab
        {true, 50, 50, 11, 5, 5},   // one note in the middle
        {true, 10, 20, 11, 1, 2},
        {true, 33, 66, 4, 0, 1},    // truncated toward zero
        {false, 4, 11, 0, 4, 11},   // indexes as given
        {false, 7, 3, 20, 7, 3},    // reversed: the caller refuses it by its size
    };
    for (const auto& c : cases) {
        const NoteRange range = isolateRange(c.byPercentage, c.start, c.end, c.numNotes);
        EXPECT_EQ(range.first, c.first) << c.start << "-" << c.end;
        EXPECT_EQ(range.last, c.last) << c.start << "-" << c.end;
    }
    // size is last − first + 1, so the reversed range 7 to 3 gives -3.
    EXPECT_EQ(isolateRange(false, 7, 3, 20).size(), -3);
    // Percentages appear as given; indexes appear one-based, so range 4 to 11 reads 5-12.
    EXPECT_EQ(isolateSuffix(true, 10, 20, {1, 2}), " (10%-20%)");
    EXPECT_EQ(isolateSuffix(false, 4, 11, {4, 11}), " (5-12)");

    // 10 notes in 3 parts: 0-2, 3-5, 6-8; note 9 is in none.
    for (int i = 0; i < 3; ++i) {
        // Each part holds numNotes / parts notes, here 10 / 3 = 3, starting at 3i.
        EXPECT_EQ(splitRange(10, 3, i).first, 3 * i);
        EXPECT_EQ(splitRange(10, 3, i).last, 3 * i + 2);
    }
    EXPECT_EQ(splitRange(2, 5, 4).size(), 0); // more parts than notes: empty parts
}

TEST(TabPartsTest, PartsKeepChordsTogetherAndCutChordsStayChords) {
    TablatureDocument source;
    // Notes: 0 | 1 2 3 (chord) | 4 | 5 6 (chord) | 7
    fill(source, {{1}, {2, 3, 4}, {5}, {6, 7}, {8}});
    ASSERT_EQ(source.getNumNotes(), 8);

    const struct {
        int first, last;
        std::vector<std::vector<int>> expected;
    } cases[] = {
        {0, 7, {{1}, {2, 3, 4}, {5}, {6, 7}, {8}}},
        {2, 5, {{3, 4}, {5}, {6}}},   // both chords cut: what is inside stays one chord
        {3, 3, {{4}}},
        {4, 4, {{5}}},
        {6, 40, {{7}, {8}}},          // a range past the end holds what there is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << "-" << c.last);
        // collectPart keeps notes first to last within the tab, with one group entry per note;
        // rebuildPart turns them back into columns of the target.
        const TabPart part = collectPart(source, c.first, c.last);
        ASSERT_EQ(part.notes.size(), part.groups.size());
        TablatureDocument target;
        rebuildPart(part, target);
        EXPECT_EQ(shape(target), c.expected);
    }
    // Notes are copied whole.
    const TabPart part = collectPart(source, 1, 1);
    ASSERT_EQ(part.notes.size(), 1u);
    // Note 1 is the first note of the chord in column 1, so it starts at tick 140.
    EXPECT_EQ(part.notes[0].startTick, 140);
    EXPECT_EQ(part.notes[0].velocity, 90u);
}

TEST(TabPartsTest, NewPartTakesTheSourcesIdentity) {
    TablatureDocument source;
    source.setTitle("Song");
    source.setLyrics("la");
    source.setTimeDivision(480);
    source.getContext()->setFilename("/x/song.mid");
    source.getContext()->setTrackNum(3);
    source.getContext()->setTranspositionValue(2);
    source.getContext()->setContainedTransposition(2);
    source.setInstrumentName("Bass guitar (4 strings)");
    source.setTuningName("Standard tuning - EADG");
    // Two tempo changes, the second at tick 960, to show the whole map is copied and not only its
    // first entry.
    const Tempo tempo[2] = {{100.0f, 0}, {90.0f, 960}};
    source.setTempoMap(2, tempo);

    TablatureDocument target;
    copyPartIdentity(source, target);
    EXPECT_EQ(target.getTitle(), "Song");
    EXPECT_EQ(target.getLyrics(), "la");
    EXPECT_EQ(target.getTimeDivision(), 480);
    EXPECT_EQ(target.getContext()->getFilename(), "/x/song.mid");
    EXPECT_EQ(target.getContext()->getTrackNum(), 3);
    EXPECT_EQ(target.getContext()->getTranspositionValue(), 2);
    EXPECT_EQ(target.getContext()->getContainedTransposition(), 2);
    EXPECT_EQ(target.getInstrumentName(), "Bass guitar (4 strings)");
    EXPECT_EQ(target.getTuningName(), "Standard tuning - EADG");
    ASSERT_EQ(target.getNumTempoChanges(), 2);
    EXPECT_EQ(target.getTempoMap()[1].tick, 960);
}

TEST(TabPartsTest, ColumnsBecomeNotesOnTheTabsInstrument) {
    Guitar guitar(6, 22);
    guitar.setTuning(40, 45, 50, 55, 59, 64);
    TablatureDocument doc;
    // Columns so far: fret 3 on string 0, a chord of frets 0, 2, 2 on strings 0 to 2, and fret 5;
    // an empty column and a fret 7 column whose ticks restart at 40 follow.
    fill(doc, {{3}, {0, 2, 2}, {5}});
    doc.beginChord(); // a column left empty separates nothing
    doc.endChord();
    fill(doc, {{7}});
    // Only the first note is marked converted, showing the flag is carried per note.
    doc.editColumns([](TabEntity* columns, int) { columns[0].notes[0].converted = true; });

    const std::vector<MIDINote> notes = notesFromColumns(doc.getTabEntities(), doc.getNumEntities(), guitar);
    ASSERT_EQ(notes.size(), 6u);
    // Pitch is the open string plus the fret: 40 + 3 = 43, 40 + 0 = 40, 45 + 2 = 47, 50 + 2 = 52,
    // 40 + 5 = 45, 40 + 7 = 47.
    const int pitches[] = {43, 40, 47, 52, 45, 47};
    // chordGroup alternates 0 and 1 between successive columns that hold notes, with the empty
    // column skipped, so the last column gets 1 after the third column's 0.
    const int groups[] = {0, 1, 1, 1, 0, 1};
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].pitch, pitches[i]) << i;
        EXPECT_EQ(notes[i].chordGroup, groups[i]) << i;
    }
    EXPECT_TRUE(notes[0].converted);
    EXPECT_FALSE(notes[1].converted);
    EXPECT_EQ(notes[1].startTick, 140);
    EXPECT_EQ(notes[1].endTick, 190);
    EXPECT_EQ(notes[1].velocity, 90);

    // On an instrument with fewer strings the notes of the missing strings have no pitch.
    Guitar twoStrings(2, 22);
    twoStrings.setTuning(40, 45);
    // Only the chord's note on string 2 has no string on this guitar, so six notes become five.
    EXPECT_EQ(notesFromColumns(doc.getTabEntities(), doc.getNumEntities(), twoStrings).size(), 5u);
}

// An impossible note's string and fret are a placeholder: read back, it has no pitch, keeps
// its time and chord, and remembers only the edge its mark stood at; transpositions leave it.
TEST(TabPartsTest, ImpossibleNotesComeBackWithoutAPitch) {
    Guitar guitar(6, 22);
    guitar.setTuning(40, 45, 50, 55, 59, 64);
    TablatureDocument doc;
    doc.beginChord();
    doc.addNote(0, 0, 0.25f, false, 90, 0, 480, false);
    // Impossible on string 5, the highest, it comes back as 127; the impossible note on string 0
    // below comes back as 0.
    doc.addNote(5, 0, 0.25f, false, 80, 0, 480, true);
    doc.endChord();
    doc.addNote(0, 0, 0.5f, true, 70, 480, 1440, true);
    doc.addNote(2, 2, 0.25f, false, 90, 1440, 1920, false);

    std::vector<MIDINote> notes = notesFromColumns(doc.getTabEntities(), doc.getNumEntities(), guitar);
    ASSERT_EQ(notes.size(), 4u);
    // Groups 0, 0, 1, 0 follow the column alternation: the chord shares 0, then each later column
    // flips the value.
    const struct { bool unknown; int pitch; int group; long start; } expected[] = {
        {false, 40, 0, 0}, {true, 127, 0, 0}, {true, 0, 1, 480}, {false, 52, 0, 1440}};
    for (size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notes[i].pitchUnknown, expected[i].unknown);
        EXPECT_EQ(notes[i].pitch, expected[i].pitch);
        EXPECT_EQ(notes[i].chordGroup, expected[i].group);
        EXPECT_EQ(notes[i].startTick, expected[i].start);
    }
    EXPECT_EQ(notes[2].endTick, 1440);
    EXPECT_EQ(notes[2].velocity, 70);
    EXPECT_TRUE(notes[2].converted);

    // A shift of 5 moves the known pitch 40 to 45 and leaves both unknown notes at their edge
    // values.
    shiftPitches(notes.data(), 4, 5);
    EXPECT_EQ(notes[0].pitch, 45);
    EXPECT_EQ(notes[1].pitch, 127);
    EXPECT_EQ(notes[2].pitch, 0);
}

TEST(TabPartsTest, TranspositionStaysInsideTheMidiRange) {
    MIDINote notes[3];
    notes[0].pitch = 60;
    notes[1].pitch = 5;
    notes[2].pitch = 125;
    // Results are clamped to 0 to 127: 125 + 3 stops at 127, and 5 + 3 − 12 = -4 stops at 0.
    shiftPitches(notes, 3, 3);
    EXPECT_EQ(notes[0].pitch, 63);
    EXPECT_EQ(notes[2].pitch, 127);
    shiftPitches(notes, 3, -12);
    EXPECT_EQ(notes[0].pitch, 51);
    EXPECT_EQ(notes[1].pitch, 0);
    // Amounts far outside any range (stored transpositions minus what columns contain).
    shiftPitches(notes, 3, 2L * INT32_MAX);
    EXPECT_EQ(notes[0].pitch, 127);
    shiftPitches(notes, 3, 2L * INT32_MIN);
    EXPECT_EQ(notes[2].pitch, 0);
}

TEST(TabPartsTest, PitchesOfAnyFretAndTranspositionAreWorkedOutWithoutOverflow) {
    TablatureDocument doc;
    // Frets at the int limits on the document's default instrument: INT_MAX on string 0, then 0
    // and INT_MIN on strings 0 and 1.
    fill(doc, {{INT_MAX}, {0, INT_MIN}});
    const std::vector<MIDINote> notes = notesFromColumns(doc.getTabEntities(), doc.getNumEntities(), *doc.getInstrument());
    ASSERT_EQ(notes.size(), 3u);
    // Open pitch plus INT_MAX clamps to 127, open string 0 at fret 0 gives 40, and adding INT_MIN
    // clamps to 0.
    EXPECT_EQ(notes[0].pitch, 127);
    EXPECT_EQ(notes[1].pitch, 40);
    EXPECT_EQ(notes[2].pitch, 0);
    MIDINote shifted[2];
    shifted[0].pitch = 0;
    shifted[1].pitch = 127;
    // -INT_MIN taken as long long is 2147483648, one more than INT_MAX, a value int cannot hold.
    shiftPitches(shifted, 2, -static_cast<long long>(INT_MIN));  // undoing the widest int transposition
    EXPECT_EQ(shifted[0].pitch, 127);
    shiftPitches(shifted, 2, INT_MIN);
    EXPECT_EQ(shifted[1].pitch, 0);
}

TEST(TabPartsTest, APartsNameFitsATablatureFileWithItsSuffix) {
    const std::string euro = "\xE2\x82\xAC";
    std::string longName;
    while (longName.size() < 70000) longName += euro;
    const struct {
        wxString source;
        wxString suffix;
        wxString expected;
    } cases[] = {
        {"Lead", " (Part 2)", "Lead (Part 2)"},
        {"", " (1-4)", " (1-4)"},
        // 65536 bytes less the suffix's 9 leave room for 21842 characters of three bytes.
        {wxString::FromUTF8(longName), " (Part 2)", wxString::FromUTF8(longName).Left(21842) + " (Part 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.Left(20).utf8_string());
        // The suffix is appended, and the source is shortened by whole characters when the total
        // would not fit.
        const wxString name = partTrackName(c.source, c.suffix);
        EXPECT_EQ(name, c.expected);
        // Whatever the cut, the UTF-8 form has to fit the tablature file's text limit.
        EXPECT_LE(name.utf8_str().length(), QvlFile::kMaxTextBytes);
    }
}

TEST(TabPartsTest, ALoadedTablatureKeepsWhatItsColumnsContainAndWhatItWillApply) {
    capturedMessages().clear();
    TablatureDocument doc;
    fill(doc, {{3}, {5}});
    doc.getContext()->setTranspositionValue(5);
    doc.getContext()->setContainedTransposition(1);
    // Copy-constructing the context keeps the contained transposition along with the transposition
    // still to apply.
    TablatureContext copy(*doc.getContext());
    EXPECT_EQ(copy.getContainedTransposition(), 1);

    const wxString path = wxFileName(wxString::FromUTF8(test::makeTempDir()), "t.qvl").GetFullPath();
    // A save and load through a tablature file keeps the two values apart: 5 still to apply, 1
    // already in the columns.
    ASSERT_TRUE(doc.saveToFile(path));
    TablatureDocument loaded;
    ASSERT_TRUE(loaded.loadFromFile(path));
    EXPECT_EQ(loaded.getContext()->getTranspositionValue(), 5);
    EXPECT_EQ(loaded.getContext()->getContainedTransposition(), 1);
}
