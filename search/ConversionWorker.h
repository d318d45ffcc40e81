#pragma once
#include <atomic>
#include <functional>
#include <thread>

#include "platform/RandomSource.h"
#include "search/QueuedReport.h"
#include "search/WorkerControl.h"

namespace quarvel {

// A conversion running on a thread of its own. The worker owns its random source, the
// queue its engine reports into and the control that pauses and stops it; the thread is
// joinable and is always joined before the worker goes (by cancel(), finish() or the
// destructor), so nothing outlives the dialog that owns the worker.
//
// The engine reports into the queue from the worker's thread; after a report the wake
// callback runs once until the reports are next delivered (so a slow GUI thread gets one
// wake-up, not thousands). The GUI thread then calls deliverTo() with the report that
// carries them out, in order; the outcome is always the last report.
class ConversionWorker {
public:
    using Wake = std::function<void()>;

    virtual ~ConversionWorker();
    ConversionWorker(const ConversionWorker&) = delete;
    ConversionWorker& operator=(const ConversionWorker&) = delete;

    // Starts the thread (once).
    void start();

    void pause() { control_.requestPause(); }
    void resume() { control_.resume(); }
    bool isPaused() const { return control_.isPaused(); }

    // GUI thread: carries out the queued reports on target; true once the outcome has been
    // delivered. The worker's thread has reported its last then, and is joined here.
    bool deliverTo(ConversionReport& target);
    // Stops the search (also a paused one), drops every report not yet delivered and waits
    // for the thread; it stops within one generation.
    void cancel();
    // True once the outcome has been delivered or the worker was cancelled; the thread has
    // been joined then.
    bool hasEnded() const { return ended_; }
    bool outcomeDelivered() const { return outcomeDelivered_; }

    WorkerControl& control() { return control_; }
    RandomSource& random() { return random_; }

protected:
    ConversionWorker(std::uint64_t seed, Wake wake);
    // The whole conversion, on the worker's thread.
    virtual void run() = 0;
    // Every derived worker calls this first in its destructor: its engine must not go while
    // the thread still runs it.
    void stopBeforeDestruction() { cancel(); }
    ConversionReport& report() { return queue_; }

private:
    void wakeOnce();
    void join();

    RandomSource random_;
    WorkerControl control_;
    Wake wake_;
    std::atomic<bool> wakePending_{false};
    QueuedReport queue_;
    std::thread thread_;
    bool ended_ = false;
    bool outcomeDelivered_ = false;
    bool delivering_ = false;
};

} // namespace quarvel
