#pragma once
// Writes the moments of a tab into a Power Tab score, one system per bar: rests for the
// gaps, each moment's notes for its time, values cut at bar lines and tied across them.
//
// Time is counted in triplet sixty-fourths (1/96 of a whole note), the smallest value the
// file holds: every length of whole units has an exact sum of values, so every bar is
// filled to its meter exactly (a last bar may stay partial), and each moment starts where
// the music has it, its tick rounded to a unit (see music/TimingPlan.h).
#include <cstddef>
#include <vector>

#include "music/BarGrid.h"
#include "music/TimingPlan.h"
#include "powertab/ExportMeter.h"
#include "powertab/ExportMoments.h"
#include "powertab/PowerTabExportBuilder.h"
#include "powertab/Staff.h"
#include "powertab/System.h"

class Score;

namespace quarvel {

// What of the music the file could not hold as it stands; the builder's warning names it.
struct ExportShortfall {
    // Meters of the music that no bar of the file carries: no meter of the file has their
    // bar length (their bars were written in 4/4), or another change or the end of the music
    // came before a bar line.
    LostMeters lostMeters;
    // Moments that go on past the bars the file numbers, written after them without their
    // time (each as one shortest value).
    std::size_t momentsPastLastBar = 0;
    // Rests and notes longer than PowerTabExportBuilder::kMaxLengthInWholeNotes, cut to it.
    std::size_t spansShortened = 0;
    // Bars of more positions than a Power Tab staff numbers.
    std::size_t crowdedBars = 0;
};

class ExportStaffWriter {
public:
    ExportStaffWriter(const PowerTabExportBuilder::Input& input, int stringCount);
    ExportShortfall write(const std::vector<ExportMoment>& moments, Score& score);

private:
    using Units = BarGrid::Units;

    double exactUnitsAt(long tick) const;
    Units unitsAt(long tick) const;
    Units shiftAt(Units units) const;
    std::vector<MusicSpan> musicSpans(const std::vector<ExportMoment>& moments);
    BarGrid barGrid();
    bool barsUsedUp() const;
    void startBar(const BarGrid::Bar& bar);
    bool writeSpan(Units length, const ExportMoment* moment, bool lastMoment);
    void closeSystem(bool lastBar);
    void markMetersMet();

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
    // Per meter change of the input: where it falls, and whether the music met it and a bar
    // took it; with the meters the written bars hold, they give the meters no bar carries.
    std::vector<Units> changeAt_;
    std::size_t firstMeter_ = 0;
    std::vector<MeterChangeUse> meterUses_;
    std::vector<PowerTabExportBuilder::MeterChange> heldMeters_;  // per change: the meter its bars write
    std::vector<PowerTabExportBuilder::MeterChange> writtenMeters_;
    ExportShortfall shortfall_;
    Score* score_ = nullptr;
    BarGrid* grid_ = nullptr;  // while write runs
    System system_;
    Staff staff_;
    BarGrid::Bar bar_{};
    Units position_ = 0;  // where the export stands, from tick 0
};

} // namespace quarvel
