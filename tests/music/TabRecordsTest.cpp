/*
 * Checks the plain records a tab is built from. A TabNote starts zeroed. A TabEntity column holds
 * a bounded number of notes, gives bounds-checked access and can shift its notes' times. A
 * TablatureContext carries the file, track, transposition, time division and state, and keeps its
 * own copy of an instrument. The helper noteAt builds notes, expectTuning checks an instrument
 * string by string, and each test builds its own objects so nothing is shared.
 */
#include <climits>
#include <memory>

#include <gtest/gtest.h>

#include "music/TabEntity.h"
#include "music/TablatureContext.h"

namespace {

// Only the fret and the tick range are set; every other field keeps its default.
TabNote noteAt(long start, long end, int fret = 0) {
    TabNote note;
    note.fretNum = fret;
    note.startTick = start;
    note.endTick = end;
    return note;
}

// An ASSERT_ inside a void helper ends only this helper, not the calling test. The string count is
// asserted first so that openNotes[s] stays in range.
void expectTuning(const Instrument* instrument, std::vector<int> openNotes, int frets) {
    ASSERT_NE(instrument, nullptr);
    ASSERT_EQ(instrument->getNumStrings(), static_cast<int>(openNotes.size()));
    EXPECT_EQ(instrument->getNumFrets(), frets);
    for (int s = 0; s < instrument->getNumStrings(); ++s) {
        EXPECT_EQ(instrument->getIndividualTuning(s), openNotes[s]) << "string " << s;
        // Each string carries its own fret count, which must match the instrument's.
        EXPECT_EQ(instrument->getString(s)->getNumFrets(), frets) << "string " << s;
    }
}

} // namespace

TEST(TabNote, StartsEmpty) {
    const TabNote note;
    EXPECT_FALSE(note.impossible);
    EXPECT_FALSE(note.converted);
    EXPECT_FALSE(note.rest);
    EXPECT_EQ(note.stringNum, 0);
    EXPECT_EQ(note.fretNum, 0);
    EXPECT_EQ(note.length, 0.0f);
    EXPECT_EQ(note.velocity, 0u);
    EXPECT_EQ(note.startTick, 0);
    EXPECT_EQ(note.endTick, 0);
    // A new column counts no notes, and every slot of its notes array, counted or not, starts with
    // endTick 0.
    const TabEntity column;
    EXPECT_EQ(column.getNumNotes(), 0);
    for (const TabNote& slot : column.notes) EXPECT_EQ(slot.endTick, 0);
}

TEST(TabEntity, AddClearAndCapacity) {
    TabEntity column;
    EXPECT_TRUE(column.addNote(noteAt(0, 10, 3)));
    EXPECT_TRUE(column.addNote(noteAt(0, 10, 5)));
    EXPECT_EQ(column.getNumNotes(), 2);
    EXPECT_EQ(column.getNote(1).fretNum, 5);
    column.clear();
    EXPECT_EQ(column.getNumNotes(), 0);
    EXPECT_TRUE(column.addNote(noteAt(0, 10, 7)));
    EXPECT_EQ(column.getNote(0).fretNum, 7);

    // Starts at 1 because one note is already in the column, so the loop fills it to exactly
    // kMaxNotes.
    for (int i = 1; i < TabEntity::kMaxNotes; ++i) EXPECT_TRUE(column.addNote(noteAt(0, 10, i)));
    EXPECT_TRUE(column.isFull());
    EXPECT_FALSE(column.addNote(noteAt(0, 10, 99)));  // an eleventh note is refused
    EXPECT_EQ(column.getNumNotes(), TabEntity::kMaxNotes);
    // Indexes below zero or at kMaxNotes are expected to return a note with fret 0 rather than
    // fail.
    EXPECT_EQ(column.getNote(-1).fretNum, 0);
    EXPECT_EQ(column.getNote(TabEntity::kMaxNotes).fretNum, 0);
}

TEST(TabEntity, NormaliseTimesShiftsCountedNotesOnly) {
    TabEntity column;
    column.addNote(noteAt(960, 1200));
    column.addNote(noteAt(1440, 1920));
    // Subtracting 960 from both ticks: 960..1200 becomes 0..240 and 1440..1920 becomes 480..960.
    column.normaliseTimes(960);
    EXPECT_EQ(column.getNote(0).startTick, 0);
    EXPECT_EQ(column.getNote(0).endTick, 240);
    EXPECT_EQ(column.getNote(1).startTick, 480);
    EXPECT_EQ(column.getNote(1).endTick, 960);
    // Slot 2 was never added, so a start of 0 rather than -960 shows that uncounted slots are left
    // alone.
    EXPECT_EQ(column.notes[2].startTick, 0);
}

TEST(TablatureContext, NewContextHoldsTheStandardGuitar) {
    const TablatureContext context;
    EXPECT_EQ(context.getFilename(), "");
    EXPECT_EQ(context.getInstrumentName(), "Guitar (6 strings)");
    EXPECT_EQ(context.getTuningName(), "Standard tuning - EADGBE");
    EXPECT_EQ(context.getTrackNum(), 0);
    EXPECT_EQ(context.getTranspositionValue(), 0);
    // INT_MAX stands until setTimeDivision is called.
    EXPECT_EQ(context.getTimeDivision(), INT_MAX);
    EXPECT_EQ(context.getState(), STATE_EMPTY);
    expectTuning(context.getInstrument(), {40, 45, 50, 55, 59, 64}, 22);
}

// Transpositions add up to at most +-127, and the amount still to apply beyond what the
// columns contain stays within +-127 as well: a tab's file can hold every one.
TEST(TablatureContext, TranspositionsAddUpWithinTheirBounds) {
    // In Case{10, 127, -12, 0}, 10 - 12 = -2 is within ±127, but -2 - 127 = -129 is not, so the
    // sum is held at 0. The INT_MIN and INT_MAX cases expect -127 and 127 with no overflow.
    struct Case { int value, contained, added, expected; };
    for (const Case c : {Case{5, 0, 12, 17}, Case{120, 0, 12, 127}, Case{-120, -120, -12, -127},
                         Case{0, 127, -12, 0}, Case{10, 127, -12, 0}, Case{0, -127, 12, 0},
                         Case{127, 127, -254, 0}, Case{0, 0, INT_MIN, -127}, Case{0, 0, INT_MAX, 127}}) {
        SCOPED_TRACE(testing::Message() << c.value << " containing " << c.contained << " + " << c.added);
        // A fresh context per case, so no case's transposition carries into the next.
        TablatureContext context;
        context.setContainedTransposition(c.contained);
        context.setTranspositionValue(c.value);
        context.addTransposition(c.added);
        EXPECT_EQ(context.getTranspositionValue(), c.expected);
    }
}

TEST(TablatureContext, SetInstrumentCopies) {
    TablatureContext context;
    auto bass = std::make_unique<Guitar>(4, 24);
    bass->setTuning(28, 33, 38, 43);
    // The later changes to bass must not reach the context, which keeps the tuning and 24 frets it
    // had when set.
    context.setInstrument(bass.get());
    bass->setIndividualTuning(0, 20);
    bass->setNumFrets(10);
    expectTuning(context.getInstrument(), {28, 33, 38, 43}, 24);
    EXPECT_EQ(context.getInstrumentName(), "Guitar (6 strings)");  // names are the caller's job

    // Its own instrument as the source: an equal copy, the old one released afterwards.
    context.setInstrument(context.getInstrument());
    expectTuning(context.getInstrument(), {28, 33, 38, 43}, 24);
    // A null instrument leaves the current one in place.
    context.setInstrument(nullptr);
    expectTuning(context.getInstrument(), {28, 33, 38, 43}, 24);
}

TEST(TablatureContext, CopiesOwnTheirInstrument) {
    TablatureContext original;
    original.setFilename("song.mid");
    original.setTrackNum(3);
    original.setTranspositionValue(-2);
    original.setTimeDivision(480);
    original.setState(STATE_MIDI);
    // Both the copy constructor and copy assignment are checked.
    TablatureContext copy(original);
    TablatureContext assigned;
    assigned = original;
    // This change to the original after copying must not reach either copy, whose string 0 keeps
    // the standard 40.
    original.getInstrument()->setIndividualTuning(0, 38);
    for (const TablatureContext* c : {&copy, &assigned}) {
        EXPECT_EQ(c->getFilename(), "song.mid");
        EXPECT_EQ(c->getTrackNum(), 3);
        EXPECT_EQ(c->getTranspositionValue(), -2);
        EXPECT_EQ(c->getTimeDivision(), 480);
        EXPECT_EQ(c->getState(), STATE_MIDI);
        // Each copy holds its own instrument object, not a shared pointer.
        EXPECT_NE(c->getInstrument(), original.getInstrument());
        EXPECT_EQ(c->getInstrument()->getIndividualTuning(0), 40);
    }
}
