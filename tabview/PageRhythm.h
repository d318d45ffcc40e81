#pragma once
// The rhythm the page draws: where each moment of a tab begins and ends and where its bars
// fall, in units of 1/96 of a whole note from tick 0. It is the Power Tab export's plan
// (music/TimingPlan.h) with the values the page can draw, whose smallest is the triplet
// thirty-second (two units): a moment the plan would give one unit gets two, taken from its
// neighbours, and a bar with more moments than it holds at two units each is drawn long
// enough for them. Every other bar's values add up to its meter.
//
// Made once per tab and shared by every layout of it (each width, the printout) until the
// tab's columns, its time division or its meter map change (PageRhythm::of).
#include <memory>
#include <vector>

#include "music/BarGrid.h"

class TablatureDocument;

namespace quarvel {

class PageRhythm {
public:
    using Units = BarGrid::Units;
    // Where a moment's notes begin and end; a rest fills the time before it.
    struct Moment {
        Units start;
        Units end;
    };

    explicit PageRhythm(const TablatureDocument& document);
    // The rhythm of the tab as it stands, made again only after its columns, time division or
    // meter map changed: a look at a change count, however long the tab.
    static std::shared_ptr<const PageRhythm> of(const TablatureDocument& document);

    // The moment whose first column is column; null for a column that starts none.
    const Moment* momentAt(int column) const;
    // The bar that holds position. Its meter is the index of the tab's meter map entry in
    // force (0 without a map).
    BarGrid::Bar barAt(Units position) const { return grid_.barAt(position); }
    // The values the page draws.
    const NoteValueSet& values() const { return grid_.values(); }

private:
    BarGrid grid_;
    std::vector<int> momentOfColumn_;  // per column, -1 where no moment starts
    std::vector<Moment> moments_;
};

} // namespace quarvel
