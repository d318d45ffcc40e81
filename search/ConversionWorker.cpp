#include "search/ConversionWorker.h"

namespace quarvel {

ConversionWorker::ConversionWorker(std::uint64_t seed, Wake wake)
    : random_(seed), wake_(std::move(wake)), queue_([this] { wakeOnce(); }) {}

ConversionWorker::~ConversionWorker() {
    cancel();
}

void ConversionWorker::start() {
    if (thread_.joinable() || ended_) return;
    thread_ = std::thread([this] { run(); });
}

void ConversionWorker::wakeOnce() {
    if (!wakePending_.exchange(true) && wake_) wake_();
}

bool ConversionWorker::deliverTo(ConversionReport& target) {
    // A report's handler may run a nested event loop (an error box) in which the wake-up
    // comes again: the reports taken out are being delivered already.
    if (ended_ || delivering_) return outcomeDelivered_;
    delivering_ = true;
    wakePending_ = false;
    const bool outcome = queue_.deliverTo(target);
    delivering_ = false;
    if (outcome) {
        outcomeDelivered_ = true;
        ended_ = true;
        join();
    }
    return outcome;
}

void ConversionWorker::cancel() {
    control_.requestStop();
    queue_.discard();
    join();
    ended_ = true;
}

void ConversionWorker::join() {
    if (thread_.joinable()) thread_.join();
}

} // namespace quarvel
