#pragma once
// Which columns of a tab form one moment of the music. A column holds at most ten notes; the
// notes of a chord beyond them stand in the columns after it at the same tick, and sound with
// it: a moment is a column with notes and the columns after it that start at its tick.
// Columns without notes belong to no moment and do not end one. The page and the Power Tab
// export both take their chords from here, so that they never disagree about where one is.
#include <optional>
#include <vector>

#include "music/TabEntity.h"

class ColumnMoments {
public:
    // starts[c]: the start tick of column c's first note; none for a column without notes.
    explicit ColumnMoments(const std::vector<std::optional<long>>& starts);
    static ColumnMoments of(const TabEntity* columns, int count);

    // The first column of the moment that holds column, or -1 for a column without notes
    // (or outside the tab).
    int first(int column) const;
    // One past the last column of the moment that holds column; column + 1 for a column
    // without notes.
    int end(int column) const;

private:
    std::vector<int> first_;
    std::vector<int> end_;
};
