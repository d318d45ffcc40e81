#include "search/DeepSearchEngine.h"

#include <chrono>

#include "search/DeepSearchWords.h"
#include "search/Population.h"

namespace quarvel {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

namespace {
const int kRunFrets[4] = {0, 8, 12, 16};
} // namespace

DeepSearchEngine::DeepSearchEngine(const ConversionInput& in, const DeepSearchSettings& options,
                                   const TabIdentity& identity, ConversionReport& out, RandomSource& source,
                                   WorkerCheckpoint* check, std::function<double()> runClock)
    : BatchSearch(in, out, source, check), settings(options), tab(identity), clock(std::move(runClock)) {
    bestNotes.assign(static_cast<std::size_t>(input.numNotes), TabNote());
    runNotes.assign(static_cast<std::size_t>(input.numNotes), TabNote());
    populationSize = 170;
    numGenerations = 450;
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
    setVariables();
}

void DeepSearchEngine::log(const wxString& line) {
    if (logging) logger->LogData(line + "\r\n");
}

void DeepSearchEngine::setVariables() {
    complexityPreset(settings.getComplexity(), populationSize, numGenerations);
    if (!logging) return;
    wxString complexity = complexityWord(settings.getComplexity());
    if (complexity.empty()) complexity = "Unknown!";
    wxString position;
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

bool DeepSearchEngine::run() {
    report.clearTab();
    const int runs = getNumRuns();
    report.setGaugeRange(input.numNotes * runs);
    report.setGaugeValue(0);
    log("Deep Search Log Start");
    log(wxString('-', 21));
    int placed = 0;
    for (int r = 0; r < runs; ++r) {
        const double runStart = clock();
        int startFret = input.initialFret;
        if (runs == 4) {
            startFret = kRunFrets[r];
            runScore = 0;
            runNoteCount = 0;
        } else {
            resultScore = 0;
        }
        int outOfRange = 0;
        const RunEnd end = runBatches(startFret, placed, outOfRange, numBatches,
                                      [this, runs](const Population& population, const MIDINote* batch, int) {
                                          if (runs == 4)
                                              saveResults(population, batch);
                                          else
                                              displayResults(population, batch);
                                      });
        if (end == RunEnd::Stopped) return false;
        if (end == RunEnd::OutOfRange) {
            report.setTabState(STATE_IMPOSSIBLE);
            report.finished({GA_ERROR_OUT_OF_RANGE, 0, 0});
            return true;
        }
        if (end == RunEnd::Elitism) {
            report.finished({GA_ERROR_ELITISM, 0, 0});
            return true;
        }
        if (runs == 4 && runScore < resultScore) updateBestSolution();
        const int n = r + 1;
        log(wxString::Format("Solution %i: ", n) + startingFretWord(startFret));
        log(wxString::Format("Solution %i score: %i", n, runs == 4 ? runScore : resultScore));
        log(wxString::Format("Solution %i out-of-range notes: %i", n, outOfRange));
        log(wxString::Format("Solution %i total calculation time: ", n) + wxString::FromCDouble(clock() - runStart, 6) +
            " seconds");
        log(wxString());
    }
    if (runs == 4) addBestToTab();
    log(wxString::Format("Best tablature found with score: %i", resultScore));
    report.finished({GA_SUCCESS, resultScore, numBatches});
    return true;
}

void DeepSearchEngine::displayResults(const Population& population, const MIDINote* batch) {
    resultScore += reportBest(population, batch).getFitness();
}

void DeepSearchEngine::saveResults(const Population& population, const MIDINote* batch) {
    const Chromosome& best = population.bestIndividualRef();
    for (int k = 0; k < best.getNumNotes(); ++k) {
        const Gene gene = best.getGene(k);
        TabNote& entry = runNotes[static_cast<std::size_t>(runNoteCount)];
        entry.stringNum = gene.getStringNum();
        entry.fretNum = gene.getFretNum();
        entry.converted = gene.isConverted();
        entry.impossible = gene.isImpossible();
        entry.velocity = static_cast<std::uint32_t>(batch[k].velocity);
        entry.startTick = batch[k].startTick;
        entry.endTick = batch[k].endTick;
        ++runNoteCount;
    }
    runScore += best.getFitness();
}

void DeepSearchEngine::updateBestSolution() {
    bestNotes = runNotes;
    resultScore = runScore;
}

void DeepSearchEngine::addBestToTab() {
    columns.clear();
    for (int i = 0; i < input.numNotes; ++i) {
        const TabNote& best = bestNotes[static_cast<std::size_t>(i)];
        columns.push_back(placedNote(input.notes, input.numNotes, i, best.stringNum, best.fretNum, best.converted,
                                     best.impossible));
    }
    report.addColumns(columns);
}

} // namespace quarvel
