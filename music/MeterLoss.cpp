#include "music/MeterLoss.h"

#include <algorithm>

#include "music/MeterAtStart.h"

namespace {

// Bar lengths in 64ths of a tick: exact for every note value down to a sixty-fourth.
constexpr long long kSubTicks = 64;

long long barSubTicks(const TimeSignature& meter, long long ticksPerQuarter) {
    long long length = 0;
    if (meter.numerator > 0 && meter.denominator > 0)
        length = static_cast<long long>(meter.numerator) * 4 * ticksPerQuarter * kSubTicks / meter.denominator;
    return length > 0 ? length : 4 * ticksPerQuarter * kSubTicks;
}

} // namespace

long barFrom(const TimeSignature* map, std::size_t count, long tick, int ticksPerQuarter) {
    const long long quarter = std::max(ticksPerQuarter, 1);
    const long long target = static_cast<long long>(tick) * kSubTicks;
    if (!map) count = 0;
    const TimeSignature common;
    std::size_t t = meterAtStart(count, [map](std::size_t i) { return map[i].tick; });
    auto changeAt = [&](std::size_t i) { return static_cast<long long>(map[i].tick) * kSubTicks; };
    long long start = 0;
    long bar = 1;
    // Whole runs of bars at once: a meter of a sixty-fourth at one tick a quarter is a
    // sixteenth of a tick, too many bars to count one by one.
    while (start < target) {
        const long long until = std::min(t + 1 < count ? std::max(changeAt(t + 1), start) : target, target);
        if (until > start) {
            const long long length = barSubTicks(count > 0 ? map[t] : common, quarter);
            const long long bars = (until - start + length - 1) / length;
            start += bars * length;
            bar += static_cast<long>(bars);
        }
        while (t + 1 < count && changeAt(t + 1) <= start) ++t;
    }
    return bar;
}

MeterLoss meterLoss(const std::vector<TimeSignature>& meters, std::size_t capacity, int ticksPerQuarter) {
    MeterLoss loss;
    loss.meters = static_cast<int>(meters.size());
    loss.held = static_cast<int>(std::min(meters.size(), capacity));
    if (meters.size() <= capacity || capacity == 0) return loss;
    const TimeSignature& last = meters[capacity - 1];
    for (std::size_t i = capacity; i < meters.size(); ++i) {
        if (sameMeter(meters[i], last)) continue;
        loss.fromBar = barFrom(meters.data(), capacity, meters[i].tick, ticksPerQuarter);
        loss.kept = last;
        break;
    }
    return loss;
}

wxString meterLossText(const MeterLoss& loss) {
    if (!loss.lost()) return wxString();
    return wxString::Format("The file holds %d meter changes, more than the %d that a tablature can hold: from "
                            "bar %ld on, the tablature keeps the last meter it holds, %d/%d.",
                            loss.meters, loss.held, loss.fromBar, loss.kept.numerator, loss.kept.denominator);
}
