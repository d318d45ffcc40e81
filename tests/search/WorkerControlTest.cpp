/*
 * Drives conversion workers on real threads through WorkerControl, using pause, resume and stop.
 * It also uses CountingCheckpoint, which refuses after a set number of checks and so pins exactly
 * where a stop lands. The evaluation counts show how often the search checks: once for the batch,
 * after each chromosome beyond the first, and once per generation. QueuedReport must hand the
 * worker's reports to a receiver in order, and after discard it must hand over none.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "SearchFixtures.h"
#include "platform/RandomSource.h"
#include "search/BatchSearch.h"
#include "search/Population.h"
#include "search/QueuedReport.h"
#include "search/RecordingReport.h"
#include "search/WorkerControl.h"
#include "tests/support/WaitUntil.h"

using namespace quarvel;
using namespace quarvel::test;

namespace {

// A loaded machine can be slow to bring the worker to its check.
void waitFor(const std::function<bool()>& condition) { ASSERT_TRUE(waitUntil(condition)); }

// Stops after a given number of checks.
class CountingCheckpoint : public WorkerCheckpoint {
public:
    explicit CountingCheckpoint(int allowed) : allowed_(allowed) {}
    // The count rises before the comparison. With allowed 4, checks 1 to 4 proceed and the fifth
    // and every later check refuse.
    bool proceed() override { return ++calls_ <= allowed_; }
    int calls() const { return calls_; }

private:
    int allowed_;
    int calls_ = 0;
};

ConversionInput longInput(const std::vector<MIDINote>& notes, Instrument* instrument) {
    // The input keeps a pointer into notes, so the vector must outlive the engine. 480 matches the
    // fixtures' quarter length.
    ConversionInput input;
    input.numNotes = static_cast<int>(notes.size());
    input.notes = notes.data();
    input.instrument = instrument;
    input.timeDivision = 480;
    return input;
}

} // namespace

TEST(WorkerControl, PauseHoldsTheWorkerAndStopWakesIt) {
    auto guitar = standardGuitar();
    // 4000 notes make the run long enough to pause, resume and pause again before it could finish.
    const std::vector<MIDINote> notes = randomTrack(51, 4000);
    RandomSource random(51);
    RecordingReport report;
    WorkerControl control;
    ConversionEngine engine(longInput(notes, guitar.get()), report, random, &control);
    // Pausing before the thread starts makes the very first check wait.
    control.requestPause();   // the worker stops at its first check
    bool result = true;
    std::thread worker([&] { result = engine.run(); });
    waitFor([&] { return control.isWaiting(); });
    const std::size_t eventsWhilePaused = report.events().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(control.isWaiting());
    EXPECT_EQ(report.events().size(), eventsWhilePaused);
    control.resume();
    waitFor([&] { return !control.isWaiting(); });
    control.requestPause();
    waitFor([&] { return control.isWaiting(); });
    // A stop given while paused wakes the worker, and run returns false without reporting
    // Finished.
    control.requestStop();   // cancel while paused
    worker.join();
    EXPECT_FALSE(result);
    ASSERT_FALSE(report.events().empty());
    EXPECT_NE(report.events().back().kind, RecordingReport::Event::Finished);
}

TEST(WorkerControl, StopTakesEffectWithinAGeneration) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = melody({60, 62, 64, 65, 67, 69, 71});
    RandomSource random(52);
    RecordingReport report;
    // This allows 102 checks. The 103rd check is refused before a third generation runs.
    CountingCheckpoint checkpoint(1 + 99 + 2);   // the batch, 99 chromosomes after the first, two generations
    ConversionEngine engine(longInput(notes, guitar.get()), report, random, &checkpoint);
    EXPECT_FALSE(engine.run());
    // No columns or further values are reported, so a stop mid-batch writes nothing to the tab.
    EXPECT_EQ(report.summary(), "clear range:7 value:0");
    // 100 evaluations at construction, plus 200 for each of the two completed generations.
    EXPECT_EQ(engine.getNumEvaluations(), 100 + 2 * 200);
}

TEST(WorkerControl, LargeChordsAreCheckedBetweenChromosomes) {
    auto guitar = standardGuitar();
    std::vector<int> pitches;
    for (int i = 0; i < 300; ++i) pitches.push_back(50 + i % 30);
    std::vector<MIDINote> chord = notesWithGroups(pitches, std::vector<int>(pitches.size(), 1));
    RandomSource random(53);
    // The first chromosome is evaluated without a check, and checks 1 to 4 let chromosomes 2 to 5
    // through. The fifth check refuses, which leaves 5 evaluations.
    CountingCheckpoint checkpoint(4);
    Population population(100, 300, chord.data(), guitar.get(), Gene(), Gene(), Gene(), false, random, &checkpoint);
    EXPECT_TRUE(population.wasStopped());
    EXPECT_EQ(population.getNumEvaluations(), 5);
    // Once stopped during construction, the population refuses to run any generations.
    EXPECT_FALSE(population.startGA(10));
}

TEST(QueuedReport, WorkerReportsReachTheTabInOrderAndACancelDropsTheRest) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = melody({60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79});
    std::atomic<int> wakes{0};
    QueuedReport queue([&] { ++wakes; });
    RandomSource random(54);
    ConversionEngine engine(longInput(notes, guitar.get()), queue, random);
    std::thread worker([&] { engine.run(); });
    RecordingReport seen;
    bool done = false;
    // timeoutScale stretches the 60 seconds for slow machines.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60) * timeoutScale();
    while (!done && std::chrono::steady_clock::now() < until) {
        // deliverTo returns true once the finished report has been delivered. Until then the main
        // thread keeps polling.
        done = queue.deliverTo(seen);
        if (!done) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(seen.summary(), "clear range:12 value:0 columns:5 value:5 columns:5 value:10 columns:2 value:12 done:0");
    // Ten wakes, as many as the entries in the summary.
    EXPECT_EQ(wakes.load(), 10);

    // Cancelled: what the worker still reports is never delivered.
    QueuedReport cancelled;
    cancelled.clearTab();
    // discard also drops the clearTab that was queued before it, since none receives no events at
    // all.
    cancelled.discard();
    cancelled.setGaugeValue(5);
    cancelled.finished({});
    RecordingReport none;
    EXPECT_FALSE(cancelled.deliverTo(none));
    EXPECT_TRUE(none.events().empty());
}
