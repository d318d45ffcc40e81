#pragma once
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

// Seconds on a steady clock (the default clock of a Deep Search's run times).
double steadySeconds();

// A Deep Search: the batch search with the population and generation count of a complexity
// preset, run once from the preferred starting fret (each batch written as it is placed) or
// four times from the frets 0, 8, 12 and 16 (only the best run written, at the end). Keeps
// the result score (sum of the batches' best fitness) and can write a log.
class DeepSearchEngine : public BatchSearch {
public:
    // Writes the head and the settings of the log when the settings name a log file.
    DeepSearchEngine(const ConversionInput& input, const DeepSearchSettings& settings, const TabIdentity& tab,
                     ConversionReport& report, RandomSource& random, WorkerCheckpoint* checkpoint = nullptr,
                     std::function<double()> clock = steadySeconds);

    void setVariables();
    // The whole search. False when it was stopped (nothing more is reported then).
    bool run();

    void displayResults(const Population& population, const MIDINote* batch);
    void saveResults(const Population& population, const MIDINote* batch);
    void updateBestSolution();
    void addBestToTab();

    int getResultScore() const { return resultScore; }
    int getNumBatches() const { return numBatches; }
    int getNumRuns() const { return settings.getInitialPosition() == POSITION_ALL ? 4 : 1; }
    const std::vector<TabNote>& getBestNotes() const { return bestNotes; }

private:
    void log(const wxString& line);

    DeepSearchSettings settings;
    TabIdentity tab;
    std::function<double()> clock;
    std::vector<TabNote> bestNotes;
    std::vector<TabNote> runNotes;
    int resultScore = INT_MAX;
    int runScore = INT_MAX;
    int runNoteCount = 0;
    int numBatches = 0;
    std::unique_ptr<DataLogger> logger;
    bool logging = false;
};

} // namespace quarvel
