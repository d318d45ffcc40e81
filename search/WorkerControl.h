#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "search/WorkerCheckpoint.h"

namespace quarvel {

// Pause, resume and stop requests from the GUI thread to a conversion worker. The worker
// passes proceed() between batches, between generations and, for large chords, between
// chromosomes; a paused worker waits there (holding no lock of anyone else's) until it is
// resumed or stopped. A stop also wakes a paused worker.
class WorkerControl final : public WorkerCheckpoint {
public:
    bool proceed() override;

    void requestPause();
    void resume();
    void requestStop();

    bool isPaused() const { return paused_.load(); }
    bool isStopRequested() const { return stopped_.load(); }
    // True while the worker waits in proceed() because of a pause.
    bool isWaiting() const { return waiting_.load(); }

private:
    std::atomic<bool> paused_{false};
    std::atomic<bool> stopped_{false};
    std::atomic<bool> waiting_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
};

} // namespace quarvel
