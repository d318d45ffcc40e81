// How fast the tablature search runs and how close it comes to the best placement.
//
// For a seeded track of 8192 notes (melody with some chords, standard guitar) it prints the
// normal conversion's time and number of chromosome evaluations, the time of a loop that
// only evaluates the same number of chromosomes (the floor the search cannot go below), and
// the result's total cost against the exact optimum of the cost function, per batch
// (exhaustive search given the carried genes) and per track (dynamic programming). Then,
// for each Deep Search level on the same track, the time of one starting position and of
// all four starting positions in the same run (side by side on their own threads), with
// the floor of the one-position search measured on a sample of its batches.
//
//   search_bench [notes [levels]]     e.g. search_bench 8192 03 (Normal and Ultra high only)
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "music/Instrument.h"
#include "music/MIDINote.h"
#include "platform/RandomSource.h"
#include "search/BatchSearch.h"
#include "search/Chromosome.h"
#include "search/DeepSearchEngine.h"
#include "search/DeepSearchWords.h"
#include "search/PlacementOptimum.h"
#include "search/RecordingReport.h"

using namespace quarvel;

namespace {

constexpr std::uint64_t kSeed = 20261214;
constexpr int kStartFret = 12;

std::unique_ptr<Instrument> standardGuitar() {
    auto guitar = std::make_unique<Guitar>(6, 22);
    const int open[] = {40, 45, 50, 55, 59, 64};
    for (int i = 0; i < 6; ++i) guitar->setIndividualTuning(i, static_cast<char>(open[i]));
    return guitar;
}

// A stepwise melody over the neck with a chord of 2 to 4 notes now and then.
std::vector<MIDINote> seededTrack(unsigned seed, int count) {
    std::mt19937 gen(seed);
    std::vector<MIDINote> notes;
    int pitch = 60, group = 0;
    long tick = 0;
    auto add = [&](int p) {
        MIDINote note;
        note.chordGroup = static_cast<std::uint8_t>(group);
        note.pitch = static_cast<std::uint8_t>(p);
        note.velocity = 90;
        note.startTick = tick;
        note.endTick = tick + 240;
        notes.push_back(note);
    };
    while (static_cast<int>(notes.size()) < count) {
        pitch = std::min(84, std::max(40, pitch + static_cast<int>(gen() % 9) - 4));
        if (gen() % 6 == 0) {
            const int size = 2 + static_cast<int>(gen() % 3);
            int p = std::min(76, std::max(57, pitch));
            for (int k = 0; k < size && static_cast<int>(notes.size()) < count && p >= 45; ++k) {
                add(p);
                p -= 3 + static_cast<int>(gen() % 5);
            }
        } else {
            add(pitch);
        }
        group ^= 1;
        tick += 240;
    }
    return notes;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

ConversionInput inputFor(const std::vector<MIDINote>& notes, Instrument* instrument) {
    ConversionInput input;
    input.numNotes = static_cast<int>(notes.size());
    input.notes = notes.data();
    input.instrument = instrument;
    input.initialFret = kStartFret;
    input.convertOutOfRange = true;
    input.outOfRangeThreshold = 20;
    input.timeDivision = 480;
    return input;   // the options dialog's defaults: all rules on, absolute elitism, factor 2
}

// Evaluates as many chromosomes as a search did, batch by batch with the same batch sizes
// and population, and nothing else.
// With sampleEvery > 1 only every so many batches are measured and the time is scaled up
// to all of them.
double evaluationFloor(const std::vector<MIDINote>& track, Instrument* instrument, int populationSize,
                       long long evaluations, long long& done, int sampleEvery = 1) {
    const int numNotes = static_cast<int>(track.size());
    int batches = 0;
    for (int start = 0; start < numNotes; start += batchSizeAt(track.data(), numNotes, start, 5)) ++batches;
    const long long perBatch = evaluations / std::max(1, batches);
    RandomSource random(kSeed);
    Gene carried(instrument, 0, kStartFret, false, false);
    carried.setFixed(true);
    double seconds = 0.0;
    volatile long long sink = 0;
    done = 0;
    std::vector<MIDINote> batch;
    int index = 0, measured = 0;
    for (int start = 0; start < numNotes; ++index) {
        const int size = batchSizeAt(track.data(), numNotes, start, 5);
        if (index % sampleEvery != 0) {
            start += size;
            continue;
        }
        ++measured;
        batch.assign(track.begin() + start, track.begin() + start + size);
        start += size;
        std::vector<Chromosome> chromosomes;
        chromosomes.reserve(static_cast<std::size_t>(populationSize));
        for (int k = 0; k < populationSize; ++k)
            chromosomes.emplace_back(size, batch.data(), instrument, carried, carried, carried, true, random);
        for (Chromosome& c : chromosomes) c.setAboveTwelveRule(true);
        const auto began = std::chrono::steady_clock::now();
        long long sum = 0;
        for (long long e = 0; e < perBatch; ++e) {
            Chromosome& c = chromosomes[static_cast<std::size_t>(e % populationSize)];
            c.evaluate();
            sum += c.getFitness();
        }
        seconds += secondsSince(began);
        sink = sink + sum;
        done += perBatch;
    }
    const double scale = static_cast<double>(batches) / std::max(1, measured);
    done = static_cast<long long>(static_cast<double>(done) * scale);
    return seconds * scale;
}

struct Quality {
    long long gaBatches = 0, optimumBatches = 0;
    long long gaTrack = 0, optimumTrack = 0;
    int impossible = 0;
};

Quality measureQuality(const std::vector<MIDINote>& track, Instrument* instrument, const std::vector<PlacedNote>& placed) {
    Quality q;
    const int numNotes = static_cast<int>(track.size());
    std::vector<Gene> genes;
    for (const PlacedNote& p : placed) {
        genes.emplace_back(instrument, p.string, p.fret, p.converted, p.impossible);
        q.impossible += p.impossible ? 1 : 0;
    }
    Gene carried[3];
    for (Gene& g : carried) g = Gene(instrument, 0, kStartFret, false, false);
    for (int start = 0; start < numNotes;) {
        const int size = batchSizeAt(track.data(), numNotes, start, 5);
        std::vector<Gene> row(carried, carried + 3);
        row.insert(row.end(), genes.begin() + start, genes.begin() + start + size);
        q.gaBatches += placementCost(row.data(), static_cast<int>(row.size()), true);
        q.optimumBatches += exhaustiveBatchOptimum(carried, track.data() + start, size, instrument, true);
        for (int i = 0; i < 3; ++i) carried[i] = row[row.size() - 3 + static_cast<std::size_t>(i)];
        start += size;
    }
    q.gaTrack = trackCost(genes, instrument, kStartFret, true);
    q.optimumTrack = trackOptimum(track.data(), numNotes, instrument, kStartFret, true);
    return q;
}

void printQuality(const Quality& q) {
    std::printf("  cost per batch: %lld (exhaustive optimum %lld, +%.1f%%)\n", q.gaBatches, q.optimumBatches,
                100.0 * static_cast<double>(q.gaBatches - q.optimumBatches) / static_cast<double>(q.optimumBatches));
    std::printf("  cost per track: %lld (dynamic-programming optimum %lld, +%.1f%%)\n", q.gaTrack, q.optimumTrack,
                100.0 * static_cast<double>(q.gaTrack - q.optimumTrack) / static_cast<double>(q.optimumTrack));
    if (q.impossible) std::printf("  impossible notes: %d\n", q.impossible);
}

void printRun(const char* name, double seconds, long long evaluations, double floorSeconds, long long floorEvaluations) {
    std::printf("  %s: %.3f s, %lld evaluations (%.1f ns each)\n", name, seconds, evaluations,
                1e9 * seconds / static_cast<double>(evaluations));
    std::printf("  evaluation-only floor: %.3f s for %lld evaluations (%.1f ns each); conversion / floor = %.2f\n",
                floorSeconds, floorEvaluations, 1e9 * floorSeconds / static_cast<double>(floorEvaluations),
                seconds / floorSeconds);
}

// One Deep Search of the track at a level, from the preferred fret or all four; seconds.
double deepSearch(const std::vector<MIDINote>& track, Instrument* instrument, int level,
                  DeepSearchInitialPosition position, RecordingReport& report, long long& evaluations, int& score) {
    DeepSearchSettings settings;
    settings.setComplexity(static_cast<DeepSearchComplexity>(level));
    settings.setInitialPosition(position);
    RandomSource random(kSeed + static_cast<std::uint64_t>(level));
    DeepSearchEngine engine(inputFor(track, instrument), settings, TabIdentity(), report, random);
    const auto began = std::chrono::steady_clock::now();
    engine.run();
    const double seconds = secondsSince(began);
    evaluations = engine.getNumEvaluations();
    score = engine.getResultScore();
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    const int numNotes = argc > 1 ? std::atoi(argv[1]) : 8192;
    const std::string levels = argc > 2 ? argv[2] : "0123";
    auto guitar = standardGuitar();
    const std::vector<MIDINote> track = seededTrack(static_cast<unsigned>(kSeed), numNotes);
    std::printf("Processors available: %u\n", std::thread::hardware_concurrency());

    {
        std::printf("Normal conversion, %d notes, population 100, 200 generations, seed %llu\n", numNotes,
                    static_cast<unsigned long long>(kSeed));
        RandomSource random(kSeed);
        RecordingReport report;
        ConversionEngine engine(inputFor(track, guitar.get()), report, random);
        const auto began = std::chrono::steady_clock::now();
        engine.run();
        const double seconds = secondsSince(began);
        long long floorEvaluations = 0;
        const double floor = evaluationFloor(track, guitar.get(), 100, engine.getNumEvaluations(), floorEvaluations);
        printRun("conversion", seconds, engine.getNumEvaluations(), floor, floorEvaluations);
        printQuality(measureQuality(track, guitar.get(), report.placedNotes()));
    }

    struct Row { int level; double one, four; };
    std::vector<Row> rows;
    for (char c : levels) {
        const int level = c - '0';
        int individuals = 0, generations = 0;
        if (!complexityPreset(level, individuals, generations)) continue;
        const wxString word = complexityWord(level);
        std::printf("Deep Search \"%s\", %d notes, population %d, %d generations\n",
                    static_cast<const char*>(word.utf8_str()), numNotes, individuals, generations);
        Row row{level, 0.0, 0.0};
        {
            RecordingReport report;
            long long evaluations = 0;
            int score = 0;
            row.one = deepSearch(track, guitar.get(), level, POSITION_CURRENT, report, evaluations, score);
            long long floorEvaluations = 0;
            const double floor =
                evaluationFloor(track, guitar.get(), individuals, evaluations, floorEvaluations, 16);
            printRun("one starting position (fret 12)", row.one, evaluations, floor, floorEvaluations);
            std::printf("  result score %d\n", score);
            printQuality(measureQuality(track, guitar.get(), report.placedNotes()));
        }
        {
            RecordingReport report;
            long long evaluations = 0;
            int score = 0;
            row.four = deepSearch(track, guitar.get(), level, POSITION_ALL, report, evaluations, score);
            std::printf("  all four starting positions side by side: %.3f s, %lld evaluations, best score %d\n",
                        row.four, evaluations, score);
        }
        rows.push_back(row);
        std::fflush(stdout);
    }
    std::printf("\nDeep Search on %d notes (seconds)\n%-12s %14s %14s\n", numNotes, "level", "one position",
                "four positions");
    for (const Row& row : rows)
        std::printf("%-12s %14.1f %14.1f\n", static_cast<const char*>(complexityWord(row.level).utf8_str()), row.one,
                    row.four);
    return 0;
}
