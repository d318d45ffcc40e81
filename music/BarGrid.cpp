/*
 * Lays the music's bars out in written units. The constructor records, for each run of one meter,
 * where its first bar is written and what writing every earlier bar costs as notes and as rests.
 * stretchBar then appends stretches in bar order, each carrying running totals of added length and
 * cost change. Each query (bar, barHolding, barAt, costBefore) is answered by a binary search over
 * the runs or the stretches and arithmetic within one run.
 */
#include "music/BarGrid.h"

#include <algorithm>
#include <cmath>

namespace quarvel {

namespace {

using Units = BarGrid::Units;

// What writing count bars, each length long from start on and each begun on the unit nearest
// where it falls, costs. Each such bar is floor(length) or one unit more: how many are longer
// follows from where the last one ends.
Units costOfBars(const NoteValueSet& values, double start, double length, long long count, bool rest) {
    // A count of zero or less costs nothing, so a bar at the start of its run adds nothing in
    // costBefore.
    if (count <= 0) return 0;
    const Units shorter = static_cast<Units>(std::floor(length));
    // Example: start 0, length 2.5, count 2 gives shorter 2 and total llround(5) - llround(0) = 5,
    // so longer is 1 and the cost is one bar of 2 plus one of 3 (the bars fall on 0, 3 and 5). The
    // clamp keeps the count of longer bars between 0 and count.
    const Units total = std::llround(start + double(count) * length) - std::llround(start);
    const long long longer = std::clamp<long long>(total - count * shorter, 0, count);
    return (count - longer) * values.writingCost(shorter, rest) + longer * values.writingCost(shorter + 1, rest);
}

} // namespace

BarGrid::BarGrid(const std::vector<Meter>& meters, std::size_t firstMeter, NoteValueSet values)
    : music_(meters, firstMeter), values_(values) {
    const std::vector<MeterRuns::Run>& runs = music_.runs();
    double at = 0.0;
    Units noteCost = 0, restCost = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        runStart_.push_back(at);
        runNoteCost_.push_back(noteCost);
        runRestCost_.push_back(restCost);
        // Each run's entries hold the totals of the runs before it; the last run has no end, so
        // its bars are never summed.
        if (r + 1 == runs.size()) break;
        // Bars in run r: the distance to the next run's first bar.
        const long long count = runs[r + 1].firstBar - runs[r].firstBar;
        noteCost += costOfBars(values_, at, writtenLength(r), count, false);
        restCost += costOfBars(values_, at, writtenLength(r), count, true);
        at += double(count) * writtenLength(r);
    }
}

double BarGrid::writtenLength(std::size_t run) const {
    const double length = music_.runs()[run].length;
    return length < values_.smallest() ? double(values_.smallest()) : length;
}

std::size_t BarGrid::stretchesBefore(long long index) const {
    // Counts only stretches of bars before index; makeBar finds a stretch of bar index itself at
    // the position returned.
    return static_cast<std::size_t>(
        std::lower_bound(stretches_.begin(), stretches_.end(), index,
                         [](const Stretch& s, long long bar) { return s.bar < bar; }) -
        stretches_.begin());
}

BarGrid::Bar BarGrid::makeBar(long long index, std::size_t run, std::size_t stretches) const {
    const MeterRuns::Run& r = music_.runs()[run];
    const Units extraBefore = stretches > 0 ? stretches_[stretches - 1].extraTo : 0;
    const Units own = stretches < stretches_.size() && stretches_[stretches].bar == index ? stretches_[stretches].extra : 0;
    // Example: a run written from 0 with bars of 96, bar 1 stretched by 24: bar 3 has exactStart 3
    // * 96 + 24 = 312 and exactEnd 408.
    const double plain = runStart_[run] + double(index - r.firstBar) * writtenLength(run);
    const double exactStart = plain + double(extraBefore);
    const double exactEnd = exactStart + writtenLength(run) + double(own);
    const Units start = std::llround(exactStart);
    return Bar{static_cast<std::size_t>(index), start, std::llround(exactEnd) - start, r.meter, exactStart, exactEnd};
}

BarGrid::Bar BarGrid::bar(std::size_t index) const {
    const long long i = static_cast<long long>(index);
    return makeBar(i, music_.runOf(i), stretchesBefore(i));
}

BarGrid::Bar BarGrid::barHolding(double place) const {
    // The stretches written before place move it back by what they add.
    const auto after = std::upper_bound(stretches_.begin(), stretches_.end(), place,
                                        [](double at, const Stretch& s) { return at < s.start; });
    const std::size_t stretches = static_cast<std::size_t>(after - stretches_.begin());
    Units shift = 0;
    // If place is still inside the last stretched bar starting at or before it, that bar is the
    // answer; otherwise every later bar is shifted by that stretch's running extraTo, and taking
    // it off gives the unstretched place.
    if (stretches > 0) {
        const Stretch& last = stretches_[stretches - 1];
        const Bar stretched = bar(static_cast<std::size_t>(last.bar));
        if (place < stretched.exactEnd) return stretched;
        shift = last.extraTo;
    }
    const double plain = place - double(shift);
    const auto run = std::upper_bound(runStart_.begin(), runStart_.end(), plain);
    // A place before the first run's start, such as a negative one, falls in run 0.
    const std::size_t r = run == runStart_.begin() ? 0 : static_cast<std::size_t>(run - runStart_.begin() - 1);
    const std::vector<MeterRuns::Run>& runs = music_.runs();
    long long index = runs[r].firstBar + barsBetween(runStart_[r], writtenLength(r), plain);
    // Keeps the index inside run r, whose start and length makeBar uses for it.
    if (r + 1 < runs.size()) index = std::min(index, runs[r + 1].firstBar - 1);
    // The stretches counted start at or before place and, being in bar order, belong to bars
    // before index.
    return makeBar(index, r, stretches);
}

BarGrid::Bar BarGrid::barAt(Units position) const {
    if (position < 0) return bar(0);
    // A bar begins at the unit nearest where it falls: position + 0.5 is past that place.
    const Bar holding = barHolding(double(position) + 0.5);
    // Example: a bar with exactStart 10.5 starts at unit 11; position 10 gives place 10.5, which
    // lies in that bar, so the bar before it holds unit 10.
    return holding.start > position && holding.index > 0 ? bar(holding.index - 1) : holding;
}

std::size_t BarGrid::musicBarOf(double musicPlace) const {
    return static_cast<std::size_t>(music_.barAt(musicPlace).index);
}

double BarGrid::placeOfMusic(double musicPlace) const {
    const MeterRuns::Bar inMusic = music_.barAt(musicPlace);
    // Example: a music bar starting at 192 whose written bar starts at 216 after a stretch of 24
    // writes music place 200 at 224.
    return bar(static_cast<std::size_t>(inMusic.index)).exactStart + (musicPlace - inMusic.start);
}

Units BarGrid::costBefore(long long index, bool rest) const {
    const std::size_t r = music_.runOf(index);
    const long long bars = index - music_.runs()[r].firstBar;
    // Stretches add whole units, so bars after them round exactly as unstretched; the unstretched
    // totals plus the running cost change of the stretches before index give the cost.
    Units cost = (rest ? runRestCost_[r] : runNoteCost_[r]) + costOfBars(values_, runStart_[r], writtenLength(r), bars, rest);
    const std::size_t before = stretchesBefore(index);
    if (before > 0) cost += rest ? stretches_[before - 1].restCostChangeTo : stretches_[before - 1].noteCostChangeTo;
    return cost;
}

Units BarGrid::costFrom(Units from, Units length, bool rest) const {
    if (length <= 0)
        return 0;
    // The last bar is the one holding the last unit written, from + length - 1, since from +
    // length may be the next bar's start.
    return costAcross(barAt(from), from, barAt(from + length - 1), from + length, rest);
}

Units BarGrid::costAcross(const Bar& first, Units from, const Bar& last, Units to, bool rest) const {
    if (to <= from)
        return 0;
    if (first.index == last.index)
        return values_.writingCost(to - from, rest);
    // Example: from 50 in bar 0 (0 to 96) to 200 in bar 2 (192 to 288) costs writing 46, then bar
    // 1 whole as costBefore(2) - costBefore(1), then 8.
    return values_.writingCost(first.end() - from, rest) +
           costBefore(static_cast<long long>(last.index), rest) - costBefore(static_cast<long long>(first.index) + 1, rest) +
           values_.writingCost(to - last.start, rest);
}

void BarGrid::stretchBar(std::size_t index, Units length) {
    const long long i = static_cast<long long>(index);
    // Bars before the last stretched one are ignored, keeping stretches_ sorted for the binary
    // searches; the last stretched bar may be stretched again.
    if (!stretches_.empty() && i < stretches_.back().bar) return;
    const Bar now = bar(index);
    // A bar is never shortened.
    if (length <= now.length) return;
    const Units added = length - now.length;
    if (stretches_.empty() || stretches_.back().bar != i) {
        // A new stretch starts with no extra and carries the previous stretch's running totals, so
        // extraTo and the cost changes stay cumulative.
        const Stretch* before = stretches_.empty() ? nullptr : &stretches_.back();
        // A bar after the last stretched one: its length is still its plain one.
        stretches_.push_back(Stretch{i, now.exactStart, now.length, 0, before ? before->extraTo : 0,
                                     before ? before->noteCostChangeTo : 0, before ? before->restCostChangeTo : 0});
    }
    Stretch& s = stretches_.back();
    // What the stretch changes of writing this bar, before and after.
    auto change = [&](bool rest) {
        return values_.writingCost(s.plainLength + s.extra, rest) - values_.writingCost(s.plainLength, rest);
    };
    // The old change is taken out before extra grows and the new one added after: plain 96
    // stretched to 120 and then to 144 ends with extra 48 and change cost(144) - cost(96).
    s.noteCostChangeTo -= change(false);
    s.restCostChangeTo -= change(true);
    s.extra += added;
    s.extraTo += added;
    s.noteCostChangeTo += change(false);
    s.restCostChangeTo += change(true);
}

} // namespace quarvel
