#pragma once
// Writes the moments of a tab into a Power Tab score, one system per bar: rests for the
// gaps, each moment's notes for its time, values cut at bar lines and tied across them.
//
// Time is counted in triplet sixty-fourths (1/96 of a whole note), the smallest value the
// file holds: every length of whole units has an exact sum of values, so every bar is
// filled to its meter exactly (a last bar may stay partial), and each moment starts where
// the music has it, its tick rounded to a unit (see ExportTimingPlan).
#include <vector>

#include "powertab/ExportBarGrid.h"
#include "powertab/ExportMoments.h"
#include "powertab/ExportTimingPlan.h"
#include "powertab/PowerTabExportBuilder.h"
#include "powertab/Staff.h"
#include "powertab/System.h"

class Score;

namespace quarvel {

class ExportStaffWriter {
public:
    ExportStaffWriter(const PowerTabExportBuilder::Input& input, int stringCount);
    void write(const std::vector<ExportMoment>& moments, Score& score);

private:
    using Units = ExportBarGrid::Units;

    double exactUnitsAt(long tick) const;
    Units unitsAt(long tick) const;
    Units shiftAt(Units units) const;
    std::vector<MusicSpan> musicSpans(const std::vector<ExportMoment>& moments);
    ExportBarGrid barGrid() const;
    bool barsUsedUp() const;
    void startBar(const ExportBarGrid::Bar& bar);
    void writeSpan(Units length, const ExportMoment* moment, bool lastMoment);
    void closeSystem(bool lastBar);

    const PowerTabExportBuilder::Input& input_;
    const wxUint8 tablatureLines_;
    const bool ticksHold_;
    // Time cut out of gaps and notes longer than the export writes: from the first unit of
    // the music on, that much less.
    struct Cut {
        Units from;
        Units total;
    };
    std::vector<Cut> cuts_;
    Score* score_ = nullptr;
    ExportBarGrid* grid_ = nullptr;  // while write runs
    System system_;
    Staff staff_;
    ExportBarGrid::Bar bar_{};
    Units position_ = 0;  // where the export stands, from tick 0
};

} // namespace quarvel
