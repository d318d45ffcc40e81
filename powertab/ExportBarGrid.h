#pragma once
// The bars of a Power Tab export, in units of a triplet sixty-fourth from tick 0. Every
// exported bar holds exactly its meter, so where the bars fall does not depend on the note
// values chosen: each bar begins where the one before ends, in the meter in force there.
#include <cstddef>
#include <vector>

#include "powertab/PowerTabExportBuilder.h"

namespace quarvel {

class ExportBarGrid {
public:
    using Units = long long;
    using MeterChange = PowerTabExportBuilder::MeterChange;

    // A meter change of the file: a meter the file holds, and where it takes effect.
    struct Meter {
        MeterChange meter;
        Units at;
    };
    struct Bar {
        std::size_t index;
        Units start;
        Units length;
        std::size_t meter;
    };

    // meters in map order, the first one in force at the start. A change is taken at the first
    // bar line at or after it (within a unit: that is rounding).
    ExportBarGrid(std::vector<Meter> meters, std::size_t firstMeter);

    // The bar that holds position (at or after 0). Bars are laid out as far as needed; past
    // PowerTabExportBuilder::kMaxBars they repeat the last one.
    Bar barAt(Units position);
    const MeterChange& meter(std::size_t index) const { return meters_[index].meter; }
    // What writing a length from position from on costs: cut at bar lines, each piece cut
    // into the largest values that fit (ExportNoteValues::writingCost).
    Units costFrom(Units from, Units length, bool rest);

    // The bar length of a meter the file holds, in units.
    static Units barUnits(const MeterChange& meter);

private:
    void addBar();
    Units costBefore(std::size_t bar, bool rest);

    std::vector<Meter> meters_;
    std::size_t meterIndex_;
    std::vector<Bar> bars_;
    // what writing the full bars before each bar costs, as notes and as rests
    std::vector<Units> noteCostBefore_;
    std::vector<Units> restCostBefore_;
};

} // namespace quarvel
