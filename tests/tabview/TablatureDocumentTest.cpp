/*
 * Tests TablatureDocument's contract: its defaults, how addNote, beginChord and endChord build
 * columns (entities), the caps on columns and on tempo and time-signature map entries, how
 * normalise shifts ticks, what copyFrom carries over, and the note-geometry helpers. Each test
 * starts from a fresh document and reaches its state only through calls in order: beginChord, then
 * notes, then endChord closes the column. The helper addSingle adds a one-note column.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "music/Instrument.h"
#include "tabview/TablatureDocument.h"

namespace {

// Each test gets its own heap document, so no state leaks between tests.
std::unique_ptr<TablatureDocument> newDocument() { return std::make_unique<TablatureDocument>(); }

void addSingle(TablatureDocument& doc, long start, int string = 0, int fret = 0) {
    // Outside an open chord each call makes its own column: not a rest, length 0.25, velocity 90,
    // ending 480 ticks after start. The last flag is passed as false throughout.
    doc.addNote(string, fret, 0.25f, false, 90, start, start + 480, false);
}

TEST(TablatureDocument, NewDocumentHoldsTheDefaults) {
    auto doc = newDocument();
    EXPECT_EQ(doc->getNumEntities(), 0);
    EXPECT_EQ(doc->getTitle(), "Untitled");
    EXPECT_TRUE(doc->getTrackName().empty());
    EXPECT_TRUE(doc->getLyrics().empty());
    EXPECT_EQ(doc->getGlobalScore(), -1);
    EXPECT_EQ(doc->getTablatureScore(), -1);
    EXPECT_TRUE(doc->getSaved());
    EXPECT_FALSE(doc->isInChord());
    EXPECT_EQ(doc->getTempoMap(), nullptr);
    EXPECT_EQ(doc->getTimeSigMap(), nullptr);
    EXPECT_EQ(doc->getNumTempoChanges(), 0);
    EXPECT_EQ(doc->getNumTimeSigChanges(), 0);
    ASSERT_NE(doc->getContext(), nullptr);
    EXPECT_EQ(doc->getInstrumentName(), "Guitar (6 strings)");
    EXPECT_EQ(doc->getTuningName(), "Standard tuning - EADGBE");
    // INT_MAX marks the time division as unset; getRestLength later returns 0 in that state.
    EXPECT_EQ(doc->getTimeDivision(), INT_MAX);
    EXPECT_EQ(doc->getNumStrings(), 6);
    EXPECT_EQ(doc->getContext()->getState(), STATE_EMPTY);

    // An empty title falls back to "Untitled", while an empty track name stays empty.
    doc->setTitle("");
    EXPECT_EQ(doc->getTitle(), "Untitled");
    doc->setTitle("Song");
    EXPECT_EQ(doc->getTitle(), "Song");
    doc->setTrackName("");
    EXPECT_TRUE(doc->getTrackName().empty());
}

TEST(TablatureDocument, BuildingCallsMakeColumns) {
    auto doc = newDocument();
    // Three single notes: three columns.
    addSingle(*doc, 0);
    addSingle(*doc, 480);
    addSingle(*doc, 960);
    EXPECT_EQ(doc->getNumEntities(), 3);

    // A chord opened twice is one chord of three notes.
    doc->beginChord();
    // A second beginChord opens no new column. Notes of an open chord are not counted as an
    // entity, so the count stays 3 until endChord closes it.
    doc->beginChord();
    addSingle(*doc, 1440, 0);
    addSingle(*doc, 1440, 1);
    addSingle(*doc, 1440, 2);
    EXPECT_EQ(doc->getNumEntities(), 3);
    doc->endChord();
    EXPECT_EQ(doc->getNumEntities(), 4);
    EXPECT_EQ(doc->getTabEntities()[3].getNumNotes(), 3);
    EXPECT_EQ(doc->getTabEntities()[3].notes[2].stringNum, 2);

    // endChord without a chord does nothing; an empty chord is still a column.
    doc->endChord();
    EXPECT_EQ(doc->getNumEntities(), 4);
    doc->beginChord();
    doc->endChord();
    EXPECT_EQ(doc->getNumEntities(), 5);
    EXPECT_EQ(doc->getTabEntities()[4].getNumNotes(), 0);
    // getNumNotes sums over columns: 3 singles, 3 chord notes and 0 in the empty chord give 6.
    EXPECT_EQ(doc->getNumNotes(), 6);

    // A reused column never shows its old notes.
    doc->removeLastNote();
    doc->removeLastNote();
    EXPECT_EQ(doc->getNumEntities(), 3);
    addSingle(*doc, 2000);
    EXPECT_EQ(doc->getTabEntities()[3].getNumNotes(), 1);

    const TabNote note = doc->getTabEntities()[0].notes[0];
    EXPECT_FALSE(note.rest);
    EXPECT_FLOAT_EQ(note.length, 0.25f);
    EXPECT_EQ(note.velocity, 90u);
    EXPECT_EQ(note.endTick, 480);

    doc->clearCanvas();
    EXPECT_EQ(doc->getNumEntities(), 0);
    // removeLastNote on an empty document leaves it empty rather than going negative.
    doc->removeLastNote();
    EXPECT_EQ(doc->getNumEntities(), 0);
}

TEST(TablatureDocument, AChordOfMoreThanTenNotesGoesOnInAnotherColumn) {
    auto doc = newDocument();
    doc->beginChord();
    // Twenty-three notes in one chord split 10, 10 and 3, and every addNote returns true. Note
    // i=22 is the third note of column 2, fret 22. The overflow columns keep the chord's start
    // tick 960.
    for (int i = 0; i < 23; ++i) EXPECT_TRUE(doc->addNote(i % 6, i, 0.5f, false, 64, 960, 1920, false));
    doc->endChord();
    ASSERT_EQ(doc->getNumEntities(), 3);
    EXPECT_EQ(doc->getTabEntities()[0].getNumNotes(), 10);
    EXPECT_EQ(doc->getTabEntities()[1].getNumNotes(), 10);
    EXPECT_EQ(doc->getTabEntities()[2].getNumNotes(), 3);
    EXPECT_EQ(doc->getTabEntities()[2].notes[2].fretNum, 22);
    EXPECT_EQ(doc->getTabEntities()[1].notes[0].startTick, 960);
    EXPECT_EQ(doc->getNumNotes(), 23);
}

TEST(TablatureDocument, AFullTabRefusesNotesWithoutWritingPastItsColumns) {
    auto doc = newDocument();
    // Fills all but one column so the chord takes the last slot.
    for (int i = 0; i < TablatureDocument::kMaxColumns - 1; ++i) addSingle(*doc, i * 10);
    // A chord in the last column: ten notes fit, the rest has nowhere to go.
    doc->beginChord();
    int accepted = 0;
    // addNote returns a bool, so the sum counts the notes accepted. Of 12, ten fill the last
    // column and two are refused because no column is left.
    for (int i = 0; i < 12; ++i) accepted += doc->addNote(0, i, 0.25f, false, 1, 5, 6, false);
    doc->endChord();
    EXPECT_EQ(accepted, 10);
    EXPECT_EQ(doc->getNumEntities(), TablatureDocument::kMaxColumns);

    // Once full, a single note and a note inside a chord are both refused, and neither count
    // moves.
    EXPECT_FALSE(doc->addNote(0, 0, 0.25f, false, 1, 5, 6, false));
    doc->beginChord();
    EXPECT_FALSE(doc->addNote(0, 0, 0.25f, false, 1, 5, 6, false));
    doc->endChord();
    EXPECT_EQ(doc->getNumEntities(), TablatureDocument::kMaxColumns);
    EXPECT_EQ(doc->getNumNotes(), TablatureDocument::kMaxColumns - 1 + 10);
}

TEST(TablatureDocument, MapsKeepADefaultEntry) {
    auto doc = newDocument();
    // A count of 0 with a null array still installs one default entry (120 bpm, 4/4), yet the
    // number of changes reads 0.
    doc->setTempoMap(0, nullptr);
    ASSERT_NE(doc->getTempoMap(), nullptr);
    EXPECT_EQ(doc->getNumTempoChanges(), 0);
    EXPECT_FLOAT_EQ(doc->getTempoMap()[0].bpm, 120.0f);
    doc->setTimeSigMap(0, nullptr);
    ASSERT_NE(doc->getTimeSigMap(), nullptr);
    EXPECT_EQ(doc->getNumTimeSigChanges(), 0);
    EXPECT_EQ(doc->getTimeSigMap()[0].numerator, 4);
    EXPECT_EQ(doc->getTimeSigMap()[0].denominator, 4);

    TimeSignature signatures[3];
    signatures[0] = {3, 4, 0};
    // Entry 1 has a zero numerator and comes back as 4/4 with its tick kept. Entry 2 has a zero
    // denominator, which comes back as 4.
    signatures[1] = {0, 8, 960};
    signatures[2] = {6, 0, 1920};
    doc->setTimeSigMap(3, signatures);
    ASSERT_EQ(doc->getNumTimeSigChanges(), 3);
    EXPECT_EQ(doc->getTimeSigMap()[0].numerator, 3);
    EXPECT_EQ(doc->getTimeSigMap()[1].numerator, 4);
    EXPECT_EQ(doc->getTimeSigMap()[1].denominator, 4);
    EXPECT_EQ(doc->getTimeSigMap()[1].tick, 960);
    EXPECT_EQ(doc->getTimeSigMap()[2].denominator, 4);
    EXPECT_EQ(doc->getTimeSigMap()[2].tick, 1920);
    // Changing the caller's array after setTimeSigMap leaves the stored map as it was.
    signatures[0].numerator = 5;  // the tab holds its own copy
    EXPECT_EQ(doc->getTimeSigMap()[0].numerator, 3);

    // More entries than a map can hold: the first 128 are kept.
    std::vector<Tempo> many(300);
    // Entry i has bpm 100+i, so entry 127 reading 227 shows the first 128 were kept in order.
    for (int i = 0; i < 300; ++i) many[i] = {100.0f + i, i * 10L};
    doc->setTempoMap(300, many.data());
    EXPECT_EQ(doc->getNumTempoChanges(), TablatureDocument::kMaxMapEntries);
    EXPECT_FLOAT_EQ(doc->getTempoMap()[127].bpm, 227.0f);
    // A negative count behaves like 0: no changes and the 120 bpm default.
    doc->setTempoMap(-5, many.data());
    EXPECT_EQ(doc->getNumTempoChanges(), 0);
    EXPECT_FLOAT_EQ(doc->getTempoMap()[0].bpm, 120.0f);
}

TEST(TablatureDocument, NormaliseMovesEveryTickBack) {
    auto doc = newDocument();
    // normalise on a document with no columns changes nothing.
    doc->normalise();  // empty: nothing happens
    EXPECT_EQ(doc->getNumEntities(), 0);

    doc->beginChord();
    // The first note is then at 1920, so every tick moves back by 1920.
    doc->endChord();  // an empty first column does not count as the first note
    addSingle(*doc, 1920);
    doc->beginChord();
    addSingle(*doc, 2400, 0);
    addSingle(*doc, 2400, 1);
    doc->endChord();
    // Traced through: notes 1920→0, 2400→480 and end 2400+480→480. Tempos 0→-1920, 2880→960.
    // Signatures 1920→0, 3840→1920. Ticks are not clamped at zero.
    const Tempo tempos[2] = {{120.0f, 0}, {90.0f, 2880}};
    const TimeSignature signatures[2] = {{4, 4, 1920}, {3, 4, 3840}};
    doc->setTempoMap(2, tempos);
    doc->setTimeSigMap(2, signatures);
    doc->normalise();

    const TabEntity* columns = doc->getTabEntities();
    EXPECT_EQ(columns[1].notes[0].startTick, 0);
    EXPECT_EQ(columns[1].notes[0].endTick, 480);
    EXPECT_EQ(columns[2].notes[1].startTick, 480);
    EXPECT_EQ(doc->getTempoMap()[0].tick, -1920);
    EXPECT_EQ(doc->getTempoMap()[1].tick, 960);
    EXPECT_EQ(doc->getTimeSigMap()[0].tick, 0);
    EXPECT_EQ(doc->getTimeSigMap()[1].tick, 1920);
}

TEST(TablatureDocument, CopyFromCopiesEverythingButTheSavedFlag) {
    auto source = newDocument();
    source->setTitle("Source");
    source->setTrackName("Lead");
    source->setLyrics("la la");
    source->setGlobalScore(12);
    source->setTablatureScore(34);
    addSingle(*source, 0, 1, 5);
    source->beginChord();
    addSingle(*source, 480, 0, 3);
    addSingle(*source, 480, 2, 4);
    source->endChord();
    source->setTempoMap(0, nullptr);
    source->setTimeSigMap(0, nullptr);
    // A four-string, 24-fret instrument tuned 28, 33, 38, 43. The copy must hold its own
    // instrument, so its pointer differs from the source's.
    Guitar bass(4, 24);
    bass.setTuning(28, 33, 38, 43);
    source->setInstrument(&bass);
    source->setInstrumentName("Bass (4 strings)");
    source->setTuningName("Standard tuning - EADG");
    source->setTimeDivision(96);
    source->getContext()->setFilename("song.mid");
    source->getContext()->setTrackNum(3);
    source->getContext()->setTranspositionValue(-2);
    source->getContext()->setState(STATE_MIDI);
    // The source is left unsaved, yet the copy is expected to report saved.
    source->setSaved(false);

    auto copy = newDocument();
    // The copy's three columns must be replaced, leaving exactly the source's two.
    addSingle(*copy, 0);
    addSingle(*copy, 1);
    addSingle(*copy, 2);
    copy->copyFrom(*source);
    EXPECT_EQ(copy->getTitle(), "Source");
    EXPECT_EQ(copy->getTrackName(), "Lead");
    EXPECT_EQ(copy->getLyrics(), "la la");
    EXPECT_EQ(copy->getGlobalScore(), 12);
    EXPECT_EQ(copy->getTablatureScore(), 34);
    ASSERT_EQ(copy->getNumEntities(), 2);
    EXPECT_EQ(copy->getTabEntities()[1].getNumNotes(), 2);
    EXPECT_EQ(copy->getTabEntities()[1].notes[1].fretNum, 4);
    EXPECT_EQ(copy->getNumTempoChanges(), 0);
    ASSERT_NE(copy->getTempoMap(), nullptr);
    EXPECT_FLOAT_EQ(copy->getTempoMap()[0].bpm, 120.0f);
    EXPECT_EQ(copy->getNumTimeSigChanges(), 0);
    ASSERT_NE(copy->getTimeSigMap(), nullptr);
    EXPECT_EQ(copy->getInstrumentName(), "Bass (4 strings)");
    EXPECT_EQ(copy->getTuningName(), "Standard tuning - EADG");
    EXPECT_EQ(copy->getTimeDivision(), 96);
    EXPECT_EQ(copy->getContext()->getFilename(), "song.mid");
    EXPECT_EQ(copy->getContext()->getTrackNum(), 3);
    EXPECT_EQ(copy->getContext()->getTranspositionValue(), -2);
    EXPECT_EQ(copy->getContext()->getState(), STATE_MIDI);
    EXPECT_TRUE(copy->getSaved());
    ASSERT_EQ(copy->getNumStrings(), 4);
    EXPECT_EQ(copy->getInstrument()->getNumFrets(), 24);
    EXPECT_EQ(copy->getInstrument()->getIndividualTuning(3), 43);
    EXPECT_NE(copy->getInstrument(), source->getInstrument());

    // A tab copied onto itself stays as it was.
    copy->copyFrom(*copy);
    EXPECT_EQ(copy->getNumEntities(), 2);
    EXPECT_EQ(copy->getTitle(), "Source");

    // Maps are installed as the setters install them: a source without maps gives the defaults.
    auto bare = newDocument();
    // A bare source has no maps, so the copy gets the setters' defaults and six strings again.
    copy->copyFrom(*bare);
    EXPECT_EQ(copy->getNumEntities(), 0);
    EXPECT_EQ(copy->getNumStrings(), 6);
    ASSERT_NE(copy->getTempoMap(), nullptr);
    EXPECT_EQ(copy->getNumTempoChanges(), 0);
}

TEST(TablatureDocument, NoteValuesReadTheTabsInstrumentAndTimeDivision) {
    auto doc = newDocument();
    EXPECT_EQ(doc->getRestLength(0, 960), 0.0f);  // time division not set
    // With 480 ticks a quarter, 960 ticks is two quarters, 0.5 in the units where addSingle's
    // 480-tick notes are 0.25. A negative division gives 0, like an unset one.
    doc->setTimeDivision(480);
    EXPECT_FLOAT_EQ(doc->getRestLength(0, 960), 0.5f);
    doc->setTimeDivision(-1);
    EXPECT_EQ(doc->getRestLength(0, 960), 0.0f);

    // y is the offset from the base 1000, with 4 pixels a staff step. E2 sits at 48 and F2 one
    // step up at 44. E4, fourteen steps above E2, sits at 48−56=−8. F#2 shares F2's height and
    // adds the sharp.
    struct Case {
        int string, fret, y;
        bool sharp;
    } const cases[] = {
        {0, 0, 48, false},  // E2
        {5, 0, -8, false},  // E4
        {0, 1, 44, false},  // F2
        {0, 2, 44, true},   // F#2
        {9, 0, 0, false},   // no such string: no crash, no sharp
        {-1, 0, 0, false},
    };
    for (const Case& c : cases) {
        TabNote note;
        note.stringNum = c.string;
        note.fretNum = c.fret;
        EXPECT_EQ(doc->getNoteY(note, 1000) - 1000, c.y) << c.string << "/" << c.fret;
        EXPECT_EQ(doc->isNoteSharp(note), c.sharp) << c.string << "/" << c.fret;
    }
    // 0.74 is expected to become 0.75, and 0.75 maps to the rest glyph 'D'.
    EXPECT_FLOAT_EQ(TablatureDocument::getBiggestFit(0.74f), 0.75f);
    EXPECT_EQ(TablatureDocument::getRestSymbol(0.75f), 'D');
}

} // namespace

TEST(TablatureDocument, ColumnsAreCutAtTheNextLaterStart) {
    TablatureDocument doc;
    doc.setTimeDivision(480);
    // Each call wraps its starts in one chord; every note lasts until 1920.
    auto add = [&doc](std::initializer_list<long> starts, long end) {
        doc.beginChord();
        for (long start : starts) doc.addNote(1, 0, 1.0f, false, 100, start, end, false);
        doc.endChord();
    };
    add({0, 0}, 1920);
    add({480, 480, 480, 480, 480, 480, 480, 480, 480, 480, 480}, 1920);  // eleven notes: two columns
    add({960}, 1920);
    add({1440}, 1920);
    // Four chords make five columns, because eleven notes at 480 take two.
    ASSERT_EQ(doc.getNumEntities(), 5);
    // The overflow column of the chord at 480 sounds with it: both end at 960.
    EXPECT_EQ(doc.getColumnCutTicks(), (std::vector<long>{480, 960, 960, 1440, -1}));
    // The stored notes keep their ticks.
    EXPECT_EQ(doc.getTabEntities()[0].notes[0].endTick, 1920);
}
