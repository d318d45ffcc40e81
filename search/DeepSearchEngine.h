#pragma once
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "music/TabNote.h"
#include "search/BatchSearch.h"
#include "search/DataLogger.h"
#include "search/DeepSearchSettings.h"

namespace quarvel {

// What the Deep Search log says about the tab.
struct TabIdentity {
    wxString title;
    wxString trackName;
    wxString instrumentName;
    wxString tuningName;
    int numFrets = 22;
    int transpositionValue = 0;
};

// Processor time used by the calling thread, in seconds: the default clock of a Deep
// Search's run times. A run works on one thread, so this is the run's own time, whether the
// runs share the processors with each other or run one after the other, and without the
// time it spent paused.
double threadCpuSeconds();

// A Deep Search: the batch search with the population and generation count of a complexity
// preset, run once from the preferred starting fret (each batch written as it is placed) or
// four times from the frets 0, 8, 12 and 16 (only the best run written, at the end). Keeps
// the result score (sum of the batches' best fitness) and can write a log.
//
// The four runs are independent: each has its own random source (derived from the engine's
// base seed and the run's number) and its own copy of the instrument, so they run side by
// side on four threads and give the same placements as one after the other. Their results
// are taken in run order: the log lists them in that order, the lowest score wins and a tie
// keeps the earlier run; a run that gives up ends the search as if the runs after it had
// never started. A stop logs every run that had finished before it.
class DeepSearchEngine : public BatchSearch {
public:
    // Writes the head and the settings of the log when the settings name a log file.
    DeepSearchEngine(const ConversionInput& input, const DeepSearchSettings& settings, const TabIdentity& tab,
                     ConversionReport& report, RandomSource& random, WorkerCheckpoint* checkpoint = nullptr,
                     std::function<double()> clock = threadCpuSeconds);

    void setVariables();
    // The whole search. False when it was stopped (nothing more is reported then).
    bool run();

    void displayResults(const Population& population, const MIDINote* batch);
    void addBestToTab();

    // Four runs on threads of their own (the default) or one after the other (same results;
    // the gauge then moves in run order).
    void setParallelRuns(bool parallel) { parallelRuns = parallel; }

    int getResultScore() const { return resultScore; }
    int getNumBatches() const { return numBatches; }
    int getNumRuns() const { return settings.getInitialPosition() == POSITION_ALL ? 4 : 1; }
    const std::vector<TabNote>& getBestNotes() const { return bestNotes; }

    // The base seed of run r's random source in a four-run search.
    static std::uint64_t runSeed(std::uint64_t baseSeed, int run);

private:
    struct RunResult;
    class Run;
    void log(const wxString& line);
    // Logs one finished run and keeps it when it beats the best so far; false with the
    // outcome reported when it gave up, or without one when it was stopped.
    bool takeRun(int r, const RunResult& result, bool& stopped);
    // The log's lines of one finished run.
    void logRun(int r, const RunResult& result);

    DeepSearchSettings settings;
    TabIdentity tab;
    std::function<double()> clock;
    std::vector<TabNote> bestNotes;
    int resultScore = INT_MAX;
    int numBatches = 0;
    bool parallelRuns = true;
    std::unique_ptr<DataLogger> logger;
    bool logging = false;
};

} // namespace quarvel
