/*
 * Checks the Deep Search pieces: the settings object, the tables of presets and words, the engine
 * and its log file. The engine searches once from the current position, or four times from the
 * starting frets when set to all positions, either in sequence or side by side, and keeps the
 * lowest score. It reports through a RecordingReport whose summary and placed notes are compared
 * with worked expectations. Injected clocks make the logged times exact, and an injected
 * WorkerCheckpoint stops one run, so the log can be compared byte for byte or by its tail.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <sched.h>
#include <set>
#include <sstream>
#include <thread>
#include <time.h>

#include <wx/filename.h>
#include <wx/log.h>

#include "SearchFixtures.h"
#include "tests/support/TestPaths.h"
#include "platform/FileIO.h"
#include "platform/RandomSource.h"
#include "search/Chromosome.h"
#include "search/WorkerCheckpoint.h"
#include "search/DeepSearchEngine.h"
#include "search/DeepSearchWords.h"
#include "search/RecordingReport.h"
#include "search/TablatureDocumentReport.h"
#include "tabview/TablatureDocument.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

// Like the worker tests' input, but the starting fret is chosen by the caller. Out-of-range
// conversion is off, with up to 20 such notes tolerated unless a test lowers the threshold.
ConversionInput inputFor(const std::vector<MIDINote>& notes, Instrument* instrument, int initialFret) {
    ConversionInput input;
    input.numNotes = static_cast<int>(notes.size());
    input.notes = notes.data();
    input.instrument = instrument;
    input.initialFret = initialFret;
    input.convertOutOfRange = false;
    input.outOfRangeThreshold = 20;
    input.timeDivision = 480;
    return input;
}

// An empty log name is the default; tests that check the log pass a file path.
DeepSearchSettings settingsWith(DeepSearchInitialPosition position, const wxString& log = wxString(),
                                DeepSearchComplexity complexity = COMPLEXITY_NORMAL) {
    DeepSearchSettings settings;
    settings.setInitialPosition(position);
    settings.setLogFilename(log);
    settings.setComplexity(complexity);
    return settings;
}

// A clock that moves on by the given steps, one per reading.
std::function<double()> steppingClock(std::vector<double> readings) {
    // The readings and the read count live in a shared pair, so copies of the returned function
    // advance the same count. Once the readings run out, the last one repeats: {10.0, 12.5} reads
    // 10.0, then 12.5 for ever after.
    auto state = std::make_shared<std::pair<std::vector<double>, std::size_t>>(std::move(readings), 0);
    return [state] {
        const double value = state->first[std::min(state->second, state->first.size() - 1)];
        ++state->second;
        return value;
    };
}

std::string fileText(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // A file that cannot be read fails the expectation and yields an empty string, so the
    // comparison that follows fails as well.
    EXPECT_TRUE(readWholeFile(wxString::FromUTF8(path), bytes));
    return std::string(bytes.begin(), bytes.end());
}

// A summary without the gauge's values after the first, which four runs side by side
// report interleaved.
std::string withoutGaugeValues(const std::string& summary) {
    // Splits the summary on whitespace and keeps each word that does not start with "value:", plus
    // "value:0". For example, "clear range:28 value:0 value:5 columns:7 done:0" becomes "clear
    // range:28 value:0 columns:7 done:0".
    std::istringstream words(summary);
    std::string word, text;
    while (words >> word)
        if (word.rfind("value:", 0) != 0 || word == "value:0") text += (text.empty() ? "" : " ") + word;
    return text;
}
std::string withoutGaugeValues(const RecordingReport& report) { return withoutGaugeValues(report.summary()); }

// The gauge only moves forward and ends at its range.
void expectGaugeRisesTo(const RecordingReport& report, int range) {
    // Starting at -1 lets a first value of 0 pass the strictly-greater check. A repeated value
    // fails it, so the gauge must rise at every step.
    int last = -1;
    for (const RecordingReport::Event& e : report.events()) {
        if (e.kind != RecordingReport::Event::GaugeValue) continue;
        EXPECT_GT(e.value, last);
        last = e.value;
    }
    EXPECT_EQ(last, range);
}

// Rebuilds the gene for a reported placement, copying its string, fret and its converted and
// impossible flags. This lets the test recompute costs with placementCost.
Gene geneOf(Instrument* instrument, const PlacedNote& note) {
    return Gene(instrument, note.string, note.fret, note.converted, note.impossible);
}

} // namespace

// getLogFilename returns a copy, so appending to `copy` leaves the setting unchanged. The enum
// values are pinned because the word tables and presets are indexed by number.
TEST(DeepSearchSettings, DefaultsAndCopies) {
    DeepSearchSettings settings;
    EXPECT_EQ(settings.getComplexity(), COMPLEXITY_NORMAL);
    EXPECT_EQ(settings.getInitialPosition(), POSITION_CURRENT);
    EXPECT_TRUE(settings.getLogFilename().empty());
    settings.setLogFilename("run.log");
    wxString copy = settings.getLogFilename();
    copy += "x";
    EXPECT_EQ(settings.getLogFilename(), "run.log");
    EXPECT_EQ(static_cast<int>(COMPLEXITY_ULTRA_HIGH), 3);
    EXPECT_EQ(static_cast<int>(POSITION_ALL), 1);
}

TEST(DeepSearchWords, PresetsWordsAndScores) {
    struct Case { int complexity, individuals, generations; const char* word; };
    // The four complexity presets, as population size and number of generations, with the word the
    // log prints for each.
    const Case cases[] = {{0, 170, 450, "Normal"}, {1, 350, 600, "High"}, {2, 550, 800, "Very high"}, {3, 800, 1000, "Ultra high"}};
    for (const Case& c : cases) {
        int individuals = 0, generations = 0;
        ASSERT_TRUE(complexityPreset(c.complexity, individuals, generations));
        EXPECT_EQ(individuals, c.individuals);
        EXPECT_EQ(generations, c.generations);
        EXPECT_EQ(complexityWord(c.complexity), c.word);
    }
    int individuals = 1, generations = 2;
    // An unknown complexity returns false and leaves both outputs as they were (individuals stays
    // 1), and its word is empty.
    EXPECT_FALSE(complexityPreset(4, individuals, generations));
    EXPECT_EQ(individuals, 1);
    EXPECT_EQ(complexityWord(4), "");
    // Only frets 0, 8, 12 and 16 have a word; any other fret, such as 5, gives an empty string.
    EXPECT_EQ(startingFretWord(0), "Lower on the neck");
    EXPECT_EQ(startingFretWord(8), "Middle-area");
    EXPECT_EQ(startingFretWord(12), "Default");
    EXPECT_EQ(startingFretWord(16), "Higher on the neck");
    EXPECT_EQ(startingFretWord(5), "");
    // A score of 37 over 5 batches gives 7, and 0 batches give 0.
    EXPECT_EQ(tablatureScore(37, 5), 7);
    EXPECT_EQ(tablatureScore(37, 0), 0);
}

TEST(DeepSearchEngine, FourRunsKeepTheLowestScoreAndWriteItAtTheEnd) {
    // Two strings (open 40 and 48): pitch 52 is string 0 fret 12 or string 1 fret 4. Starting
    // from fret 12 costs nothing, from 0, 8 and 16 it costs 4 more.
    auto instrument = makeGuitar({40, 48}, 22);
    // Seven equal notes form one batch of 5 and one of 2, which is why each run moves the gauge by
    // 5 and then by 2, and four runs give range:28.
    const std::vector<MIDINote> notes = melody(std::vector<int>(7, 52));
    ConversionInput input = inputFor(notes, instrument.get(), 12);
    input.options.aboveTwelveRule = false;
    for (bool parallel : {false, true}) {
        SCOPED_TRACE(parallel);
        RandomSource random(41);
        RecordingReport report;
        DeepSearchEngine engine(input, settingsWith(POSITION_ALL), TabIdentity(), report, random);
        EXPECT_EQ(engine.getPopulationSize(), 170);
        EXPECT_EQ(engine.getNumGenerations(), 450);
        // The preset sizes read above are replaced by a search size the test can finish quickly.
        engine.setSearchSize(100, 200);
        engine.setParallelRuns(parallel);
        ASSERT_TRUE(engine.run());
        // Only the sequential order has a fixed order of gauge events. Side by side, the summary
        // is compared without later gauge values, and expectGaugeRisesTo checks the order instead.
        if (!parallel) {
            EXPECT_EQ(report.summary(), "clear range:28 value:0 value:5 value:7 value:12 value:14 value:19 value:21 "
                                        "value:26 value:28 columns:7 done:0");
        }
        EXPECT_EQ(withoutGaugeValues(report), "clear range:28 value:0 columns:7 done:0");
        expectGaugeRisesTo(report, 28);
        // The run from fret 12 scores 2 and the other three score 6, as the four-run log test
        // below shows, so the lowest score is 2.
        EXPECT_EQ(engine.getResultScore(), 2);
        EXPECT_EQ(engine.getNumBatches(), 2);
        const auto& outcome = report.events().back().outcome;
        EXPECT_EQ(outcome.resultScore, 2);
        EXPECT_EQ(outcome.numBatches, 2);
        for (const PlacedNote& note : report.placedNotes()) {
            EXPECT_EQ(note.string, 0);
            EXPECT_EQ(note.fret, 12);
        }
    }
}

TEST(DeepSearchEngine, FourRunsSideBySideGiveTheSameResultAsInSequence) {
    // Each run has its own random source and instrument: where it runs changes nothing.
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = randomTrack(40, 60);
    // For each seed, the sequential and the side-by-side search must agree on score, evaluation
    // count and every placement.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        ConversionInput input = inputFor(notes, guitar.get(), 12);
        RecordingReport reports[2];
        int scores[2] = {0, 0};
        long long evaluations[2] = {0, 0};
        for (int parallel = 0; parallel < 2; ++parallel) {
            RandomSource random(seed);
            DeepSearchEngine engine(input, settingsWith(POSITION_ALL), TabIdentity(), reports[parallel], random);
            engine.setSearchSize(20, 15);
            engine.setParallelRuns(parallel == 1);
            ASSERT_TRUE(engine.run());
            scores[parallel] = engine.getResultScore();
            evaluations[parallel] = engine.getNumEvaluations();
        }
        EXPECT_EQ(scores[0], scores[1]);
        EXPECT_EQ(evaluations[0], evaluations[1]);
        const std::vector<PlacedNote> a = reports[0].placedNotes(), b = reports[1].placedNotes();
        ASSERT_EQ(a.size(), notes.size());
        ASSERT_EQ(b.size(), notes.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].string, b[i].string) << i;
            EXPECT_EQ(a[i].fret, b[i].fret) << i;
        }
    }
    // The runs' sources differ from each other and from the engine's own.
    std::set<std::uint64_t> seeds{7};
    // Four run seeds plus the engine's own seed 7 must give five distinct values.
    for (int r = 0; r < 4; ++r) seeds.insert(DeepSearchEngine::runSeed(7, r));
    EXPECT_EQ(seeds.size(), 5u);
}

TEST(DeepSearchEngine, EqualRunsKeepTheEarliest) {
    // Pitch 50: string 0 fret 10 or string 1 fret 2. Runs from 0, 8 and 12 all score 4, the
    // first of them (string 1, fret 2) is the result.
    auto instrument = makeGuitar({40, 48}, 22);
    const std::vector<MIDINote> notes = melody(std::vector<int>(7, 50));
    ConversionInput input = inputFor(notes, instrument.get(), 12);
    input.options.aboveTwelveRule = false;
    RandomSource random(42);
    RecordingReport report;
    DeepSearchEngine engine(input, settingsWith(POSITION_ALL), TabIdentity(), report, random);
    engine.setSearchSize(100, 200);
    ASSERT_TRUE(engine.run());
    EXPECT_EQ(engine.getResultScore(), 4);
    for (const PlacedNote& note : report.placedNotes()) {
        EXPECT_EQ(note.string, 1);
        EXPECT_EQ(note.fret, 2);
    }
}

TEST(DeepSearchEngine, OneRunWritesBatchesAndScoresWithCarriedGenes) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = randomTrack(43, 12);
    // The first batch of the fixture's twelve notes must hold five notes for the hand-worked cost
    // below to match its batches.
    const int batches[] = {batchSizeAt(notes.data(), 12, 0, 5), 0};
    ASSERT_EQ(batches[0], 5);   // the fixture's first notes are single notes
    // Fret 30 is above the guitar's 22 frets, which is why the carried start genes are clamped to
    // 22.
    for (int startFret : {0, 30}) {
        SCOPED_TRACE(startFret);
        ConversionInput input = inputFor(notes, guitar.get(), startFret);
        RandomSource random(43);
        RecordingReport report;
        DeepSearchEngine engine(input, settingsWith(POSITION_CURRENT), TabIdentity(), report, random);
        engine.setSearchSize(30, 30);
        ASSERT_TRUE(engine.run());
        ASSERT_EQ(report.events().back().kind, RecordingReport::Event::Finished);
        const std::vector<PlacedNote> placed = report.placedNotes();
        ASSERT_EQ(placed.size(), notes.size());
        // Recompute every batch's cost: the first after three genes at the start fret (clamped
        // to the 22 frets), each later one after the last three placements before it.
        const int fret = std::min(startFret, 22);
        std::vector<Gene> carried(3, Gene(guitar.get(), 0, fret, false, false));
        // Each batch's cost uses three genes of context followed by the batch's placed notes. The
        // sum over all batches must equal the engine's score, and the number of batches must equal
        // its batch count.
        int expected = 0, start = 0, count = 0;
        while (start < 12) {
            const int size = batchSizeAt(notes.data(), 12, start, 5);
            std::vector<Gene> genes = carried;
            for (int k = 0; k < size; ++k) genes.push_back(geneOf(guitar.get(), placed[static_cast<std::size_t>(start + k)]));
            expected += placementCost(genes.data(), static_cast<int>(genes.size()), true);
            // The last three genes, placed notes or start genes, become the context for the next
            // batch.
            carried.assign(genes.end() - 3, genes.end());
            start += size;
            ++count;
        }
        EXPECT_EQ(engine.getResultScore(), expected);
        EXPECT_EQ(engine.getNumBatches(), count);
        EXPECT_EQ(report.events().back().outcome.resultScore, expected);
    }
}

TEST(DeepSearchEngine, OutOfRangeCountsPerRun) {
    auto guitar = standardGuitar();
    // One note out of range; or one of unknown pitch (read back from a tab's "!"), which
    // not even the octave conversion places.
    std::vector<MIDINote> outOfRange = melody({60, 99, 64, 65, 67, 69});
    std::vector<MIDINote> pitchUnknown = melody({60, 0, 64, 65, 67, 69});
    pitchUnknown[1].pitchUnknown = true;
    struct Case { DeepSearchInitialPosition position; int threshold; std::string summary; };
    // With threshold 1 the one bad note is tolerated and all notes are placed. With threshold 0
    // the search stops at once with the same state and done words as the worker test. Range is 6
    // notes for one run and 24 for four runs.
    const Case cases[] = {
        {POSITION_ALL, 1, "clear range:24 value:0 value:5 value:6 value:11 value:12 value:17 value:18 value:23 value:24 columns:6 done:0"},
        {POSITION_ALL, 0, "clear range:24 value:0 state:3 done:241"},
        {POSITION_CURRENT, 0, "clear range:6 value:0 state:3 done:241"},
        {POSITION_CURRENT, 1, "clear range:6 value:0 columns:5 value:5 columns:1 value:6 done:0"},
    };
    for (const std::vector<MIDINote>* notes : {&outOfRange, &pitchUnknown}) {
        for (const Case& c : cases) {
            ConversionInput input = inputFor(*notes, guitar.get(), 12);
            input.outOfRangeThreshold = c.threshold;
            // Conversion is turned on only for the unknown pitch, which still stays unplaced, so
            // both tracks give the same summaries.
            input.convertOutOfRange = notes == &pitchUnknown;
            for (bool parallel : {false, true}) {
                RandomSource random(44);
                RecordingReport report;
                DeepSearchEngine engine(input, settingsWith(c.position), TabIdentity(), report, random);
                engine.setSearchSize(20, 10);
                engine.setParallelRuns(parallel);
                ASSERT_TRUE(engine.run());
                EXPECT_EQ(parallel ? withoutGaugeValues(report) : report.summary(),
                          parallel ? withoutGaugeValues(c.summary) : c.summary);
            }
        }
    }
}

TEST(DeepSearchEngine, NoNotesGiveAZeroScore) {
    auto guitar = standardGuitar();
    // An empty track from either position must give a score of 0 and no batches, and
    // tablatureScore must then be 0 as well.
    const std::vector<MIDINote> notes;
    for (auto position : {POSITION_CURRENT, POSITION_ALL}) {
        RandomSource random(45);
        RecordingReport report;
        DeepSearchEngine engine(inputFor(notes, guitar.get(), 12), settingsWith(position), TabIdentity(), report, random);
        ASSERT_TRUE(engine.run());
        EXPECT_EQ(engine.getResultScore(), 0);
        EXPECT_EQ(engine.getNumBatches(), 0);
        EXPECT_EQ(tablatureScore(engine.getResultScore(), engine.getNumBatches()), 0);
    }
}

TEST(DeepSearchLog, OneRunByteForByte) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = melody({60, 62, 99, 65, 67, 69, 71});
    const std::string path = makeTempDir() + "/deep search.log";
    ConversionInput input = inputFor(notes, guitar.get(), 8);
    TabIdentity tab;
    tab.title = wxString::FromUTF8("Caf\xC3\xA9 \xE2\x99\xAB");
    tab.trackName = "";
    tab.instrumentName = "Guitar (6 strings)";
    tab.tuningName = "Standard tuning - EADGBE";
    tab.numFrets = 22;
    tab.transpositionValue = -3;
    RandomSource random(46);
    RecordingReport report;
    // VERY_HIGH gives a population of 550 and the word "Very high". Fret 8 gives "Middle-area".
    // The clock reads 10.0 and then 12.5, which is the 2.500000 seconds in the log.
    DeepSearchEngine engine(input, settingsWith(POSITION_CURRENT, wxString::FromUTF8(path), COMPLEXITY_VERY_HIGH), tab,
                            report, random, nullptr, steppingClock({10.0, 12.5}));
    EXPECT_EQ(engine.getPopulationSize(), 550);
    engine.setSearchSize(20, 10);
    ASSERT_TRUE(engine.run());
    // The header quotes the title, " - " and the empty track name. Pitch 99 is the one
    // out-of-range note, under the threshold of 20. The score is taken from the engine rather than
    // written out.
    const std::string expected =
        "Quarvel Deep Search log file for 'Caf\xC3\xA9 \xE2\x99\xAB - '.\r\n"
        "The following is a log of the data output by the Deep Search algorithm.\r\n" +
        std::string(71, '-') + "\r\n"
        "\r\n"
        "Score\r\n"
        "-----\r\n"
        "Total number of notes present in score: 7\r\n"
        "\r\n"
        "Instrument\r\n"
        "---------\r\n"
        "Instrument:       Guitar (6 strings)\r\n"
        "Tuning:           Standard tuning - EADGBE\r\n"
        "Frets per string: 22\r\n"
        "\r\n"
        "Deep Search Settings\r\n" +
        std::string(20, '-') + "\r\n"
        "Search complexity set to: Very high\r\n"
        "Initial position:         Middle-area\r\n"
        "Transposition value:      -3\r\n"
        "\r\n"
        "Deep Search Log Start\r\n" +
        std::string(21, '-') + "\r\n"
        "Solution 1: Middle-area\r\n"
        "Solution 1 score: " + std::to_string(engine.getResultScore()) + "\r\n"
        "Solution 1 out-of-range notes: 1\r\n"
        "Solution 1 total calculation time: 2.500000 seconds\r\n"
        "\r\n"
        "Best tablature found with score: " + std::to_string(engine.getResultScore()) + "\r\n";
    EXPECT_EQ(fileText(path), expected);
}

TEST(DeepSearchLog, FourRunsAndAStopWithAnError) {
    auto instrument = makeGuitar({40, 48}, 22);
    const std::vector<MIDINote> notes = melody(std::vector<int>(7, 52));
    const std::string dir = makeTempDir();
    {
        const std::string path = dir + "/all.log";
        // A file already at the log's path must be replaced: "old text" may not appear in the new
        // log.
        ASSERT_TRUE(writeFileAtomically(wxString::FromUTF8(path), "old text that must go", 21));
        ConversionInput input = inputFor(notes, instrument.get(), 5);
        input.options.aboveTwelveRule = false;
        RandomSource random(47);
        RecordingReport report;
        DeepSearchEngine engine(input, settingsWith(POSITION_ALL, wxString::FromUTF8(path), DeepSearchComplexity(9)),
                                TabIdentity(), report, random, nullptr,
                                steppingClock({0.0, 1.0, 1.0, 1.25, 1.25, 3.0, 3.0, 3.000001}));
        // Complexity 9 is logged as "Unknown!", while its sizes stay at the normal preset.
        EXPECT_EQ(engine.getPopulationSize(), 170);   // an unknown complexity keeps the first preset
        engine.setSearchSize(100, 200);
        engine.setParallelRuns(false);   // the clock's readings are taken in run order
        ASSERT_TRUE(engine.run());
        const std::string text = fileText(path);
        EXPECT_EQ(text.find("old text"), std::string::npos);
        const std::string runs =
            "Search complexity set to: Unknown!\r\n"
            "Initial position:         All initial positions\r\n";
        EXPECT_NE(text.find(runs), std::string::npos);
        const std::string tail =
            "Deep Search Log Start\r\n" + std::string(21, '-') + "\r\n"
            "Solution 1: Lower on the neck\r\nSolution 1 score: 6\r\nSolution 1 out-of-range notes: 0\r\n"
            "Solution 1 total calculation time: 1.000000 seconds\r\n\r\n"
            "Solution 2: Middle-area\r\nSolution 2 score: 6\r\nSolution 2 out-of-range notes: 0\r\n"
            "Solution 2 total calculation time: 0.250000 seconds\r\n\r\n"
            "Solution 3: Default\r\nSolution 3 score: 2\r\nSolution 3 out-of-range notes: 0\r\n"
            "Solution 3 total calculation time: 1.750000 seconds\r\n\r\n"
            "Solution 4: Higher on the neck\r\nSolution 4 score: 6\r\nSolution 4 out-of-range notes: 0\r\n"
            "Solution 4 total calculation time: 0.000001 seconds\r\n\r\n"
            "Best tablature found with score: 2\r\n";
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    }
    {
        // Gives up in the first batch: head, settings and the start heading only.
        const std::string path = dir + "/error.log";
        const std::vector<MIDINote> high = melody({52, 99, 52, 52, 52});
        // Fret 16 gives the "Higher on the neck" line. Pitch 99 with threshold 0 stops the search
        // in its first batch, so the log ends right after the start heading.
        ConversionInput input = inputFor(high, instrument.get(), 16);
        input.outOfRangeThreshold = 0;
        RandomSource random(48);
        RecordingReport report;
        DeepSearchEngine engine(input, settingsWith(POSITION_CURRENT, wxString::FromUTF8(path)), TabIdentity(), report,
                                random);
        engine.setSearchSize(20, 10);
        ASSERT_TRUE(engine.run());
        const std::string text = fileText(path);
        EXPECT_NE(text.find("Initial position:         Higher on the neck\r\n"), std::string::npos);
        const std::string ending = "Deep Search Log Start\r\n" + std::string(21, '-') + "\r\n";
        EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
        EXPECT_EQ(text.find("Best tablature"), std::string::npos);
    }
}

namespace {

// Stops the run carried by one thread (the one that calls run(), which takes the first
// starting position); the runs on the other threads go on to their end, as runs do that
// finish before the user cancels.
class StopOneThread final : public WorkerCheckpoint {
public:
    explicit StopOneThread(std::thread::id stopped) : stopped_(stopped) {}
    // Returns false only on the thread whose id was given, so only that thread's run is stopped.
    bool proceed() override { return std::this_thread::get_id() != stopped_; }

private:
    std::thread::id stopped_;
};

// A clock of its own for each thread: it stands at 0 at a thread's first reading and has
// moved on by step at every later one.
std::function<double()> clockPerThread(double step) {
    // A map of reading counts per thread, under a mutex because runs read the clock from several
    // threads at once. With step 1.5, each thread reads 0 and then 1.5, so every finished run logs
    // 1.5 seconds.
    struct Readings {
        std::mutex mutex;
        std::map<std::thread::id, int> count;
    };
    auto readings = std::make_shared<Readings>();
    return [readings, step] {
        std::lock_guard<std::mutex> lock(readings->mutex);
        return step * readings->count[std::this_thread::get_id()]++;
    };
}

// The "total calculation time" of every solution in a log, in the log's order.
std::vector<std::pair<int, double>> loggedRunTimes(const std::string& log) {
    std::vector<std::pair<int, double>> times;
    // Captures the solution number and its seconds from each time line.
    const std::regex line("Solution ([0-9]+) total calculation time: ([0-9.]+) seconds");
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it)
        times.emplace_back(std::stoi((*it)[1]), std::stod((*it)[2]));
    return times;
}

double processCpuSeconds() {
    // CLOCK_PROCESS_CPUTIME_ID counts processor time of every thread in the process, unlike wall
    // time.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

TEST(DeepSearchLog, AStopLogsEveryRunThatHadFinishedInRunOrder) {
    auto instrument = makeGuitar({40, 48}, 22);
    const std::vector<MIDINote> notes = melody(std::vector<int>(7, 52));
    ConversionInput input = inputFor(notes, instrument.get(), 12);
    input.options.aboveTwelveRule = false;
    const std::string path = makeTempDir() + "/stopped.log";
    RandomSource random(50);
    RecordingReport report;
    // The stop is keyed to this test's thread, which carries run 1, so run() returns false and no
    // Finished event is reported.
    StopOneThread stop(std::this_thread::get_id());
    DeepSearchEngine engine(input, settingsWith(POSITION_ALL, wxString::FromUTF8(path)), TabIdentity(), report, random,
                            &stop, clockPerThread(1.5));
    engine.setSearchSize(100, 200);
    EXPECT_FALSE(engine.run());
    for (const RecordingReport::Event& e : report.events()) EXPECT_NE(e.kind, RecordingReport::Event::Finished);

    // Runs 2 to 4 had finished: each is logged with its score and its own time; the stopped
    // run and the best tablature are not.
    const std::string text = fileText(path);
    // The tail ends after run 4's blank line: no line for run 1 and no best-tablature line follow.
    const std::string tail =
        "Deep Search Log Start\r\n" + std::string(21, '-') + "\r\n"
        "Solution 2: Middle-area\r\nSolution 2 score: 6\r\nSolution 2 out-of-range notes: 0\r\n"
        "Solution 2 total calculation time: 1.500000 seconds\r\n\r\n"
        "Solution 3: Default\r\nSolution 3 score: 2\r\nSolution 3 out-of-range notes: 0\r\n"
        "Solution 3 total calculation time: 1.500000 seconds\r\n\r\n"
        "Solution 4: Higher on the neck\r\nSolution 4 score: 6\r\nSolution 4 out-of-range notes: 0\r\n"
        "Solution 4 total calculation time: 1.500000 seconds\r\n\r\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(DeepSearchLog, RunsSideBySideLogTheirOwnTimeNotTheTimeTheyShared) {
    // On one processor four runs side by side each take about four times their own work in
    // wall time. Each run's logged time is its own work: together no more than the
    // processor time that the whole search took.
    cpu_set_t before, one;
    // The current affinity set is saved and the process is pinned to its first processor, so the
    // four runs must share one processor.
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &one);
            break;
        }
    if (sched_setaffinity(0, sizeof one, &one) != 0) GTEST_SKIP() << "the test cannot keep to one processor";

    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = randomTrack(51, 120);
    const std::string path = makeTempDir() + "/times.log";
    RandomSource random(51);
    RecordingReport report;
    DeepSearchEngine engine(inputFor(notes, guitar.get(), 12), settingsWith(POSITION_ALL, wxString::FromUTF8(path)),
                            TabIdentity(), report, random);
    engine.setSearchSize(80, 250);
    const double cpuBefore = processCpuSeconds();
    const bool finished = engine.run();
    const double cpuUsed = processCpuSeconds() - cpuBefore;
    // The affinity is restored before any ASSERT, so a failing check cannot leave the test process
    // pinned.
    sched_setaffinity(0, sizeof before, &before);
    ASSERT_TRUE(finished);

    const auto times = loggedRunTimes(fileText(path));
    ASSERT_EQ(times.size(), 4u);
    double logged = 0.0;
    for (std::size_t r = 0; r < times.size(); ++r) {
        EXPECT_EQ(times[r].first, static_cast<int>(r) + 1);
        EXPECT_GT(times[r].second, 0.0);
        logged += times[r].second;
    }
    // A factor of 1.5 leaves room for the engine's own work, while a sum of shared wall times,
    // about four times larger, would exceed it.
    EXPECT_LT(logged, 1.5 * cpuUsed) << "logged " << logged << " s against " << cpuUsed << " s of processor time";
}

TEST(DeepSearchLog, TabIdentityComesFromTheDocument) {
    TablatureDocument document;
    document.setTitle("Song");
    document.setTrackName("Lead");
    document.getContext()->setTranspositionValue(2);
    // A new document gives the identity of the standard six-string guitar with 22 frets, along
    // with the title, track and transposition set above.
    const TabIdentity tab = tabIdentityOf(document);
    EXPECT_EQ(tab.title, "Song");
    EXPECT_EQ(tab.trackName, "Lead");
    EXPECT_EQ(tab.instrumentName, "Guitar (6 strings)");
    EXPECT_EQ(tab.tuningName, "Standard tuning - EADGBE");
    EXPECT_EQ(tab.numFrets, 22);
    EXPECT_EQ(tab.transpositionValue, 2);

    // The document keeps 37 as its global score and 7 as its tablature score, as
    // tablatureScore(37, 5) gives. With 0 batches the tablature score is 0.
    applyDeepSearchScores({GA_SUCCESS, 37, 5}, document);
    EXPECT_EQ(document.getGlobalScore(), 37);
    EXPECT_EQ(document.getTablatureScore(), 7);
    applyDeepSearchScores({GA_SUCCESS, 0, 0}, document);
    EXPECT_EQ(document.getTablatureScore(), 0);
}

TEST(DeepSearchLog, UnwritableFileDoesNotStopTheSearch) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = melody({60, 62, 64});
    const std::string path = makeTempDir() + "/missing folder/x.log";
    RandomSource random(49);
    RecordingReport report;
    // wxLogNull silences wx log messages for the rest of the test, while the failed log open is
    // met.
    wxLogNull quiet;
    DeepSearchEngine engine(inputFor(notes, guitar.get(), 12), settingsWith(POSITION_CURRENT, wxString::FromUTF8(path)),
                            TabIdentity(), report, random);
    engine.setSearchSize(20, 10);
    ASSERT_TRUE(engine.run());
    EXPECT_EQ(report.events().back().outcome.code, GA_SUCCESS);
    // The search still succeeds, and nothing is created at the unreachable path.
    EXPECT_FALSE(wxFileName::FileExists(wxString::FromUTF8(path)));
}
