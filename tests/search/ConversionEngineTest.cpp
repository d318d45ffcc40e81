/*
 * Tests batch sizing, note lengths and error messages, then runs ConversionEngine end to end. The
 * engine gets a ConversionInput, a report and a RandomSource. It sends the report a clear, range,
 * value, columns, state and done sequence. RecordingReport turns these into a summary string and
 * placed notes, and TablatureDocumentReport writes them into a TablatureDocument. Runs with equal
 * seeds give equal placements, so a recorded run can be compared with one written to a tab.
 */
#include <gtest/gtest.h>

#include "SearchFixtures.h"
#include "platform/RandomSource.h"
#include "search/BatchSearch.h"
#include "search/GAErrorCode.h"
#include "search/Population.h"
#include "search/RecordingReport.h"
#include "search/TablatureDocumentReport.h"
#include "tabview/TablatureDocument.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

// Default input for the tests: start at fret 12, no octave conversion, up to 20 out-of-range notes
// allowed, 480 ticks per quarter. The input keeps the vector's data pointer, so the vector must
// outlive it.
ConversionInput inputFor(const std::vector<MIDINote>& notes, Instrument* instrument) {
    ConversionInput input;
    input.numNotes = static_cast<int>(notes.size());
    input.notes = notes.data();
    input.instrument = instrument;
    input.initialFret = 12;
    input.convertOutOfRange = false;
    input.outOfRangeThreshold = 20;
    input.timeDivision = 480;
    return input;
}

} // namespace

TEST(BatchSizes, BatchesNeverEndInsideAChord) {
    struct Case { std::vector<int> groups; int start; int size; };
    const Case cases[] = {
        {{0, 1, 0, 1, 0, 1, 0}, 0, 5},               // seven single notes: 5 then 2
        {{0, 1, 0, 1, 0, 1, 0}, 5, 2},
        {{0, 1, 0, 1, 0, 0, 0, 0}, 0, 8},            // notes 4 to 7 sound together
        {{0, 1, 0, 1, 0, 1}, 0, 5},                  // six notes, 4 and 5 differ: 5 then 1
        {{0, 1, 0, 1, 0, 1}, 5, 1},
        {{0, 1, 0, 1, 0, 1, 1, 1}, 0, 5},            // 5, 6 and 7 share a group other than 4's
        {{0, 1, 0, 1, 0, 0, 0, 1}, 0, 7},            // the chord 4-6 stays in the first batch
        {{0, 1, 0, 1, 0, 0, 1, 0}, 0, 6},
        {{0, 1, 0}, 0, 3},                           // fewer than six notes: one batch
        {{0, 1, 0, 1, 0}, 0, 5},
        {{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, 10, 2},
    };
    // A batch takes 5 notes, then grows while the next note shares the group of the one before it.
    // Groups 0 1 0 1 0 0 0 1 from 0: notes 4-6 share group 0, so the batch is 7. Fewer than six
    // notes make one batch, and the tail gets what is left: 12 notes from 10 give 2.
    for (const Case& c : cases) {
        std::vector<MIDINote> notes = notesWithGroups(std::vector<int>(c.groups.size(), 60), c.groups);
        EXPECT_EQ(batchSizeAt(notes.data(), static_cast<int>(notes.size()), c.start, 5), c.size)
            << ::testing::PrintToString(c.groups) << " from " << c.start;
    }
}

TEST(NoteLengths, FractionOfAWholeNote) {
    struct Case { long start, end; int division; float length; };
    // Length is the tick span over four divisions: 240 / (4 x 480) = 0.125, and 96 / (4 x 96) =
    // 0.25; a division of zero or below gives 0.
    const Case cases[] = {{0, 480, 480, 0.25f}, {0, 1920, 480, 1.0f}, {480, 720, 480, 0.125f}, {0, 480, -1, 0.0f},
                          {0, 480, 0, 0.0f}, {0, 96, 96, 0.25f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(noteLength(c.start, c.end, c.division), c.length);
}

TEST(GAErrorCodes, MessagesOfTheOutcomes) {
    EXPECT_EQ(gaErrorMessage(GA_SUCCESS), "");
    EXPECT_EQ(gaErrorMessage(GA_ERROR_ELITISM), "Selection elitism settings not correctly set.");
    EXPECT_EQ(gaErrorMessage(GA_ERROR_OUT_OF_RANGE),
              "The selected score cannot be played on the current instrument (too many notes are out of the tuning "
              "range).\nYou can change what happens to an out-of-range note in the Menu.");
    EXPECT_EQ(gaErrorMessage(GA_ERROR_UNKNOWN), "Unknown error encountered (0xFF). Thread terminated.");
    // A code with no message of its own gets the catastrophic text with the number appended.
    EXPECT_EQ(gaErrorMessage(17), "Catastrophic error encountered, error code:  : 17");
    EXPECT_EQ(static_cast<int>(GA_ERROR_ELITISM), 240);
    EXPECT_EQ(static_cast<int>(GA_ERROR_OUT_OF_RANGE), 241);
}

TEST(ConversionEngine, ReportsInOrderAndFillsTheTab) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = melody({60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79});
    RandomSource random(31);
    RecordingReport report;
    ConversionEngine engine(inputFor(notes, guitar.get()), report, random);
    EXPECT_EQ(engine.getPopulationSize(), 100);
    EXPECT_EQ(engine.getNumGenerations(), 200);
    ASSERT_TRUE(engine.run());
    // Twelve notes go in batches of 5, 5 and 2. Each columns event is followed by a value event
    // carrying the running count of placed notes: 5, 10, 12.
    EXPECT_EQ(report.summary(), "clear range:12 value:0 columns:5 value:5 columns:5 value:10 columns:2 value:12 done:0");
    // Three batches, each counting 100 + 200 x 200 evaluations: 3 x 40100 = 120300.
    EXPECT_EQ(engine.getNumEvaluations(), 3LL * (100 + 200 * 200));

    // The same run written into a tab: twelve single-note columns at the notes' pitches.
    TablatureDocument document;
    TablatureDocumentReport onTab(document);
    // A fresh source with the same seed replays the first run, so the tab can be checked string by
    // string against the recorded placements.
    RandomSource again(31);
    ConversionEngine(inputFor(notes, guitar.get()), onTab, again).run();
    ASSERT_TRUE(onTab.hasFinished());
    EXPECT_EQ(onTab.outcome().code, GA_SUCCESS);
    ASSERT_EQ(document.getNumEntities(), 12);
    const std::vector<PlacedNote> placed = report.placedNotes();
    for (int i = 0; i < 12; ++i) {
        const TabEntity& column = document.getTabEntities()[i];
        ASSERT_EQ(column.getNumNotes(), 1);
        const TabNote note = column.getNote(0);
        EXPECT_EQ(guitar->getIndividualTuning(note.stringNum) + note.fretNum, notes[static_cast<std::size_t>(i)].pitch);
        EXPECT_EQ(note.stringNum, placed[static_cast<std::size_t>(i)].string);   // same seed, same result
        // 0.25 is a quarter of a whole note, as noteLength gives for 480 ticks at division 480.
        EXPECT_FLOAT_EQ(note.length, 0.25f);
        EXPECT_EQ(note.velocity, 100u);
    }
}

TEST(ConversionEngine, ChordsBecomeColumns) {
    auto guitar = standardGuitar();
    // A chord, a chord right after it, a single note, a chord.
    const std::vector<MIDINote> notes = notesWithGroups({67, 60, 64, 57, 62, 66, 69}, {0, 0, 1, 1, 0, 1, 1});
    RandomSource random(32);
    RecordingReport report;
    ConversionEngine engine(inputFor(notes, guitar.get()), report, random);
    ASSERT_TRUE(engine.run());
    const std::vector<PlacedNote> placed = report.placedNotes();
    // One call per placed note, in note order, for the groups 0 0 1 1 0 1 1.
    const std::vector<ChordCall> calls = {ChordCall::BeginChord, ChordCall::BeginChord, ChordCall::EndThenBeginChord,
                                          ChordCall::BeginChord, ChordCall::EndChord,   ChordCall::BeginChord,
                                          ChordCall::BeginChord};
    ASSERT_EQ(placed.size(), calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(placed[i].call, calls[i]) << i;
    TablatureDocument document;
    TablatureDocumentReport onTab(document);
    // Only Columns events are replayed from the recording, not its clear, so clearTab is called
    // directly first.
    onTab.clearTab();
    for (const auto& event : report.events())
        if (event.kind == RecordingReport::Event::Columns) onTab.addColumns(event.notes);
    // The 7 notes make columns of 2, 2, 1 and 2 notes.
    ASSERT_EQ(document.getNumEntities(), 4);
    const int sizes[] = {2, 2, 1, 2};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(document.getTabEntities()[c].getNumNotes(), sizes[c]);
}

TEST(ConversionEngine, NoNotesStillClearsAndSucceeds) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes;
    RandomSource random(33);
    RecordingReport report;
    ConversionEngine engine(inputFor(notes, guitar.get()), report, random);
    ASSERT_TRUE(engine.run());
    // Without notes the run still clears and reports range 0, value 0 and success, with no columns
    // event.
    EXPECT_EQ(report.summary(), "clear range:0 value:0 done:0");
}

TEST(ConversionEngine, OutOfRangeThresholdAndElitismErrors) {
    auto guitar = standardGuitar();
    // Two notes no string plays (conversion off): 30 and 100.
    const std::vector<MIDINote> notes = melody({60, 30, 64, 100, 67, 69, 71});
    struct Case { int threshold; bool noModes; int factor; std::string summary; };
    const Case cases[] = {
        {2, false, 2, "clear range:7 value:0 columns:5 value:5 columns:2 value:7 done:0"},
        {1, false, 2, "clear range:7 value:0 state:3 done:241"},
        {0, false, 2, "clear range:7 value:0 state:3 done:241"},
        {2, true, 2, "clear range:7 value:0 done:240"},
        {1, true, 2, "clear range:7 value:0 state:3 done:241"},   // the range test comes first
        {2, false, 0, "clear range:7 value:0 done:240"},          // absolute elitism with factor 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        ConversionInput input = inputFor(notes, guitar.get());
        input.outOfRangeThreshold = c.threshold;
        input.options.elitismFactor = c.factor;
        if (c.noModes) input.options.noElitism = input.options.absoluteElitism = input.options.completeElitism = false;
        RandomSource random(34);
        RecordingReport report;
        ConversionEngine engine(input, report, random);
        // A smaller population and fewer generations keep each case short.
        engine.setSearchSize(20, 10);
        ASSERT_TRUE(engine.run());
        EXPECT_EQ(report.summary(), c.summary);
    }
    // The state reaches the tab before the outcome.
    TablatureDocument document;
    TablatureDocumentReport onTab(document);
    ConversionInput input = inputFor(notes, guitar.get());
    input.outOfRangeThreshold = 1;
    RandomSource random(35);
    ConversionEngine(input, onTab, random).run();
    EXPECT_EQ(document.getContext()->getState(), STATE_IMPOSSIBLE);
    EXPECT_EQ(onTab.outcome().code, GA_ERROR_OUT_OF_RANGE);
    // The failed range check leaves the tab with no columns.
    EXPECT_EQ(document.getNumEntities(), 0);
}

TEST(ConversionEngine, ElitismModesReachThePopulation) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = melody({60, 62, 64, 65, 67});
    struct Case { bool none, absolute, complete; int factor; int individuals; int expected; };
    // noElitism wins over the other modes, giving 1, and absolute over complete, giving the
    // factor. Complete elitism sets half the individuals minus one: 100 gives 49, 170 gives 84,
    // 800 gives 399.
    const Case cases[] = {{true, true, true, 7, 100, 1},   {false, true, true, 7, 100, 7},
                          {false, false, true, 7, 100, 49}, {false, false, true, 7, 170, 84},
                          {false, false, true, 7, 800, 399}};
    for (const Case& c : cases) {
        ConversionInput input = inputFor(notes, guitar.get());
        input.options.noElitism = c.none;
        input.options.absoluteElitism = c.absolute;
        input.options.completeElitism = c.complete;
        input.options.elitismFactor = c.factor;
        RandomSource random(36);
        RecordingReport report;
        ConversionEngine engine(input, report, random);
        std::vector<MIDINote> batch = notes;
        Population population(c.individuals, 5, batch.data(), guitar.get(), Gene(), Gene(), Gene(), false, random);
        // With these inputs setGAVariables also turns on the above-twelve rule, adaptive mutation
        // and the three-finger rule.
        ASSERT_TRUE(engine.setGAVariables(population));
        EXPECT_EQ(population.getElitismFactor(), c.expected);
        EXPECT_TRUE(population.getAboveTwelveRule());
        EXPECT_TRUE(population.getAdaptiveMutation());
        EXPECT_TRUE(population.getThreeFingerRule());
    }
}
