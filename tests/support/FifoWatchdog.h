#pragma once
// A watchdog for code that must not wait on a FIFO. Opening a FIFO for writing waits until
// a reader comes: if the code under test has not finished after a generous time, the
// watchdog comes as that reader, so the test goes on (and fails through finish()) instead
// of hanging until its timeout. The reading end stays open until the watchdog goes, so a
// writer let through this way is not killed by SIGPIPE. The patience stretches with the
// test's time limit under the sanitizers.
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

#include "tests/support/TimeoutScale.h"

namespace quarvel::test {

class FifoWatchdog {
public:
    explicit FifoWatchdog(std::string fifo, std::chrono::seconds patience = std::chrono::seconds(30))
        : fifo_(std::move(fifo)), thread_([this, patience] { watch(patience); }) {}
    ~FifoWatchdog() {
        finish();
        if (reader_ >= 0) ::close(reader_);
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    // Ends the watch; true when the watchdog had to come as the reader (the code under
    // test waited on the FIFO).
    bool finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        return fired_;
    }

private:
    void watch(std::chrono::seconds patience) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, patience * timeoutScale(), [this] { return done_; })) return;
        fired_ = true;
        reader_ = ::open(fifo_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }

    std::string fifo_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool fired_ = false;
    int reader_ = -1;
    std::thread thread_;
};

} // namespace quarvel::test
