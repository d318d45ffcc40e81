#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "search/RecordingReport.h"

namespace quarvel {

// The bridge between a conversion worker and the GUI thread. The worker reports into the
// queue (any thread); after each report the wake callback runs (for instance posting a
// thread event to the progress dialog). The GUI thread then delivers the queued reports,
// in the order they were made, to the report that carries them out (the tab, the gauge,
// the dialog's outcome handler). After a Cancel, discard() drops what is queued and every
// later report of the stopped worker.
class QueuedReport final : public ConversionReport {
public:
    explicit QueuedReport(std::function<void()> wake = {}) : wake_(std::move(wake)) {}

    void clearTab() override;
    void setGaugeRange(int range) override;
    void setGaugeValue(int value) override;
    void addColumns(const std::vector<PlacedNote>& notes) override;
    void setTabState(ProgramState state) override;
    void finished(const ConversionOutcome& outcome) override;

    // GUI thread: carries out every queued report on target. True once the outcome has been
    // delivered (it is always the last report).
    bool deliverTo(ConversionReport& target);
    void discard();

private:
    void push(RecordingReport::Event event);

    std::function<void()> wake_;
    std::mutex mutex_;
    std::deque<RecordingReport::Event> queue_;
    bool discarded_ = false;
};

} // namespace quarvel
