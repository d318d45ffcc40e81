// The conversion workers on their threads: reports arrive in order with the outcome last,
// pause holds every thread, cancel stops a running or paused worker within a generation
// and drops what it had queued, and a worker is always joined.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "SearchFixtures.h"
#include "WorkerDrain.h"
#include "search/QuarvelDeepThread.h"
#include "search/QuarvelThread.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/Watchdog.h"

using namespace quarvel;
using namespace quarvel::test;
using Clock = std::chrono::steady_clock;

namespace {

// Builds an input whose notes field points into the caller's vector, so that vector must outlive
// the input and any worker built from it. Every test in this file starts at fret 12 with 480 ticks
// per beat.
ConversionInput inputFor(const std::vector<MIDINote>& notes, Instrument* instrument) {
    ConversionInput input;
    input.numNotes = static_cast<int>(notes.size());
    input.notes = notes.data();
    input.instrument = instrument;
    input.initialFret = 12;
    input.timeDivision = 480;
    return input;
}

// Deep Search settings that start from all initial positions. Complexity defaults to normal;
// ULTRA_HIGH is passed only where a run must last long enough to still be running when its worker
// is destroyed.
DeepSearchSettings allPositions(DeepSearchComplexity complexity = COMPLEXITY_NORMAL) {
    DeepSearchSettings settings;
    settings.setInitialPosition(POSITION_ALL);
    settings.setComplexity(complexity);
    return settings;
}

// Walks every delivered event and keeps the last gauge value. Returns -1 while no gauge event has
// arrived, so a caller can tell "nothing yet" from a gauge at 0.
int lastGaugeValue(const RecordingReport& report) {
    int value = -1;
    for (const auto& e : report.events())
        if (e.kind == RecordingReport::Event::GaugeValue) value = e.value;
    return value;
}

// Waits until the gauge has moved past zero (the worker is in the middle of its batches).
void deliverUntilProgress(WorkerDrain& drain, ConversionWorker& worker) {
    // The bound of 200 deliveries turns a worker that never moves the gauge into a failure rather
    // than an endless loop. An ASSERT inside a void helper returns only from the helper, so the
    // calling test goes on after a failure here.
    for (int i = 0; i < 200 && lastGaugeValue(drain.report) <= 0; ++i) drain.deliverNext(worker);
    ASSERT_GT(lastGaugeValue(drain.report), 0);
}

} // namespace

// Twelve notes are placed in columns of 5, 5 and 2, and after each column the gauge shows the
// notes placed so far (5, 10, 12) out of range:12. The summary has ten words, one per event, which
// is the count checked below.
TEST(ConversionWorker, ReportsEverythingInOrderWithTheOutcomeLast) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = melody({60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79});
    WorkerDrain drain;
    QuarvelThread worker(inputFor(notes, guitar.get()), drain.wake(), 7);
    worker.start();
    ASSERT_TRUE(drain.deliverUntilOutcome(worker));
    EXPECT_TRUE(worker.hasEnded());
    EXPECT_EQ(drain.report.summary(), "clear range:12 value:0 columns:5 value:5 columns:5 value:10 columns:2 value:12 done:0");
    // Delivering again gives nothing more.
    EXPECT_TRUE(worker.deliverTo(drain.report));
    // Still ten events: the second delivery added none to the report.
    EXPECT_EQ(drain.report.events().size(), 10u);
}

// Pitch 99 is out of the guitar's range, out-of-range conversion is off and no out-of-range note
// is tolerated. The plain and the deep worker must both end with the same two events, and the last
// 16 characters of the summary are exactly those two words.
TEST(ConversionWorker, OutOfRangeStateComesJustBeforeTheOutcome) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = melody({60, 99, 64, 65, 67, 69});
    ConversionInput input = inputFor(notes, guitar.get());
    input.convertOutOfRange = false;
    input.outOfRangeThreshold = 0;
    // The same input runs through both kinds of worker; SCOPED_TRACE marks which one a failure
    // came from.
    for (bool deep : {false, true}) {
        SCOPED_TRACE(deep);
        WorkerDrain drain;
        std::unique_ptr<ConversionWorker> worker;
        if (deep)
            worker = std::make_unique<QuarvelDeepThread>(input, allPositions(), TabIdentity(), drain.wake(), 8);
        else
            worker = std::make_unique<QuarvelThread>(input, drain.wake(), 8);
        worker->start();
        ASSERT_TRUE(drain.deliverUntilOutcome(*worker));
        const std::string summary = drain.report.summary();
        EXPECT_EQ(summary.substr(summary.size() - 16), "state:3 done:241");
    }
}

// With 400 notes the gauge ends at 400, one step per note, so any value held between the two
// checks lies strictly inside the run.
TEST(ConversionWorker, PauseHoldsTheGaugeAndResumeFinishes) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = randomTrack(61, 400);
    WorkerDrain drain;
    QuarvelThread worker(inputFor(notes, guitar.get()), drain.wake(), 9);
    worker.start();
    deliverUntilProgress(drain, worker);
    worker.pause();
    // The worker is first seen waiting here; only then can the gauge be expected to hold still.
    waitUntil([&] { return worker.control().isWaiting(); });
    ASSERT_TRUE(worker.control().isWaiting());
    // This first delivery takes in whatever was queued before the pause took hold, so `held` is
    // the gauge at rest rather than a stale value.
    drain.deliverNow(worker);
    const int held = lastGaugeValue(drain.report);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    drain.deliverNow(worker);
    EXPECT_EQ(lastGaugeValue(drain.report), held);
    worker.resume();
    ASSERT_TRUE(drain.deliverUntilOutcome(worker));
    // Resuming lets the worker finish every note: the gauge reaches the track's length, and the
    // last event reports success.
    EXPECT_EQ(lastGaugeValue(drain.report), 400);
    EXPECT_EQ(drain.report.events().back().outcome.code, GA_SUCCESS);
}

// 4000 notes keep the conversion far from its end during the 20 ms sleep. The same checks run on a
// running worker and on a paused one.
TEST(ConversionWorker, CancelWhileRunningOrPausedStopsAtOnceAndDropsTheQueue) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = randomTrack(62, 4000);
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        WorkerDrain drain;
        QuarvelThread worker(inputFor(notes, guitar.get()), drain.wake(), 10);
        worker.start();
        deliverUntilProgress(drain, worker);
        if (paused) worker.pause();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));   // more reports queue up
        // This count is taken before cancel. Reports that queued during the sleep must never reach
        // the report afterwards.
        const std::size_t delivered = drain.report.events().size();
        {
            // The watchdog's scope covers only the cancel call, so it guards against cancel
            // blocking rather than against the rest of the test.
            Watchdog watchdog("cancelling a running or paused worker");
            worker.cancel();
        }
        // Stopped at its next check, not after the whole conversion (the thread is joined:
        // its engine can be read now).
        EXPECT_LT(worker.getEngine().getNumEvaluations(), wholeRunEvaluations(worker.getEngine(), 4000) / 2);
        EXPECT_TRUE(worker.hasEnded());
        // Unlike the `true` returned after a finished run, delivering from a cancelled worker
        // returns false and adds nothing.
        EXPECT_FALSE(worker.deliverTo(drain.report));
        EXPECT_EQ(drain.report.events().size(), delivered);
        EXPECT_FALSE(worker.outcomeDelivered());
    }
}

// 2000 notes split over four runs keep the search busy while the pause reaches every run.
TEST(ConversionWorker, DeepSearchPauseAndCancelReachEveryRun) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = randomTrack(63, 2000);
    WorkerDrain drain;
    QuarvelDeepThread worker(inputFor(notes, guitar.get()), allPositions(), TabIdentity(), drain.wake(), 11);
    worker.start();
    deliverUntilProgress(drain, worker);
    worker.pause();
    // Every run reaches its next check: the gauge comes to rest (within a minute, however
    // loaded the machine).
    int held = -1;
    // The deadline is computed once, in the loop's initialiser, and timeoutScale() stretches it on
    // slow machines.
    for (const auto until = Clock::now() + std::chrono::seconds(60) * timeoutScale(); Clock::now() < until;) {
        drain.deliverNow(worker);
        const int before = lastGaugeValue(drain.report);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        drain.deliverNow(worker);
        // Two deliveries 60 ms apart with the same gauge value mean no run moved in that time.
        if (lastGaugeValue(drain.report) == before) {
            held = before;
            break;
        }
    }
    // `held` is still -1 only if the deadline passed before the gauge ever stood still.
    ASSERT_GE(held, 0) << "the gauge never came to rest";
    // A longer second wait of 150 ms catches a run that was merely slow, not paused.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    drain.deliverNow(worker);
    EXPECT_EQ(lastGaugeValue(drain.report), held) << "a run went on while paused";
    {
        Watchdog watchdog("cancelling a paused Deep Search");
        worker.cancel();   // wakes the four paused runs; the worker's thread joins them
    }
    EXPECT_FALSE(worker.outcomeDelivered());
}

// 40 notes over four runs give a gauge range of 160. The placed notes are those of the chosen run
// only, one per input note.
TEST(ConversionWorker, DeepSearchOfFourRunsEndsWithTheScores) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = randomTrack(64, 40);
    WorkerDrain drain;
    QuarvelDeepThread worker(inputFor(notes, guitar.get()), allPositions(), TabIdentity(), drain.wake(), 12);
    // The search size is made smaller before start(), so the whole worker finishes quickly.
    worker.getEngine().setSearchSize(20, 20);
    worker.start();
    ASSERT_TRUE(drain.deliverUntilOutcome(worker));
    const ConversionOutcome& outcome = drain.report.events().back().outcome;
    EXPECT_EQ(outcome.code, GA_SUCCESS);
    EXPECT_GT(outcome.resultScore, 0);
    EXPECT_GT(outcome.numBatches, 0);
    EXPECT_EQ(lastGaugeValue(drain.report), 160);
    EXPECT_EQ(drain.report.placedNotes().size(), notes.size());
}

// The drain is declared before the workers and outlives them, since each worker holds its wake()
// callback. The watchdog covers all three destructors.
TEST(ConversionWorker, ARunningWorkerIsJoinedWhenItGoes) {
    auto guitar = standardGuitar();
    const std::vector<MIDINote> notes = randomTrack(65, 4000);
    WorkerDrain drain;
    // A worker that went on searching (for hours at Ultra high) would keep its destructor
    // waiting.
    Watchdog watchdog("destroying running and paused workers");
    {
        // Paused right after it starts, at ultra high complexity, this worker's destructor must
        // end the run rather than wait for it.
        QuarvelDeepThread worker(inputFor(notes, guitar.get()), allPositions(COMPLEXITY_ULTRA_HIGH), TabIdentity(),
                                 drain.wake(), 13);
        worker.start();
        worker.pause();
    }
    {
        QuarvelThread worker(inputFor(notes, guitar.get()), drain.wake(), 14);
        worker.start();
    }
    // Declared after the watchdog, so it is destroyed first, still under the watchdog. A worker
    // that was never started must also be destroyed without blocking.
    QuarvelThread neverStarted(inputFor(notes, guitar.get()), drain.wake(), 15);
}
