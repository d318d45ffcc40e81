/*
 * Lays out the export's bars lazily, one after another, and prices writing a length across them.
 * Each new bar starts where the last one ended and takes the meter in force at its start. Two
 * prefix sums grow alongside the bars, holding what writing every earlier full bar costs as notes
 * and as rests. This lets costFrom price just its two partial ends and subtract prefix sums for
 * the bars between. barAt extends the grid on demand, so even a lookup can grow the vectors.
 */
#include "powertab/ExportBarGrid.h"

#include <algorithm>

#include "powertab/ExportNoteValues.h"

namespace quarvel {

ExportBarGrid::ExportBarGrid(std::vector<Meter> meters, std::size_t firstMeter)
    : meters_(std::move(meters)), meterIndex_(firstMeter) {
    // An empty meter list gets one default meter, so the first bar has a meter to index.
    if (meters_.empty()) {
        meters_.push_back(Meter{MeterChange{}, 0});
        meterIndex_ = 0;
    }
    // Index 0 of each prefix sum is 0 because nothing comes before the first bar.
    noteCostBefore_.push_back(0);
    restCostBefore_.push_back(0);
    bars_.push_back(Bar{0, 0, barUnits(meters_[meterIndex_].meter), meterIndex_});
}

void ExportBarGrid::addBar() {
    const Bar& last = bars_.back();
    const Units start = last.start + last.length;
    noteCostBefore_.push_back(noteCostBefore_.back() + ExportNoteValues::writingCost(last.length, false));
    restCostBefore_.push_back(restCostBefore_.back() + ExportNoteValues::writingCost(last.length, true));
    // A change up to one unit after the bar line is taken at it: with a bar starting at 96, a
    // change at 97 applies from 96.
    while (meterIndex_ + 1 < meters_.size() && meters_[meterIndex_ + 1].at <= start + 1)
        ++meterIndex_;
    bars_.push_back(Bar{bars_.size(), start, barUnits(meters_[meterIndex_].meter), meterIndex_});
}

ExportBarGrid::Bar ExportBarGrid::barAt(Units position) {
    // Growth stops once bars_ has more than kMaxBars entries, and positions beyond that are
    // treated as repeats of the last bar.
    while (bars_.back().start + bars_.back().length <= position && bars_.size() <= PowerTabExportBuilder::kMaxBars)
        addBar();
    const Bar& last = bars_.back();
    if (position >= last.start + last.length) {
        // For example, a last bar starting at 960 with length 96 and position 1200 gives later =
        // 240 / 96 = 2, which is the bar two past the last, starting at 1152.
        const Units later = (position - last.start) / last.length;
        return Bar{last.index + static_cast<std::size_t>(later), last.start + later * last.length, last.length, last.meter};
    }
    // upper_bound finds the first bar starting after position; the bar before it holds the
    // position.
    const auto after = std::upper_bound(bars_.begin(), bars_.end(), position,
                                        [](Units at, const Bar& bar) { return at < bar.start; });
    return *(after - 1);
}

ExportBarGrid::Units ExportBarGrid::costBefore(std::size_t bar, bool rest) {
    const std::vector<Units>& before = rest ? restCostBefore_ : noteCostBefore_;
    // Past the stored sums every bar is a copy of the last, so each one adds that bar's cost. With
    // the last index at 4, bar 7 adds three copies to before.back().
    if (bar < before.size())
        return before[bar];
    const Bar& last = bars_.back();
    return before.back() + static_cast<Units>(bar - last.index) * ExportNoteValues::writingCost(last.length, rest);
}

ExportBarGrid::Units ExportBarGrid::costFrom(Units from, Units length, bool rest) {
    if (length <= 0)
        return 0;
    const Bar first = barAt(from);
    const Units firstEnd = first.start + first.length;
    // A length that ends inside its first bar is priced in one piece.
    if (from + length <= firstEnd)
        return ExportNoteValues::writingCost(length, rest);
    const Bar last = barAt(from + length - 1);
    // For example, with 96-unit bars, from 90 and length 200, the pieces are 6 units in bar 0,
    // full bars 1 and 2 from the prefix sums, and 2 units in bar 3 starting at 288.
    return ExportNoteValues::writingCost(firstEnd - from, rest) + costBefore(last.index, rest) -
           costBefore(first.index + 1, rest) + ExportNoteValues::writingCost(from + length - last.start, rest);
}

ExportBarGrid::Units ExportBarGrid::barUnits(const MeterChange& meter) {
    // With 96 units to the whole note, 4/4 gives 96 and 6/8 gives 96 × 6 / 8 = 72.
    return ExportNoteValues::kUnitsPerWholeNote * meter.numerator / meter.denominator;
}

} // namespace quarvel
