/*
 * Keeps pause and stop in atomics that the fast path reads without a lock. Otherwise proceed()
 * waits on the condition variable, and resume and stop change their flag under the mutex before
 * notifying, so a waiter cannot miss the change.
 */
#include "search/WorkerControl.h"

namespace quarvel {

bool WorkerControl::proceed() {
    if (!paused_.load(std::memory_order_acquire) && !stopped_.load(std::memory_order_acquire)) return true;
    std::unique_lock<std::mutex> lock(mutex_);
    waiting_ = true;
    wake_.wait(lock, [this] { return !paused_.load() || stopped_.load(); });
    waiting_ = false;
    return !stopped_.load();
}

void WorkerControl::requestPause() {
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = true;
}

void WorkerControl::resume() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        paused_ = false;
    }
    wake_.notify_all();
}

void WorkerControl::requestStop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
    }
    wake_.notify_all();
}

} // namespace quarvel
