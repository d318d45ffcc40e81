/*
 * Works out where each sounding moment of a tab begins and ends on the page, in grid units. The
 * constructor groups columns into moments and gives each a span, from its ticks or, without a
 * positive time division, chained after the latest end so far. The grid then stretches crowded
 * bars and picks written values, and each written rest and note are laid end to end into moments_.
 * PageRhythm::of keeps one instance per document and rebuilds it only when the change count or the
 * division has moved.
 */
#include "tabview/PageRhythm.h"

#include <algorithm>
#include <cmath>
#include <climits>

#include "music/ColumnMoments.h"
#include "music/MeterRuns.h"
#include "music/MomentPlace.h"
#include "music/TimingPlan.h"
#include "tabview/NoteValues.h"
#include "tabview/TablatureDocument.h"

namespace quarvel {

namespace {

using Units = BarGrid::Units;

// The page draws no triplet sixty-fourth.
constexpr int kSmallestPageValue = 2;

// Zero for a non-finite or non-positive length; otherwise whole notes times kUnitsPerWholeNote,
// capped at kFarUnits, so 0.5 gives half of kUnitsPerWholeNote.
double boundedUnits(float wholeNotes) {
    if (!std::isfinite(wholeNotes) || wholeNotes <= 0.0f) return 0.0;
    return std::min(double(wholeNotes) * double(kUnitsPerWholeNote), kFarUnits);
}

// The bars of the tab's meter map, in map order.
BarGrid grid(const TablatureDocument& doc) {
    const TimeSignature* map = doc.getTimeSigMap();
    // Without a map no meters are passed; with one at least one entry is, even when the change
    // count reads 0.
    const std::size_t count = map ? static_cast<std::size_t>(std::max(doc.getNumTimeSigChanges(), 1)) : 0;
    const int ticksPerQuarter = NoteValues::ticksPerQuarter(doc.getTimeDivision());
    return BarGrid(MeterRuns::metersOf(map, count, ticksPerQuarter), MeterRuns::firstOf(map, count),
                   NoteValueSet(kSmallestPageValue));
}

} // namespace

PageRhythm::PageRhythm(const TablatureDocument& doc) : grid_(grid(doc)) {
    const int columns = doc.getNumEntities();
    const TabEntity* entities = doc.getTabEntities();
    const std::vector<long> cuts = doc.getColumnCutTicks();
    const ColumnMoments chords = ColumnMoments::of(entities, columns);
    const int division = NoteValues::ticksPerQuarter(doc.getTimeDivision());
    momentOfColumn_.assign(static_cast<std::size_t>(std::max(columns, 0)), -1);
    std::vector<MusicSpan> music;
    double reach = 0.0;  // the latest end so far
    // Stepping by chords.end(c) keeps c on each moment's first column; a moment whose first column
    // has no notes gets no span and keeps -1 in momentOfColumn_.
    for (int c = 0; c < columns; c = chords.end(c)) {
        if (entities[c].getNumNotes() <= 0) continue;
        // A moment's notes all last as long as its longest, cut at the next moment.
        long end = LONG_MIN;
        float length = 0.0f;
        for (int k = c; k < chords.end(c); ++k) {
            const TabEntity drawn = NoteValues::drawnColumn(entities[k], cuts[static_cast<std::size_t>(k)]);
            end = std::max(end, drawn.notes[0].endTick);
            length = std::max(length, drawn.notes[0].length);
        }
        MusicSpan span{reach, reach + boundedUnits(length)};
        if (division > 0) {
            span.start = unitsAtTick(entities[c].notes[0].startTick, division);
            // An end tick before the start gives an empty span, never a reversed one.
            span.end = std::max(unitsAtTick(end, division), span.start);
        }
        reach = std::max(reach, span.end);
        momentOfColumn_[static_cast<std::size_t>(c)] = static_cast<int>(music.size());
        music.push_back(span);
    }
    stretchCrowdedBars(music, grid_);
    const std::vector<WrittenSpan> spans = planWrittenSpans(music, grid_);
    Units at = 0;
    for (const WrittenSpan& span : spans) {
        // A written span is a rest and then a note: after a moment ending at 36, rest 12 and note
        // 24 make the next moment 48..72.
        moments_.push_back({at + span.rest, at + span.rest + span.note});
        at = moments_.back().end;
    }
    grid_.barAt(at);  // the bars the page draws, and the one after the last
}

const PageRhythm::Moment* PageRhythm::momentAt(int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= momentOfColumn_.size()) return nullptr;
    const int moment = momentOfColumn_[static_cast<std::size_t>(column)];
    return moment < 0 ? nullptr : &moments_[static_cast<std::size_t>(moment)];
}

std::shared_ptr<const PageRhythm> PageRhythm::of(const TablatureDocument& document) {
    const int division = document.getTimeDivision();
    // Building and swapping the cached rhythm happen under the lock, and a caller's shared pointer
    // keeps an older rhythm alive after it is replaced.
    std::lock_guard<std::mutex> lock(document.rhythmLock_);
    if (!document.rhythm_ || document.rhythmChanges_ != document.timingChanges_ ||
        document.rhythmDivision_ != division) {
        document.rhythm_ = std::make_shared<const PageRhythm>(document);
        document.rhythmChanges_ = document.timingChanges_;
        document.rhythmDivision_ = division;
    }
    return document.rhythm_;
}

} // namespace quarvel
