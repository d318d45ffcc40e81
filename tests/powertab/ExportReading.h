#pragma once
// Reading an exported Power Tab score back the way another program plays it: bar after bar,
// each position after the one before, and the tab it came from as moments of placed notes.
// Shared by the export tests and bench/ptb_audit, so that they measure alike.
#include <algorithm>
#include <vector>

#include "music/Instrument.h"
#include "powertab/Score.h"
#include "tabview/TablatureDocument.h"

namespace quarvel::test {

// Every value the format holds (down to the triplet sixty-fourth, dotted, in tuplets) is a
// whole number of these parts of a whole note.
constexpr long long kUnitsPerWhole = 5760;

inline long long positionUnits(const Position& position) {
    long long length = kUnitsPerWhole / std::max<int>(position.GetDurationType(), 1);
    if (position.IsDotted())
        length = length * 3 / 2;
    if (position.IsIrregularGroupingStart()) {
        wxUint8 played = 0, over = 0;
        position.GetIrregularGroupingTiming(played, over);
        if (played > 0)
            length = length * over / played;
    }
    return length;
}

// Notes that start together, at `at` units from the start, with their pitches sorted.
struct Onset {
    long long at;
    std::vector<int> pitches;
};

struct WrittenBar {
    long long meter = 0;             // in units; 0 for a meter the file cannot hold
    long long filled = 0;            // the positions' lengths together
    std::vector<long long> lengths;  // each position's
};

struct WrittenScore {
    std::vector<WrittenBar> bars;
    std::vector<Onset> onsets;  // of notes not tied to the ones before
};

inline WrittenScore readWrittenScore(const Score& score) {
    WrittenScore out;
    const Tuning& tuning = score.GetGuitar2(0)->GetTuning();
    long long at = 0;
    for (size_t s = 0; s < score.GetSystemCount(); ++s) {
        System& system = *score.GetSystem(static_cast<wxUint32>(s));
        wxUint8 beats = 0, amount = 0;
        system.GetStartBarRef().GetTimeSignature2Ref().GetMeter(beats, amount);
        WrittenBar bar;
        bar.meter = amount > 0 ? kUnitsPerWhole * beats / amount : 0;
        const Staff& staff = *system.GetStaff(0);
        for (size_t p = 0; p < staff.GetPositionCount(0); ++p) {
            const Position& position = *staff.GetPosition(0, static_cast<wxUint32>(p));
            if (!position.IsRest() && position.GetNoteCount() > 0 && !position.GetNote(0)->IsTied()) {
                Onset onset{at, {}};
                for (size_t n = 0; n < position.GetNoteCount(); ++n) {
                    const Note& note = *position.GetNote(static_cast<wxUint32>(n));
                    onset.pitches.push_back(tuning.GetNote(note.GetString()) + note.GetFretNumber());
                }
                std::sort(onset.pitches.begin(), onset.pitches.end());
                out.onsets.push_back(onset);
            }
            const long long length = positionUnits(position);
            at += length;
            bar.filled += length;
            bar.lengths.push_back(length);
        }
        out.bars.push_back(bar);
    }
    return out;
}

// The tab's moments that hold placed notes (a chord and the column of its notes beyond the
// tenth share a tick and are one moment), with the count of notes no string could play and
// the latest end tick of any note.
struct TabMoments {
    std::vector<Onset> moments;
    size_t unplaced = 0;
    long lastEnd = 0;
};

inline TabMoments tabMoments(const TablatureDocument& tab) {
    TabMoments out;
    bool started = false;
    long lastTick = 0;
    for (int c = 0; c < tab.getNumEntities(); ++c) {
        const TabEntity& column = tab.getTabEntities()[c];
        if (column.getNumNotes() <= 0)
            continue;
        const long tick = column.notes[0].startTick;
        if (!started || tick != lastTick)
            out.moments.push_back({tick * kUnitsPerWhole / (4LL * tab.getTimeDivision()), {}});
        started = true;
        lastTick = tick;
        for (int k = 0; k < column.getNumNotes(); ++k) {
            const TabNote& note = column.notes[k];
            out.lastEnd = std::max(out.lastEnd, note.endTick);
            if (note.impossible)
                ++out.unplaced;
            else
                out.moments.back().pitches.push_back(tab.getInstrument()->getIndividualTuning(note.stringNum) +
                                                     note.fretNum);
        }
        std::sort(out.moments.back().pitches.begin(), out.moments.back().pitches.end());
    }
    out.moments.erase(std::remove_if(out.moments.begin(), out.moments.end(),
                                     [](const Onset& m) { return m.pitches.empty(); }),
                      out.moments.end());
    return out;
}

} // namespace quarvel::test
