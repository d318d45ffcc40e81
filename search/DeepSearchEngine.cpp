/*
 * Runs a Deep Search and optionally logs it. The constructor writes the log head and takes the
 * population and generation counts from the complexity preset. run() follows one of two paths.
 * With one run, the engine's own batch search writes each batch's best placement to the report as
 * it goes. With four runs, run() builds one Run per starting fret, each with its own instrument
 * copy, seed, gauge slot and checkpoint, and executes them on threads or one after the other.
 * Their RunResults then pass through takeRun in run order, which keeps the lowest score, and
 * addBestToTab writes the winner to the tab. SharedGauge sums the runs' progress under a mutex,
 * and RunCheckpoint lets a run that gave up stop the later ones.
 */
#include "search/DeepSearchEngine.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <time.h>

#include "music/Instrument.h"
#include "platform/RandomSource.h"
#include "search/DeepSearchWords.h"
#include "search/WorkerCheckpoint.h"
#include "search/Population.h"

namespace quarvel {

// Joins seconds and nanoseconds into one value; e.g. 2 s and 250000000 ns give 2.25.
double threadCpuSeconds() {
    timespec now{};
    // When the clock cannot be read the time is 0.0, so a run measured this way can show 0 seconds
    // instead of failing.
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0.0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

namespace {
// Starting frets of the four runs, indexed by run number; startingFretWord has a word for each of
// them, so logRun always names a four-run solution.
const int kRunFrets[4] = {0, 8, 12, 16};
} // namespace

DeepSearchEngine::DeepSearchEngine(const ConversionInput& in, const DeepSearchSettings& options,
                                   const TabIdentity& identity, ConversionReport& out, RandomSource& source,
                                   WorkerCheckpoint* check, std::function<double()> runClock)
    : BatchSearch(in, out, source, check), settings(options), tab(identity), clock(std::move(runClock)) {
    // One default note per score note, so addBestToTab can index bestNotes by note number even
    // before a run has replaced it.
    bestNotes.assign(static_cast<std::size_t>(input.numNotes), TabNote());
    // Normal-complexity values; setVariables overwrites them from the preset, and an unknown
    // complexity, for which complexityPreset sets nothing, keeps these.
    populationSize = 170;
    numGenerations = 450;
    // An empty log filename leaves logging false, and every later log() call then writes nothing.
    if (!settings.getLogFilename().empty()) {
        logging = true;
        logger = std::make_unique<DataLogger>(settings.getLogFilename());
        log("Quarvel Deep Search log file for '" + tab.title + " - " + tab.trackName + "'.");
        log("The following is a log of the data output by the Deep Search algorithm.");
        log(wxString('-', 71));
        log(wxString());
        log("Score");
        log("-----");
        log(wxString::Format("Total number of notes present in score: %i", input.numNotes));
        log(wxString());
        log("Instrument");
        log("---------");
        log("Instrument:       " + tab.instrumentName);
        log("Tuning:           " + tab.tuningName);
        log(wxString::Format("Frets per string: %i", tab.numFrets));
        log(wxString());
    }
    // Called after the head so the settings block follows it in the log.
    setVariables();
}

void DeepSearchEngine::log(const wxString& line) {
    // Each line gets a CR LF end because LogData adds none; the write's result is not checked, so
    // a failed line does not stop the search.
    if (logging) logger->LogData(line + "\r\n");
}

void DeepSearchEngine::setVariables() {
    complexityPreset(settings.getComplexity(), populationSize, numGenerations);
    // The preset above is applied whether or not a log is kept; only the settings block depends on
    // logging.
    if (!logging) return;
    wxString complexity = complexityWord(settings.getComplexity());
    if (complexity.empty()) complexity = "Unknown!";
    wxString position;
    // With all positions the four runs have their own frets, so no single fret is named; otherwise
    // a fret other than 0, 8, 12 or 16 has no word and is logged as "Error!".
    if (settings.getInitialPosition() == POSITION_ALL) {
        position = "All initial positions";
    } else {
        position = startingFretWord(input.initialFret);
        if (position.empty()) position = "Error!";
    }
    log("Deep Search Settings");
    log(wxString('-', 20));
    log("Search complexity set to: " + complexity);
    log("Initial position:         " + position);
    log(wxString::Format("Transposition value:      %i", tab.transpositionValue));
    log(wxString());
}

// What one run of a four-run search leaves behind.
struct DeepSearchEngine::RunResult {
    RunEnd end = RunEnd::Completed;
    int score = 0;
    int outOfRange = 0;
    int numBatches = 0;
    double seconds = 0.0;
    long long evaluations = 0;
    std::vector<TabNote> notes;
};

namespace {

// The gauge of a four-run search counts the notes placed by all runs together. Each run
// reports its own count through one of these; the sum goes to the engine's report, one
// run at a time.
struct SharedGauge {
    ConversionReport& target;
    std::mutex mutex;
    // The last count each run reported, indexed by run number; read and written only under the
    // mutex.
    int placed[4] = {0, 0, 0, 0};
    explicit SharedGauge(ConversionReport& report) : target(report) {}
};

class RunGauge final : public ConversionReport {
public:
    RunGauge(SharedGauge& shared, int run) : shared_(shared), run_(run) {}
    // Stores this run's count and reports the sum of all four slots; e.g. runs at 30, 10, 0 and 50
    // notes put the gauge at 90. The lock makes the target receive one call at a time, each sum
    // including every slot written before it.
    void setGaugeValue(int value) override {
        std::lock_guard<std::mutex> lock(shared_.mutex);
        shared_.placed[run_] = value;
        shared_.target.setGaugeValue(shared_.placed[0] + shared_.placed[1] + shared_.placed[2] + shared_.placed[3]);
    }
    // A run writes nothing into the tab; the engine does, once the runs are done.
    void clearTab() override {}
    void setGaugeRange(int) override {}
    void addColumns(const std::vector<PlacedNote>&) override {}
    void setTabState(ProgramState) override {}
    void finished(const ConversionOutcome&) override {}

private:
    SharedGauge& shared_;
    int run_;
};

// The user's pause and stop requests, and the engine's own stop for a run whose result can
// no longer count (an earlier run gave up).
class RunCheckpoint final : public WorkerCheckpoint {
public:
    explicit RunCheckpoint(WorkerCheckpoint* user) : user_(user) {}
    // Once abandoned, the user's checkpoint is no longer asked; with no user checkpoint the run is
    // paused or stopped only by abandon.
    bool proceed() override {
        if (abandoned_.load(std::memory_order_relaxed)) return false;
        return user_ == nullptr || user_->proceed();
    }
    void abandon() { abandoned_ = true; }

private:
    WorkerCheckpoint* user_;
    // Atomic because abandon is called from the thread of an earlier run while this run's thread
    // polls proceed.
    std::atomic<bool> abandoned_{false};
};

} // namespace

// One run of a four-run search: the batch search from one starting fret with its own
// random source and instrument, keeping its placements instead of writing them.
class DeepSearchEngine::Run final : public BatchSearch {
public:
    // The base gets a copy of the input that points at this run's own instrument instead of
    // input.instrument; ownInstrument is read before it is moved into the member.
    Run(const ConversionInput& in, int individuals, int generations, std::unique_ptr<Instrument> ownInstrument,
        std::uint64_t seed, SharedGauge& gauge, int run, WorkerCheckpoint* user)
        : BatchSearch(withInstrument(in, ownInstrument.get()), gaugeOfRun, randomOfRun, &checkpointOfRun),
          instrument(std::move(ownInstrument)), randomOfRun(seed), gaugeOfRun(gauge, run), checkpointOfRun(user) {
        // The engine passes its preset sizes, so all four runs search with the same population and
        // generation count.
        setSearchSize(individuals, generations);
    }

    // result is written only by this run, and it receives the placements, score, batch count,
    // evaluations and the clock time between start and end.
    void execute(int startFret, const std::function<double()>& clock, RunResult& result) {
        const double began = clock();
        // One slot per score note; saveResults fills them in batch order through count.
        result.notes.assign(static_cast<std::size_t>(input.numNotes), TabNote());
        int placed = 0, count = 0;
        result.score = 0;
        result.end = runBatches(startFret, placed, result.outOfRange, result.numBatches,
                                [&](const Population& population, const MIDINote* batch, int) {
                                    saveResults(population, batch, result, count);
                                });
        result.evaluations = getNumEvaluations();
        result.seconds = clock() - began;
    }
    void abandon() { checkpointOfRun.abandon(); }

private:
    static ConversionInput withInstrument(ConversionInput in, Instrument* instrument) {
        in.instrument = instrument;
        return in;
    }
    // Copies the best chromosome of each finished batch into the next free slots, taking velocity
    // and ticks from the batch's MIDI notes; e.g. batches of 5 then 3 notes fill slots 0-4 then
    // 5-7. The score adds each batch's best fitness, the same sum displayResults keeps for a
    // single run.
    static void saveResults(const Population& population, const MIDINote* batch, RunResult& result, int& count) {
        const Chromosome& best = population.bestIndividualRef();
        for (int k = 0; k < best.getNumNotes(); ++k) {
            const Gene& gene = best.geneData()[k];
            TabNote& entry = result.notes[static_cast<std::size_t>(count++)];
            entry.stringNum = gene.getStringNum();
            entry.fretNum = gene.getFretNum();
            entry.converted = gene.isConverted();
            entry.impossible = gene.isImpossible();
            entry.velocity = static_cast<std::uint32_t>(batch[k].velocity);
            entry.startTick = batch[k].startTick;
            entry.endTick = batch[k].endTick;
        }
        result.score += best.getFitness();
    }

    // The base class keeps references to these; it uses none of them before they exist.
    std::unique_ptr<Instrument> instrument;
    RandomSource randomOfRun;
    RunGauge gaugeOfRun;
    RunCheckpoint checkpointOfRun;
};

// The result depends only on baseSeed and run, so each run gets the same stream whether the runs
// go on threads or one after the other; multiplying by run + 1 means even run 0 does not xor the
// base seed with zero.
std::uint64_t DeepSearchEngine::runSeed(std::uint64_t baseSeed, int run) {
    std::uint64_t z = baseSeed ^ (0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(run + 1));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

bool DeepSearchEngine::run() {
    report.clearTab();
    const int runs = getNumRuns();
    // The range covers every run's notes; e.g. 120 notes and four runs give 480.
    report.setGaugeRange(input.numNotes * runs);
    report.setGaugeValue(0);
    log("Deep Search Log Start");
    log(wxString('-', 21));

    // A single run is the engine's own batch search: each batch is written through displayResults
    // as it is placed, and bestNotes is not used.
    if (runs == 1) {
        const double runStart = clock();
        // Starts at 0 because displayResults adds each batch's best fitness to it.
        resultScore = 0;
        int placed = 0, outOfRange = 0;
        const RunEnd end = runBatches(input.initialFret, placed, outOfRange, numBatches,
                                      [this](const Population& population, const MIDINote* batch, int) {
                                          displayResults(population, batch);
                                      });
        RunResult result;
        result.end = end;
        result.score = resultScore;
        result.outOfRange = outOfRange;
        result.numBatches = numBatches;
        result.seconds = clock() - runStart;
        bool stopped = false;
        // takeRun reports a give-up itself, so run returns true then; only a stop returns false.
        if (!takeRun(0, result, stopped)) return !stopped;
    } else {
        // The gauge outlives every Run, which hold a reference to it, because the runs are joined
        // or finished before this block ends.
        SharedGauge gauge(report);
        std::vector<std::unique_ptr<Run>> searches;
        for (int r = 0; r < runs; ++r)
            searches.push_back(std::make_unique<Run>(input, populationSize, numGenerations,
                                                     std::unique_ptr<Instrument>(copyInstrument(*input.instrument)),
                                                     runSeed(random.baseSeed(), r), gauge, r, checkpoint));
        std::vector<RunResult> results(static_cast<std::size_t>(runs));
        // The highest int, so the first completed run's score replaces it in takeRun.
        resultScore = INT_MAX;
        bool stopped = false;
        if (parallelRuns) {
            // A run that gives up makes every later run pointless: they are stopped at once.
            auto execute = [&](int r) {
                searches[static_cast<std::size_t>(r)]->execute(kRunFrets[r], clock, results[static_cast<std::size_t>(r)]);
                const RunEnd end = results[static_cast<std::size_t>(r)].end;
                if (end == RunEnd::OutOfRange || end == RunEnd::Elitism)
                    for (int later = r + 1; later < runs; ++later) searches[static_cast<std::size_t>(later)]->abandon();
            };
            std::vector<std::thread> threads;
            // Runs 1 to 3 get threads and run 0 uses the calling thread; every thread is joined
            // before any result is read, so each result is final below.
            for (int r = 1; r < runs; ++r) threads.emplace_back(execute, r);
            execute(0);
            for (std::thread& t : threads) t.join();
            // A stop reaches the runs wherever they are, and some may have finished before it:
            // each of those is logged, in run order, as one run after the other would have
            // logged them. A stopped search reports nothing.
            for (int r = 0; r < runs; ++r) {
                const RunResult& result = results[static_cast<std::size_t>(r)];
                // Evaluations are added as each result is read, also for runs read after a stop.
                evaluations += result.evaluations;
                if (result.end == RunEnd::Stopped) {
                    stopped = true;
                } else if (!stopped) {
                    // takeRun can return false here only for a give-up, because a Stopped end is
                    // caught above.
                    if (!takeRun(r, result, stopped)) return true; // gave up: its outcome is reported
                } else if (result.end == RunEnd::Completed) {
                    // After a stop a completed run is logged but not compared, so bestNotes and
                    // resultScore keep only the runs taken before the stop.
                    logRun(r, result);
                } else {
                    break; // a run that gave up ends the search; the runs after it do not count
                }
            }
            // A stopped four-run search writes nothing to the tab and reports no outcome.
            if (stopped) return false;
        } else {
            // A run starts only after the one before it was taken, so a give-up or stop ends the
            // loop before the later runs execute.
            for (int r = 0; r < runs; ++r) {
                searches[static_cast<std::size_t>(r)]->execute(kRunFrets[r], clock, results[static_cast<std::size_t>(r)]);
                evaluations += results[static_cast<std::size_t>(r)].evaluations;
                if (!takeRun(r, results[static_cast<std::size_t>(r)], stopped)) return !stopped;
            }
        }
        // Written once, with the lowest-scoring run's notes; e.g. scores 40, 35, 35 and 50 keep
        // run 1 (fret 8), because a tie does not replace the earlier run.
        addBestToTab();
    }
    log(wxString::Format("Best tablature found with score: %i", resultScore));
    report.finished({GA_SUCCESS, resultScore, numBatches});
    return true;
}

// Give-up outcomes are reported with score and batch count 0; an out-of-range give-up also marks
// the tab impossible.
bool DeepSearchEngine::takeRun(int r, const RunResult& result, bool& stopped) {
    switch (result.end) {
    case RunEnd::Stopped:
        stopped = true;
        return false;
    case RunEnd::OutOfRange:
        report.setTabState(STATE_IMPOSSIBLE);
        report.finished({GA_ERROR_OUT_OF_RANGE, 0, 0});
        return false;
    case RunEnd::Elitism:
        report.finished({GA_ERROR_ELITISM, 0, 0});
        return false;
    case RunEnd::Completed:
        break;
    }
    // Each taken run overwrites this, so the final report carries the last taken run's batch
    // count.
    numBatches = result.numBatches;
    // Strict less-than: a tie keeps the earlier run. A single run keeps no notes here, since its
    // batches were already written.
    if (getNumRuns() == 4 && result.score < resultScore) {
        bestNotes = result.notes;
        resultScore = result.score;
    }
    logRun(r, result);
    return true;
}

void DeepSearchEngine::logRun(int r, const RunResult& result) {
    const bool fourRuns = getNumRuns() == 4;
    const int n = r + 1;
    // A single run names input.initialFret, which may have no word and then logs an empty name.
    log(wxString::Format("Solution %i: ", n) + startingFretWord(fourRuns ? kRunFrets[r] : input.initialFret));
    log(wxString::Format("Solution %i score: %i", n, result.score));
    log(wxString::Format("Solution %i out-of-range notes: %i", n, result.outOfRange));
    // Six digits after the decimal point; FromCDouble uses the C locale, so the separator does not
    // follow the user's locale.
    log(wxString::Format("Solution %i total calculation time: ", n) + wxString::FromCDouble(result.seconds, 6) +
        " seconds");
    log(wxString());
}

void DeepSearchEngine::displayResults(const Population& population, const MIDINote* batch) {
    // Used only by a single run; over the search resultScore becomes the sum of the fitness of
    // each batch's best chromosome.
    resultScore += reportBest(population, batch).getFitness();
}

void DeepSearchEngine::addBestToTab() {
    // Cleared first so a second call does not append to the first one's columns; each best note
    // becomes one column through placedNote, by its index in input.notes.
    columns.clear();
    for (int i = 0; i < input.numNotes; ++i) {
        const TabNote& best = bestNotes[static_cast<std::size_t>(i)];
        columns.push_back(placedNote(input.notes, input.numNotes, i, best.stringNum, best.fretNum, best.converted,
                                     best.impossible));
    }
    report.addColumns(columns);
}

} // namespace quarvel
