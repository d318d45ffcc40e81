/*
 * Turns each report into an Event, pushes it onto a deque under the mutex, then runs the wake
 * callback. deliverTo swaps the whole deque out under the lock and replays it on the target
 * outside the lock, so reports pushed meanwhile wait for the next delivery.
 */
#include "search/QueuedReport.h"

namespace quarvel {

using Event = RecordingReport::Event;

void QueuedReport::push(Event event) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // After discard() every report is dropped and no wake is sent.
        if (discarded_) return;
        queue_.push_back(std::move(event));
    }
    // The callback runs outside the lock, so a callback that delivers at once can still take the
    // mutex.
    if (wake_) wake_();
}

void QueuedReport::clearTab() { push({Event::Clear, 0, {}, {}}); }
void QueuedReport::setGaugeRange(int range) { push({Event::GaugeRange, range, {}, {}}); }
void QueuedReport::setGaugeValue(int value) { push({Event::GaugeValue, value, {}, {}}); }
void QueuedReport::addColumns(const std::vector<PlacedNote>& notes) {
    push({Event::Columns, static_cast<int>(notes.size()), notes, {}});
}
void QueuedReport::setTabState(ProgramState state) { push({Event::State, state, {}, {}}); }
void QueuedReport::finished(const ConversionOutcome& outcome) { push({Event::Finished, outcome.code, {}, outcome}); }

bool QueuedReport::deliverTo(ConversionReport& target) {
    std::deque<Event> events;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The swap empties queue_, so the target's calls run without holding the lock.
        events.swap(queue_);
    }
    bool outcome = false;
    for (const Event& e : events) {
        switch (e.kind) {
        case Event::Clear: target.clearTab(); break;
        case Event::GaugeRange: target.setGaugeRange(e.value); break;
        case Event::GaugeValue: target.setGaugeValue(e.value); break;
        case Event::Columns: target.addColumns(e.notes); break;
        case Event::State: target.setTabState(static_cast<ProgramState>(e.value)); break;
        case Event::Finished:
            target.finished(e.outcome);
            outcome = true;
            break;
        }
    }
    return outcome;
}

void QueuedReport::discard() {
    std::lock_guard<std::mutex> lock(mutex_);
    discarded_ = true;
    queue_.clear();
}

} // namespace quarvel
