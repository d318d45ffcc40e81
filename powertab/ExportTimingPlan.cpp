#include "powertab/ExportTimingPlan.h"

#include <algorithm>
#include <cmath>

namespace quarvel {

namespace {

using Units = ExportBarGrid::Units;

// How far a moment may start or end from its place in the music, and what each unit away
// costs: less than a plain value (a note a unit short of a quarter is written as a quarter
// ending a unit late, not as three values), more than a triplet value costs over a plain one
// (a triplet eighth stays one, not a dotted sixteenth a unit late).
constexpr Units kSlack = 1;
constexpr double kDistanceCost = 1.5;
// Ends kept after each moment: those within the slack, and a few that the notes before
// forced later (each moment takes a unit at least).
constexpr std::size_t kMaxEnds = 8;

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

} // namespace

std::vector<WrittenSpan> planWrittenSpans(const std::vector<MusicSpan>& music, ExportBarGrid& grid) {
    std::vector<std::vector<Plan>> plans(music.size() + 1);
    plans[0].push_back(Plan{0, 0, 0, 0, WrittenSpan{0, 0}});
    for (std::size_t k = 0; k < music.size(); ++k) {
        const double start = music[k].start;
        const double end = music[k].end;
        const Units nearStart = std::llround(start);
        const Units nearEnd = std::llround(end);
        std::vector<Plan>& next = plans[k + 1];
        for (std::size_t p = 0; p < plans[k].size(); ++p) {
            const Plan& before = plans[k][p];
            const Units gap = nearStart - before.end;
            for (Units rest = std::max<Units>(0, gap - kSlack); rest <= std::max<Units>(0, gap + kSlack); ++rest) {
                const Units from = before.end + rest;
                const Units restCost = grid.costFrom(before.end, rest, true);
                for (Units note = std::max<Units>(1, nearEnd - from - kSlack);
                     note <= std::max<Units>(1, nearEnd - from + kSlack); ++note) {
                    const double distance = std::fabs(from - start) + std::fabs(from + note - end);
                    const Plan plan{from + note,
                                    before.cost + static_cast<double>(restCost + grid.costFrom(from, note, false)) +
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

} // namespace quarvel
