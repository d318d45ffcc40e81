#pragma once
#include <climits>
#include <memory>
#include <vector>

#include "music/ColumnMoments.h"
#include "music/MidiMaps.h"
#include "music/TabEntity.h"
#include "music/TabNote.h"
#include "tabview/ChordEngraving.h"
#include "tabview/PageRhythm.h"
#include "tabview/RenderBand.h"

class TablatureDocument;

namespace quarvel {

// y of the fret numbers of a string, relative to the system's top: one row per string, the
// lowest-sounding string at the bottom; raised a little on paper.
int fretNumberY(int strings, int string, RenderingMode mode);

// One past the rightmost column that a time signature's digits drawn at x can cover.
int timeSignatureInkRight(int x, const TimeSignature& signature);

// Lays the columns of a tab out inside the systems of one drawing pass, left to right, in
// the tab's rhythm (PageRhythm): rests for the gaps between moments, notes and rests cut
// into drawable values at bar ends and tied across them, chords on one x, bar lines, the
// meter after a bar line where it changes, fret numbers, ledger lines, and system breaks in
// the middle of a note or chord, which then continues tied at the start of the next system.
// The walk keeps its state from system to system.
// The tablature part (fret numbers, the lower part of bar lines) goes to the band's
// tabCanvas().
class ColumnWalk {
public:
    ColumnWalk(const TablatureDocument& document, const RenderBand& band);

    // The time-signature entry in force at the first column.
    int timeSigIndex() const { return t_; }
    // True once every column has been laid out.
    bool finished() const;

    // Lays out columns into the system whose top is at content y sysY, starting at x.
    // Nothing of the staff left of staffInkRight (the staff's start, or the clef and meter
    // of the first system) may be covered by what the walk draws.
    void layoutSystem(int sysY, int x, int staffInkRight);

private:
    // One moment of the music: a column and the columns after it at the same tick, which
    // hold the notes of a chord beyond the tenth. Its notes are drawn as one chord, all as
    // long as its longest note.
    struct Moment {
        int first = -1;  // its columns are first .. end - 1
        int end = 0;
        std::vector<TabNote> notes;  // as drawn
        long endTick = 0;            // where its notes stop being drawn
        int stemTop = 0;             // glyph y of its highest note on a string
        int stemCarrierY = INT_MAX;  // glyph y of the head that draws stem and flags
        ChordEngraving heads;        // where its heads, dots and sharps go, per note
        bool sharp = false;          // a note on a string carries a sharp
        bool ledger = false;         // a note on a string has ledger lines
        std::vector<int> playableStrings;  // strings of its notes that can be played, sorted
        // Impossible notes have no pitch to show: the staff leaves them out, and shows a
        // moment of nothing else as a rest of its length.
        bool silent = false;
        int leadNote = 0;  // the note that draws what the moment shows once (its triplet mark or rest)
    };
    // What a chord's notes start from: each of them is drawn from here again.
    struct ChordStart {
        PageRhythm::Units position;
        BarGrid::Bar bar;
        int t;
        int x;
        int reach;
    };
    using Units = PageRhythm::Units;

    Moment buildMoment(int first) const;
    const Moment& moment() const;  // the moment that starts at column e_

    void layoutColumn();
    // false when no rest stands in front of it
    bool layoutRestBefore(const PageRhythm::Moment& planned);
    void layoutChord(const Moment& m, const PageRhythm::Moment& planned);
    // Draws pieces of the current item. stopAfter >= 0: at most that many pieces (the other
    // notes of a chord that the system's end cut); otherwise returns true when the system
    // is full with some of the item left.
    bool drawSegments(bool lastOfMoment, int stopAfter);
    // Draws the current item's piece of value segment, whose marks cover `covered`; barFull:
    // the piece ends its bar.
    void drawSegment(float segment, const ChordWidth& covered, bool barFull);
    // The walk goes on past what is left of the current item without drawing it.
    void skipRestOfItem();
    bool segmentLeft() const;  // the current item has a remainder to draw
    // The rest that the current item shows as a piece of value segment (a gap's rest, or a
    // moment of impossible notes) fits before the staff's end; true when it shows none.
    bool restFits(float segment) const;
    // The columns that a piece of the current chord drawn as segment covers.
    ChordWidth pieceWidth(float segment) const;
    // How far the current column must move right for its sharps, whose leftmost column is
    // left of its x.
    int roomForSharps(int left) const;
    bool onStaff(const TabNote& note) const { return note.stringNum >= 0 && note.stringNum < strings_; }
    bool sharesStringWithPlayableNote() const;  // another note of the chord has the current note's string
    // Closes the bar that the last piece filled; the next one shows its meter where it changes.
    void closeBar(bool drawSignature);
    // Makes entry t the one in force and makes room for its digits, drawn when draw is set.
    void showSignature(int t, bool draw = true);
    // The digits of the signature in force at x, drawn when draw is set, and room for them.
    void drawSignature(bool draw);
    void drawBarLine();

    int drawn(int y) const { return band_.drawnY(sysY_ + y); }
    bool visible(int y) const { return band_.visible(sysY_ + y); }

    const TablatureDocument& doc_;
    std::shared_ptr<const PageRhythm> rhythm_;
    RenderBand band_;
    Canvas& canvas_;
    Canvas& tabCanvas_;
    int strings_;
    int columns_;
    std::vector<long> cutTicks_;  // per column, where its notes stop being drawn
    ColumnMoments moments_;       // which columns sound as one chord
    mutable Moment moment_;       // the moment at column moment_.first
    int limit_;     // right limit of the columns
    int staffEnd_;  // last column of the staff's and tablature's lines

    int sysY_ = 0;
    int e_ = 0;
    int t_ = 0;      // the meter map entry of the bar
    BarGrid::Bar bar_{};
    Units position_ = 0;  // where the walk stands in the rhythm
    int k_ = 0;
    int x_ = 0;
    int systemStartX_ = 0;
    // One past the rightmost column of the staff that what this system drew so far covers:
    // a sharp must stand right of it.
    int reach_ = 0;
    TabNote item_;
    Units itemUnits_ = 0;  // the current item's length
    Units done_ = 0;       // of it drawn
    int segments_ = 0;
    int itemSegments_ = 0;  // segments of the current item over all systems
    long tabSegments_ = 0;  // segments of all items so far
    bool fretPending_ = false;
    bool restDrawn_ = false;
    bool breakPending_ = false;
    // Where the next system continues: the rest in front of the current moment or the
    // moment's chord, resumeUnits_ long, with resumeDone_ of it drawn (in resumeSegments_
    // pieces).
    bool resume_ = false;
    bool resumeRest_ = false;
    Units resumeUnits_ = 0;
    Units resumeDone_ = 0;
    int resumeSegments_ = 0;
    bool signatureOwed_ = false;  // the signature in force opens the next system
};

} // namespace quarvel
