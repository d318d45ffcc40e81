#pragma once
#include <vector>

#include "music/TabEntity.h"
#include "music/TabNote.h"
#include "tabview/RenderBand.h"

class TablatureDocument;

namespace quarvel {

// Lays the columns of a tab out inside the systems of one drawing pass, left to right:
// rests for the gaps between columns, notes and rests cut into drawable values at bar ends
// and tied across them, chords on one x, bar lines, time-signature changes, fret numbers,
// ledger lines, and system breaks in the middle of a note, which then continues tied at
// the start of the next system. The walk keeps its state from system to system.
class ColumnWalk {
public:
    ColumnWalk(const TablatureDocument& document, const RenderBand& band);

    // The time-signature entry and bar length in force at the first column.
    int timeSigIndex() const { return t_; }
    float barLength() const { return barLength_; }
    // True once every column has been laid out.
    bool finished() const;

    // Lays out columns into the system whose top is at content y sysY, starting at x.
    void layoutSystem(int sysY, int x);

private:
    void layoutColumn();
    void drawSegments();
    void drawSegment(float segment);
    bool segmentLeft() const;  // the current item has a remainder to draw
    int chordStemTop(int noteY) const;  // glyph y of the highest note of the chord of this length
    bool sharesStringWithPlayableNote() const;  // another note of the column has the current note's string
    void testTimeSignatureChange();
    int ticksPerQuarter() const;  // the tab's time division, 0 when it has none
    double barTick() const;  // tick of the bar line just drawn
    // Where the walk stands in the music, in whole notes from tick 0: the closed bars, then
    // the open one.
    double timeline() const { return closedBars_ + barPosition_; }
    // Takes every change of the map up to tick; its digits are drawn only when draw is set.
    void takeSignaturesUpTo(double tick, bool draw);
    // Makes entry t the one in force and makes room for its digits, drawn when draw is set.
    void showSignature(int t, bool draw = true);
    void drawBarLine();

    int noteColumnBefore(int column) const;  // nearest column below `column` holding notes, or -1
    int noteColumnFrom(int column) const;    // nearest column from `column` on holding notes, or -1
    // Notes as they are drawn: ending at the start of the next column at the latest, all
    // notes of a column as long as its longest.
    TabNote drawnNote(int column, int k) const;
    TabNote firstNote(int column) const { return drawnNote(column, 0); }
    int drawn(int y) const { return band_.drawnY(sysY_ + y); }
    bool visible(int y) const { return band_.visible(sysY_ + y); }

    const TablatureDocument& doc_;
    RenderBand band_;
    Canvas& canvas_;
    int strings_;
    int columns_;
    std::vector<long> cutTicks_;  // per column, where its notes stop being drawn
    mutable int drawnColumnIndex_ = -1;
    mutable TabEntity drawnColumn_;  // column drawnColumnIndex_ as it is drawn
    int limit_;  // right limit of the columns

    int sysY_ = 0;
    int e_ = 0;
    int t_ = 0;
    float barLength_ = 1.0f;
    float barPosition_ = 0.0f;
    // Where a chord's first note began: each note of the chord starts from there again,
    // also after the meter changed at a bar line inside it.
    struct BarState {
        float position = 0.0f;
        float length = 1.0f;
        int t = 0;
        double closedBars = 0.0;
    };
    BarState chordStart_;
    int k_ = 0;
    int x_ = 0;
    int xStart_ = 0;
    TabNote item_;
    double closedBars_ = 0.0;
    float done_ = 0.0f;
    int segments_ = 0;
    int itemSegments_ = 0;  // segments of the current item over all systems
    long tabSegments_ = 0;  // segments of all items so far
    bool fretPending_ = false;
    bool restDrawn_ = false;
    bool breakPending_ = false;
    bool resume_ = false;
    int resumeColumn_ = 0;
    int resumeNote_ = 0;
    float resumeDone_ = 0.0f;
};

} // namespace quarvel
