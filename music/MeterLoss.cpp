/*
 * Measures what a capped meter map drops and puts it into words for the user. meterLoss() looks
 * past the capacity for the first change that differs from the last held meter. barFrom() then
 * finds, through MeterRuns, the bar that change would have opened.
 */
#include "music/MeterLoss.h"

#include <algorithm>
#include <climits>

#include "music/MeterRuns.h"
#include "music/MomentPlace.h"

long barFrom(const TimeSignature* map, std::size_t count, long tick, int ticksPerQuarter) {
    const int quarter = std::max(ticksPerQuarter, 1);
    const quarvel::MeterRuns bars(map, map ? count : 0, quarter);
    const long long bar = bars.barTaking(quarvel::unitsAtTick(tick, quarter));
    // MeterRuns counts bars from 0. The clamp below LONG_MAX lets the added 1 for counting from 1
    // never overflow long.
    return static_cast<long>(std::min<long long>(bar, LONG_MAX - 1) + 1);
}

MeterLoss meterLoss(const std::vector<TimeSignature>& meters, std::size_t capacity, int ticksPerQuarter) {
    MeterLoss loss;
    loss.meters = static_cast<int>(meters.size());
    loss.held = static_cast<int>(std::min(meters.size(), capacity));
    // A capacity of 0 returns here because there would be no held meter at capacity - 1 to compare
    // against.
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
