#include "music/BarGrid.h"

#include <algorithm>
#include <cmath>

namespace quarvel {

namespace {

// A bar of no length (a damaged meter) would never let the grid reach a position.
BarGrid::Units roundedLength(double end, BarGrid::Units roundedStart) {
    return std::max<BarGrid::Units>(1, std::llround(end) - roundedStart);
}

double usableLength(double length) { return std::isfinite(length) && length > 0.0 ? length : 96.0; }

} // namespace

BarGrid::BarGrid(std::vector<Meter> meters, std::size_t firstMeter, NoteValueSet values)
    : meters_(std::move(meters)), meterIndex_(firstMeter), values_(values) {
    if (meters_.empty()) {
        meters_.push_back(Meter{96.0, 0});
        meterIndex_ = 0;
    }
    meterIndex_ = std::min(meterIndex_, meters_.size() - 1);
    noteCostBefore_.push_back(0);
    restCostBefore_.push_back(0);
    const double exactEnd = usableLength(meters_[meterIndex_].length);
    bars_.push_back(Bar{0, 0, roundedLength(exactEnd, 0), meterIndex_, 0.0, exactEnd});
}

void BarGrid::addBar() {
    const Bar& last = bars_.back();
    const Units start = last.end();
    noteCostBefore_.push_back(noteCostBefore_.back() + values_.writingCost(last.length, false));
    restCostBefore_.push_back(restCostBefore_.back() + values_.writingCost(last.length, true));
    while (meterIndex_ + 1 < meters_.size() && meters_[meterIndex_ + 1].at <= start + 1 - stretched_)
        ++meterIndex_;
    const double exactStart = std::max(last.exactEnd, static_cast<double>(start) - 0.5);
    const double exactEnd = exactStart + usableLength(meters_[meterIndex_].length);
    bars_.push_back(Bar{bars_.size(), start, roundedLength(exactEnd, start), meterIndex_, exactStart, exactEnd});
}

void BarGrid::stretchLastBar(Units length) {
    Bar& last = bars_.back();
    if (length <= last.length)
        return;
    stretched_ += length - last.length;
    last.exactEnd += static_cast<double>(length - last.length);
    last.length = length;
}

BarGrid::Bar BarGrid::barAt(Units position) {
    while (bars_.back().end() <= position && bars_.size() <= kMaxBars)
        addBar();
    // The plan asks about the same few bars many times in a row.
    for (std::size_t near = hint_; near < bars_.size() && near <= hint_ + 1; ++near) {
        if (bars_[near].start <= position && position < bars_[near].end()) {
            hint_ = near;
            return bars_[near];
        }
    }
    const Bar bar = laidOutBarAt(position);
    if (bar.index < bars_.size()) hint_ = bar.index;
    return bar;
}

BarGrid::Bar BarGrid::laidOutBarAt(Units position) const {
    const Bar& last = bars_.back();
    if (position >= last.end()) {
        const Units later = (position - last.start) / last.length;
        const Units start = last.start + later * last.length;
        return Bar{last.index + static_cast<std::size_t>(later), start, last.length, last.meter,
                   static_cast<double>(start), static_cast<double>(start + last.length)};
    }
    const auto after = std::upper_bound(bars_.begin(), bars_.end(), position,
                                        [](Units at, const Bar& bar) { return at < bar.start; });
    return after == bars_.begin() ? bars_.front() : *(after - 1);
}

BarGrid::Bar BarGrid::barOfMusic(double place) {
    // Not past the bar that holds the place: the bars after it may still be stretched.
    const Bar bar = barAt(static_cast<Units>(std::floor(std::max(place, 0.0))));
    if (place < bar.exactStart && bar.index > 0)
        return barAt(bar.start - 1);
    if (place >= bar.exactEnd)
        return barAt(bar.end());
    return bar;
}

BarGrid::Units BarGrid::costBefore(std::size_t bar, bool rest) {
    const std::vector<Units>& before = rest ? restCostBefore_ : noteCostBefore_;
    if (bar < before.size())
        return before[bar];
    const Bar& last = bars_.back();
    return before.back() + static_cast<Units>(bar - last.index) * values_.writingCost(last.length, rest);
}

BarGrid::Units BarGrid::costFrom(Units from, Units length, bool rest) {
    if (length <= 0)
        return 0;
    const Bar first = barAt(from);
    const Units firstEnd = first.end();
    if (from + length <= firstEnd)
        return values_.writingCost(length, rest);
    const Bar last = barAt(from + length - 1);
    return values_.writingCost(firstEnd - from, rest) + costBefore(last.index, rest) - costBefore(first.index + 1, rest) +
           values_.writingCost(from + length - last.start, rest);
}

} // namespace quarvel
