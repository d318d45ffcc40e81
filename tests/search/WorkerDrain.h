#pragma once
// A stand-in for the GUI thread of a conversion: the worker's wake-up signals it, and the
// test thread delivers the queued reports to a RecordingReport, as the progress dialog
// does to the tab and the gauge.
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "search/ConversionWorker.h"
#include "search/RecordingReport.h"
#include "tests/support/TimeoutScale.h"

namespace quarvel::test {

class WorkerDrain {
public:
    // The wake callback to hand to the worker (any thread).
    ConversionWorker::Wake wake() {
        return [this] {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++wakes_;
            }
            signal_.notify_all();
        };
    }

    // Delivers reports as they come until the outcome arrived or the time ran out (limit
    // times the test's scale, as every wait here); true with the outcome.
    bool deliverUntilOutcome(ConversionWorker& worker, std::chrono::milliseconds limit = std::chrono::seconds(60)) {
        const auto until = std::chrono::steady_clock::now() + limit * timeoutScale();
        while (std::chrono::steady_clock::now() < until) {
            if (worker.deliverTo(report)) return true;
            waitForWake(until);
        }
        return worker.deliverTo(report);
    }

    // Delivers what has been reported so far.
    void deliverNow(ConversionWorker& worker) { worker.deliverTo(report); }

    // Waits (up to limit) until the worker has woken us at least once more, then delivers.
    void deliverNext(ConversionWorker& worker, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        waitForWake(std::chrono::steady_clock::now() + limit * timeoutScale());
        worker.deliverTo(report);
    }

    int wakes() {
        std::lock_guard<std::mutex> lock(mutex_);
        return wakes_;
    }

    RecordingReport report;

private:
    void waitForWake(std::chrono::steady_clock::time_point until) {
        std::unique_lock<std::mutex> lock(mutex_);
        signal_.wait_until(lock, until, [&] { return wakes_ != consumed_; });
        consumed_ = wakes_;
    }

    std::mutex mutex_;
    std::condition_variable signal_;
    int wakes_ = 0;
    int consumed_ = 0;
};

} // namespace quarvel::test
