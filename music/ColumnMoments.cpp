/*
 * Groups columns into moments in two passes over the start ticks: the first gives each column with
 * notes the first column of its moment and stores the moment's end at that first column, the
 * second copies that end to every column of the moment.
 */
#include "music/ColumnMoments.h"

ColumnMoments::ColumnMoments(const std::vector<std::optional<long>>& starts)
    : first_(starts.size(), -1), end_(starts.size(), 0) {
    const std::size_t count = starts.size();
    int opened = -1;  // first column of the moment being gathered
    for (std::size_t c = 0; c < count; ++c) {
        if (!starts[c]) continue;
        // A column starts a moment of its own unless it starts at the tick of the moment's
        // first column.
        if (opened < 0 || *starts[c] != *starts[static_cast<std::size_t>(opened)]) opened = static_cast<int>(c);
        first_[c] = opened;
        end_[static_cast<std::size_t>(opened)] = static_cast<int>(c) + 1;
    }
    for (std::size_t c = 0; c < count; ++c) {
        end_[c] = first_[c] < 0 ? static_cast<int>(c) + 1 : end_[static_cast<std::size_t>(first_[c])];
    }
}

ColumnMoments ColumnMoments::of(const TabEntity* columns, int count) {
    std::vector<std::optional<long>> starts;
    for (int c = 0; columns != nullptr && c < count; ++c) {
        if (columns[c].getNumNotes() > 0)
            starts.emplace_back(columns[c].notes[0].startTick);
        else
            starts.emplace_back();
    }
    return ColumnMoments(starts);
}

int ColumnMoments::first(int column) const {
    if (column < 0 || column >= static_cast<int>(first_.size())) return -1;
    return first_[static_cast<std::size_t>(column)];
}

int ColumnMoments::end(int column) const {
    if (column < 0 || column >= static_cast<int>(end_.size())) return column + 1;
    return end_[static_cast<std::size_t>(column)];
}
