#include "music/TimingPlan.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace quarvel {

namespace {

using Units = BarGrid::Units;

// How far a moment may start or end from its place in the music, and what each unit away
// costs: less than a plain value (a note a unit short of a quarter is written as a quarter
// ending a unit late, not as three values), more than a triplet value costs over a plain one
// (a triplet eighth stays one, not a dotted sixteenth a unit late).
constexpr Units kSlack = 1;
constexpr double kDistanceCost = 1.5;
// Ends kept after each moment: those within the slack, and a few that the notes before
// forced later (each moment takes the smallest value at least).
constexpr std::size_t kMaxEnds = 8;
// A moment the music starts nearer its bar line than this may stand in the next bar.
constexpr double kNearBarLine = MeterRuns::kNearBarLine;
// What starting a moment outside the bars the music allows it costs: more than any plan that
// keeps it there, so that only notes crowded past a bar line get there.
constexpr double kOutOfBarCost = 1.0e6;

// The grid's bars as the plan asks for them: most questions are about the bar of the one
// before.
class BarLookup {
public:
    explicit BarLookup(const BarGrid& grid) : grid_(grid), last_(grid.bar(0)) {}
    const BarGrid::Bar& at(Units position) {
        if (position < last_.start || position >= last_.end()) last_ = grid_.barAt(position);
        return last_;
    }
    Units costFrom(Units from, Units length, bool rest) {
        if (length <= 0) return 0;
        const BarGrid::Bar first = at(from);
        return grid_.costAcross(first, from, at(from + length - 1), from + length, rest);
    }

private:
    const BarGrid& grid_;
    BarGrid::Bar last_;
};

// One way to have written the moments so far, ending at end.
struct Plan {
    Units end;
    double cost;      // of the values written so far and of their distance from the music
    double distance;  // sum of the starts' and ends' distances from the music
    std::size_t previous;
    WrittenSpan span;
};

bool better(const Plan& a, const Plan& b) {
    return a.cost != b.cost ? a.cost < b.cost : a.distance < b.distance;
}

// The bars a moment the music starts at start may stand in: its own, and the next when it
// starts near the bar line.
struct AllowedBars {
    std::size_t first;
    std::size_t last;
    Units lastEnd;  // where the last of them ends
};

AllowedBars allowedBars(double start, const BarGrid& grid) {
    const BarGrid::Bar own = grid.barHolding(start);
    if (own.exactEnd - start >= kNearBarLine) return {own.index, own.index, own.end()};
    return {own.index, own.index + 1, grid.bar(own.index + 1).end()};
}

// The bar line a last moment ending at end closes: the one nearest end, when less than a
// sixty-fourth from it (performed timing: a bar that the music fills is closed, not left a
// unit short or begun for a unit). -1: none.
Units closedBarLine(double end, const BarGrid& grid) {
    const BarGrid::Bar bar = grid.barAt(std::llround(end));
    const Units line = end - double(bar.start) <= double(bar.end()) - end ? bar.start : bar.end();
    return std::fabs(end - double(line)) < kNearBarLine ? line : -1;
}

// Whole-unit lengths from low to high (at most 2 * kSlack + 1 of them), and one more below
// them when that is at least least.
class Choices {
public:
    Choices(Units low, Units high, Units extra, Units least) {
        if (extra < low && extra >= least) lengths_[count_++] = extra;
        for (Units length = low; length <= high && count_ < kMost; ++length) lengths_[count_++] = length;
    }
    const Units* begin() const { return lengths_; }
    const Units* end() const { return lengths_ + count_; }

private:
    static constexpr int kMost = 2 * kSlack + 2;
    Units lengths_[kMost] = {};
    int count_ = 0;
};

} // namespace

std::vector<WrittenSpan> planWrittenSpans(const std::vector<MusicSpan>& music, const BarGrid& grid) {
    const Units smallest = grid.values().smallest();
    BarLookup bars(grid);
    // Each moment's bars, and the latest start that leaves the moments after it room in theirs
    // at the smallest value each: a run of sixty-fourths before a bar line takes its room from
    // the moments before it in the bar.
    std::vector<AllowedBars> allowed;
    for (const MusicSpan& span : music) allowed.push_back(allowedBars(span.start, grid));
    std::vector<Units> latestStart(music.size() + 1, LLONG_MAX / 4);
    for (std::size_t k = music.size(); k-- > 0;)
        latestStart[k] = std::min(allowed[k].lastEnd, latestStart[k + 1]) - smallest;
    std::vector<std::vector<Plan>> plans(music.size() + 1);
    plans[0].push_back(Plan{0, 0, 0, 0, WrittenSpan{0, 0}});
    for (std::size_t k = 0; k < music.size(); ++k) {
        const double start = music[k].start;
        const double end = music[k].end;
        const Units nearStart = std::llround(start);
        const Units nearEnd = std::llround(end);
        const Units closedLine = k + 1 == music.size() ? closedBarLine(end, grid) : -1;
        std::vector<Plan>& next = plans[k + 1];
        for (std::size_t p = 0; p < plans[k].size(); ++p) {
            const Plan& before = plans[k][p];
            const Units gap = nearStart - before.end;
            const Units restLow = std::max<Units>(0, gap - kSlack);
            for (const Units rest : Choices(restLow, std::max<Units>(0, gap + kSlack), latestStart[k] - before.end, 0)) {
                const Units from = before.end + rest;
                const std::size_t bar = bars.at(from).index;
                const double outOfBar = bar < allowed[k].first || bar > allowed[k].last ? kOutOfBarCost : 0.0;
                const Units restCost = bars.costFrom(before.end, rest, true);
                const Units noteLow = std::max<Units>(smallest, nearEnd - from - kSlack);
                // A last moment that ends on a bar line ends there: the bar it fills is closed,
                // as the music has it.
                const bool closesLastBar = closedLine >= from + smallest;
                const Choices notes = closesLastBar ? Choices(closedLine - from, closedLine - from, 0, smallest)
                                                    : Choices(noteLow, std::max<Units>(smallest, nearEnd - from + kSlack),
                                                              latestStart[k + 1] - from, smallest);
                for (const Units note : notes) {
                    const double distance =
                        std::fabs(from - start) + (closesLastBar ? 0.0 : std::fabs(from + note - end));
                    // An end that leaves the moments after it no room in their bars is as bad.
                    const double crowding = from + note > latestStart[k + 1] ? kOutOfBarCost : 0.0;
                    const Plan plan{from + note,
                                    before.cost + outOfBar + crowding +
                                        static_cast<double>(restCost + bars.costFrom(from, note, false)) +
                                        kDistanceCost * distance,
                                    before.distance + distance,
                                    p,
                                    WrittenSpan{rest, note}};
                    const auto same = std::find_if(next.begin(), next.end(), [&](const Plan& o) { return o.end == plan.end; });
                    if (same == next.end())
                        next.push_back(plan);
                    else if (better(plan, *same))
                        *same = plan;
                }
            }
        }
        if (next.size() > kMaxEnds) {
            std::sort(next.begin(), next.end(), better);
            next.resize(kMaxEnds);
        }
    }

    std::vector<WrittenSpan> spans(music.size());
    if (music.empty())
        return spans;
    const std::vector<Plan>& last = plans.back();
    std::size_t at = static_cast<std::size_t>(std::min_element(last.begin(), last.end(), better) - last.begin());
    for (std::size_t k = music.size(); k-- > 0;) {
        spans[k] = plans[k + 1][at].span;
        at = plans[k + 1][at].previous;
    }
    return spans;
}

namespace {

// Moves each moment to where it is written in its bar (BarGrid::placeOfMusic), stretching the
// bars that hold more moments than they can at the smallest value each when asked to: each
// bar is closed before the moments after it are placed, so they move on by its stretch.
void placeMoments(std::vector<MusicSpan>& music, BarGrid& grid, bool stretchCrowded) {
    const Units smallest = grid.values().smallest();
    std::size_t bar = 0;
    Units held = 0;  // moments in bar
    auto close = [&] {
        if (stretchCrowded && held > 0) grid.stretchBar(bar, held * smallest);
        held = 0;
    };
    for (MusicSpan& span : music) {
        const std::size_t own = grid.musicBarOf(span.start);
        if (own != bar) {
            close();
            bar = own;
        }
        // A moment that lasts over bars written longer than their meter lasts as long as they do.
        const double end = grid.placeOfMusic(span.end);
        span.start = grid.placeOfMusic(span.start);
        span.end = std::max(end, span.start);
        ++held;
    }
    close();
}

} // namespace

void placeOnGrid(std::vector<MusicSpan>& music, BarGrid& grid) { placeMoments(music, grid, false); }

void stretchCrowdedBars(std::vector<MusicSpan>& music, BarGrid& grid) { placeMoments(music, grid, true); }

} // namespace quarvel
