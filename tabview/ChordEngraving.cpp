#include "tabview/ChordEngraving.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace quarvel {

namespace {

// The first column whose steps are all at least `apart` from step (or equal to it, when
// `same` allows), taking it; columns holds the steps placed in each.
int firstFreeColumn(std::vector<std::vector<int>>& columns, int step, int apart, bool same) {
    std::size_t c = 0;
    for (; c < columns.size(); ++c) {
        const bool clear = std::all_of(columns[c].begin(), columns[c].end(),
                                       [&](int other) { return (same && other == step) || std::abs(other - step) >= apart; });
        if (clear) break;
    }
    if (c == columns.size()) columns.emplace_back();
    columns[c].push_back(step);
    return static_cast<int>(c);
}

bool isLine(int step) { return step % 2 == 0; }

} // namespace

ChordEngraving engraveChord(const std::vector<StaffNote>& notes, StemDirection stem, int sharpSteps) {
    const std::size_t count = notes.size();
    ChordEngraving out;
    out.headColumn.assign(count, 0);
    out.sharpColumn.assign(count, -1);
    out.dotSteps.assign(count, 0);

    // The shown notes from the highest down; from the lowest up, naturals before their sharps.
    std::vector<std::size_t> topDown;
    for (std::size_t i = 0; i < count; ++i) {
        if (notes[i].shown) topDown.push_back(i);
    }
    std::stable_sort(topDown.begin(), topDown.end(), [&](std::size_t a, std::size_t b) {
        if (notes[a].step != notes[b].step) return notes[a].step > notes[b].step;
        return notes[a].sharp && !notes[b].sharp;
    });
    std::vector<std::size_t> fromStem(topDown);
    if (stem == StemDirection::Up) std::reverse(fromStem.begin(), fromStem.end());

    // Heads: a head at one step with its natural or sharp is a second away too.
    std::vector<std::vector<int>> headColumns;
    for (std::size_t k = 0; k < fromStem.size(); ++k) {
        const StaffNote& note = notes[fromStem[k]];
        const StaffNote* before = k > 0 ? &notes[fromStem[k - 1]] : nullptr;
        if (before && before->step == note.step && before->sharp == note.sharp) {
            out.headColumn[fromStem[k]] = out.headColumn[fromStem[k - 1]];  // the same head again
            continue;
        }
        out.headColumn[fromStem[k]] = firstFreeColumn(headColumns, note.step, 2, false);
    }
    out.headColumns = headColumns.empty() ? 0 : static_cast<int>(headColumns.size()) - 1;
    for (std::size_t i : fromStem) {
        if (out.headColumn[i] == 0) out.stemNote = static_cast<int>(i);
    }

    // Dots, from the top down: a note in a space has its dot there, one on a line in the
    // space above, or the nearest free space below. Heads at one step share their dot.
    std::set<int> taken;
    std::map<int, int> dotOfStep;
    for (std::size_t i : topDown) {
        const int step = notes[i].step;
        auto found = dotOfStep.find(step);
        if (found == dotOfStep.end()) {
            int dot = isLine(step) ? step + 1 : step;
            if (taken.count(dot)) {
                dot = isLine(step) ? step - 1 : step - 2;
                while (taken.count(dot)) dot -= 2;
            }
            taken.insert(dot);
            found = dotOfStep.emplace(step, dot).first;
        }
        out.dotSteps[i] = found->second - step;
    }

    // Sharps stand left of every head, the highest nearest them.
    std::vector<std::vector<int>> sharpColumns;
    for (std::size_t i : topDown) {
        if (notes[i].sharp) out.sharpColumn[i] = firstFreeColumn(sharpColumns, notes[i].step, sharpSteps, true);
    }
    out.sharpColumns = static_cast<int>(sharpColumns.size());
    return out;
}

ChordWidth chordWidth(const ChordEngraving& chord, const MarkSizes& sizes) {
    ChordWidth width;
    width.across = chord.headColumns * sizes.headWidth;
    width.right = chord.headColumns > 0 ? std::max(sizes.loneRight, width.across + sizes.headRight) : sizes.loneRight;
    width.left = chord.sharpColumns > 0 ? sizes.sharpLeft - (chord.sharpColumns - 1) * sizes.sharpColumn : 0;
    return width;
}

} // namespace quarvel
