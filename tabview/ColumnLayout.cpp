#include "tabview/ColumnLayout.h"

#include <algorithm>
#include <cmath>

#include "tabview/MusicGlyphs.h"
#include "tabview/TablatureDocument.h"

namespace quarvel {

namespace {

constexpr int kNoteBaseY = 119;   // base y handed to getNoteY
constexpr int kRestY = 129;
constexpr int kStaffTop = 150;
constexpr int kStaffBottom = 182;
constexpr int kTabTop = 225;
// A note or rest longer than this many segments (thousands of whole notes) is not drawn any
// further: the walk must end whatever lengths a file holds.
constexpr int kMaxSegmentsPerItem = 4096;
// Segments of the whole tab drawn in full: a full tab of real notes needs a few hundred
// thousand. Past a million (8192 columns of ten endless notes would take tens of seconds
// on every pass) each note or rest is drawn as its first segment only.
constexpr long kMaxSegmentsPerTab = 1L << 20;
// A ledger line reaches a little past both sides of the note head (x + 1 to x + 12), so
// that it shows beside a head drawn over it.
constexpr int kLedgerLeft = -3;
constexpr int kLedgerRight = 16;
// Ledger lines of the highest pitch an instrument can sound (open note 255, fret 36) and
// more than the lowest needs. A damaged file's fret can place a note thousands of lines
// away, which would cost thousands of lines for every segment of it.
constexpr int kMaxLedgerLines = 72;
// How far left of its column an impossible note's "!" stands when a playable note of the
// same chord has its fret number on that string: a character and a gap.
constexpr int kSharedMarkShift = 11;
// The smallest value that a segment can be drawn as (the triplet thirty-second).
constexpr float kSmallestValue = 1.0f / 48.0f;

bool same(float a, float b) { return NoteValues::sameLength(a, b); }

// Whether a length fits at least the smallest drawable value (as the fits count it).
bool drawable(float length) { return length - kSmallestValue > 0.0f || same(length, kSmallestValue); }

// Bar length of a time signature; a bar of length 0 or less is taken as 4/4.
float barLengthOf(const TimeSignature& signature) {
    const float length = float(signature.numerator) / float(signature.denominator);
    return (length > 0.0f && std::isfinite(length)) ? length : 1.0f;
}

} // namespace

ColumnWalk::ColumnWalk(const TablatureDocument& document, const RenderBand& band)
    : doc_(document), band_(band), canvas_(band.canvas), strings_(document.getNumStrings()),
      columns_(document.getNumEntities()), cutTicks_(document.getColumnCutTicks()), limit_(band.width - 50) {
    // The walk begins at tick 0 (a late first note follows rests): the signature in force
    // there is the last entry at or before it. Later ones are taken as the bars reach them.
    const TimeSignature* map = doc_.getTimeSigMap();
    const int count = doc_.getNumTimeSigChanges();
    if (map && count >= 2) {
        int t = 0;
        while (t + 1 < count && map[t + 1].tick <= 0) ++t;
        t_ = t;
    }
    if (t_ > count - 1) t_ = count - 1;
    if (t_ < 0) t_ = 0;
    barLength_ = map ? barLengthOf(map[t_]) : 1.0f;
}

bool ColumnWalk::finished() const { return e_ >= columns_; }

int ColumnWalk::noteColumnBefore(int column) const {
    const TabEntity* entities = doc_.getTabEntities();
    for (int c = column - 1; c >= 0; --c) {
        if (entities[c].getNumNotes() > 0) return c;
    }
    return -1;
}

int ColumnWalk::noteColumnFrom(int column) const {
    const TabEntity* entities = doc_.getTabEntities();
    for (int c = column; c < columns_; ++c) {
        if (entities[c].getNumNotes() > 0) return c;
    }
    return -1;
}

TabNote ColumnWalk::drawnNote(int column, int k) const {
    // The walk asks for the notes of one column many times in a row.
    if (column != drawnColumnIndex_) {
        drawnColumn_ = NoteValues::drawnColumn(doc_.getTabEntities()[column], cutTicks_[static_cast<std::size_t>(column)]);
        drawnColumnIndex_ = column;
    }
    return drawnColumn_.notes[k];
}

void ColumnWalk::layoutSystem(int sysY, int x) {
    sysY_ = sysY;
    x_ = x;
    // A break inside a note ends the system it happened in; the note resumes in this one.
    breakPending_ = false;
    while (!breakPending_ && x_ < limit_ && e_ < columns_) {
        k_ = 0;
        item_ = TabNote();
        layoutColumn();
        if (!breakPending_) testTimeSignatureChange();
        if (!breakPending_) {
            if (item_.rest) {
                restDrawn_ = true;  // the same column again, now its notes
            } else {
                restDrawn_ = false;
                ++e_;
            }
        }
    }
}

void ColumnWalk::layoutColumn() {
    while (!breakPending_) {
        xStart_ = x_;
        if (resume_) {
            e_ = resumeColumn_;
            k_ = resumeNote_;
        }
        const TabEntity& column = doc_.getTabEntities()[e_];
        const int notes = column.getNumNotes();
        if (k_ >= notes) return;
        if (!resume_) itemSegments_ = 0;
        fretPending_ = true;
        done_ = 0.0f;
        segments_ = 0;

        // A gap in front of the column becomes a rest; only first notes take part.
        bool rest = false;
        long restFrom = 0;
        const long start = column.notes[0].startTick;
        if (!restDrawn_) {
            const int previous = noteColumnBefore(e_);
            if (previous < 0) {
                rest = start > 0;
            } else {
                restFrom = firstNote(previous).endTick;
                rest = restFrom < start;
            }
        }
        float gap = rest ? doc_.getRestLength(restFrom, start) : 0.0f;
        const int division = ticksPerQuarter();
        if (!restDrawn_ && division > 0) {
            // Values seldom match a length exactly (a tail too short for any value is left
            // out): the gap is measured from where the walk stands to where the column starts,
            // so that the bars stay with the music. A rest cut by a system break is measured
            // from where it began.
            const double at = timeline() - (resume_ ? resumeDone_ : 0.0f);
            gap = static_cast<float>(std::max(0.0, double(start) / (4.0 * division) - at));
            rest = gap * 4.0 * division >= 0.5;  // half a tick or more
        }
        if (rest) {
            item_ = TabNote();
            item_.rest = true;
            item_.stringNum = 0;
            item_.length = gap;
        } else {
            // The rest flag belongs to the gap items made here; a stored note that carries
            // it (a damaged file) would be taken for one and the walk would stop advancing.
            item_ = drawnNote(e_, k_);
            item_.rest = false;
        }

        drawSegments();

        if (!breakPending_ && !item_.rest && segments_ > 0 && k_ != notes - 1) x_ = xStart_;
        if (item_.rest) return;
        ++k_;
    }
}

void ColumnWalk::drawSegments() {
    const TabEntity& column = doc_.getTabEntities()[e_];
    const bool lastOfColumn = item_.rest || k_ == column.getNumNotes() - 1;
    while (segmentLeft()) {
        if (resume_) {
            done_ = resumeDone_;
            resume_ = false;
        }
        if (!item_.rest && done_ == 0.0f && k_ == 0) chordStart_ = {barPosition_, barLength_, t_, closedBars_};

        const float remaining = item_.length - done_;
        const float room = barLength_ - barPosition_;
        const float wanted = remaining + barPosition_ > barLength_ ? room : remaining;
        const float segment = item_.rest ? NoteValues::getBiggestFitForRests(wanted) : NoteValues::getBiggestFit(wanted);
        const int allowed = tabSegments_ < kMaxSegmentsPerTab ? kMaxSegmentsPerItem : 1;
        if (!(segment > 0.0f) || itemSegments_ >= allowed) break;  // the walk always advances
        done_ += segment;
        barPosition_ += segment;
        ++segments_;
        ++itemSegments_;
        ++tabSegments_;

        drawSegment(segment);

        const bool barFull = same(barPosition_, barLength_);
        if (barFull) {
            drawBarLine();
            closedBars_ += barLength_;
            // The other notes of a chord are drawn over the same bars again: they make the
            // same room for a new meter, whose digits the last of them draws.
            takeSignaturesUpTo(barTick(), lastOfColumn);
        }

        if (!lastOfColumn) {
            // A chord's notes all start at its start. A note is complete once nothing drawable
            // is left: its last segment may be a value that only nearly equals what remained
            // (a note a tick short of an eighth is drawn as an eighth).
            if (barFull) barPosition_ = 0.0f;
            if (!segmentLeft()) {
                barPosition_ = chordStart_.position;
                barLength_ = chordStart_.length;
                t_ = chordStart_.t;
                closedBars_ = chordStart_.closedBars;
            }
        } else if (barFull) {
            barPosition_ = 0.0f;
        }

        if (x_ >= limit_ && segmentLeft()) {
            resumeColumn_ = e_;
            resumeNote_ = k_;
            resumeDone_ = done_;
            breakPending_ = true;
            resume_ = true;
            return;
        }
    }
}

bool ColumnWalk::segmentLeft() const {
    const float left = item_.length - done_;
    if (!(left > 0.0f)) return false;
    if (resume_ || (!item_.rest && done_ == 0.0f)) return true;  // a note always shows
    // A gap or overhang of a few ticks, as recorded and generated MIDI files have between
    // most notes, fits no value: it would draw as nothing yet take a segment's room and a tie.
    return drawable(left);
}

int ColumnWalk::chordStemTop(int noteY) const {
    // The notes of a chord that share a length are cut into the same segments: the highest of
    // them carries the stem and flags, the others show their heads on its stem, so that an
    // eighth-note chord does not read as a cluster of flags.
    const TabEntity& column = doc_.getTabEntities()[e_];
    int top = noteY;
    for (int j = 0; j < column.getNumNotes(); ++j) {
        const TabNote other = drawnNote(e_, j);
        if (j == k_ || other.stringNum < 0 || other.stringNum >= strings_ || !same(other.length, item_.length)) continue;
        const int y = doc_.getNoteY(other, kNoteBaseY);
        if (y < top) top = y;
    }
    return top;
}

bool ColumnWalk::sharesStringWithPlayableNote() const {
    const TabEntity& column = doc_.getTabEntities()[e_];
    for (int j = 0; j < column.getNumNotes(); ++j) {
        const TabNote& other = column.notes[j];
        if (j != k_ && !other.impossible && other.stringNum == item_.stringNum) return true;
    }
    return false;
}

void ColumnWalk::drawSegment(float segment) {
    const bool onString = item_.stringNum >= 0 && item_.stringNum < strings_;
    const int noteY = item_.rest ? kRestY : doc_.getNoteY(item_, kNoteBaseY);
    if (onString) {
        if (!item_.rest) {
            canvas_.setPen(PenRole::Grey);
            int count = 0;
            int firstY = 0;
            int step = 0;
            if (noteY < 115) {
                // On the staff's grid, 8 pixels apart above its top line (150), where the
                // note heads of the glyph layer centre.
                count = (115 - noteY) / 8 - 1;
                firstY = 142;
                step = -8;
            } else if (noteY >= 147) {
                // Written middle C (147) stands on the first line below the staff, too.
                count = (noteY - 150 >= 0 ? (noteY - 150) / 8 : -1) + 2;
                firstY = 190;
                step = 8;
            }
            count = std::min(count, kMaxLedgerLines);
            for (int i = 0; i < count; ++i) {
                const int y = firstY + step * i;
                if (visible(y)) canvas_.drawLine(x_ + kLedgerLeft, drawn(y), x_ + kLedgerRight, drawn(y));
            }
        }
        canvas_.setFont(FontRole::Note);
        canvas_.setTextColour(TextColour::Black);
        if (item_.rest) {
            // There are no triplet rest glyphs: a triplet rest shows the rest of its plain
            // value under its "3".
            int glyph = NoteValues::getRestSymbol(segment);
            if (glyph == 0 && NoteValues::isNoteTriplet(segment)) {
                glyph = NoteValues::getRestSymbol(NoteValues::unTripletNote(segment));
            }
            if (visible(kRestY)) canvas_.drawGlyph(glyph, x_, drawn(kRestY));
        } else {
            int glyph = NoteValues::getNoteSymbol(segment);
            const int stemTopY = chordStemTop(noteY);
            if (stemTopY < noteY && MusicGlyphs::hasStem(glyph)) {
                glyph = MusicGlyphs::headOnly(glyph);
                const int stemX = x_ + MusicGlyphs::kStemDx;
                const int bottom = noteY + MusicGlyphs::kHeadCentreDy;
                if (visible(bottom)) {
                    canvas_.setPen(PenRole::Black);
                    canvas_.drawLine(stemX, drawn(stemTopY + MusicGlyphs::kHeadCentreDy), stemX, drawn(bottom));
                }
            }
            if (visible(noteY)) canvas_.drawGlyph(glyph, x_, drawn(noteY));
            if (doc_.isNoteSharp(item_) && visible(noteY)) {
                canvas_.drawGlyph(NoteValues::kSharpGlyph, x_ - 10, drawn(noteY));
            }
        }
        if (NoteValues::isNoteTriplet(segment) && k_ == 0) {
            canvas_.setFont(FontRole::Triplet);
            const int y = item_.rest ? 115 : noteY - 4;
            if (visible(y)) canvas_.drawText("3", x_, drawn(y));
        }
    }
    if (!item_.rest && onString && segmentLeft()) {
        canvas_.setFont(same(barPosition_, barLength_) ? FontRole::BarTie : FontRole::Tie);
        if (visible(noteY + 19)) canvas_.drawGlyph(NoteValues::kTieGlyph, x_ + 10, drawn(noteY + 19));
    }
    if (!item_.rest && fretPending_) {
        canvas_.setFont(FontRole::Fret);
        int y = 210 + 10 * (strings_ - item_.stringNum);
        if (band_.mode == RENDER_PRINT) y -= 4;
        wxString text;
        int x = x_;
        if (item_.impossible) {
            canvas_.setTextColour(TextColour::Red);
            text = "!";
            // A chord's note that no string can play is put on a string that another of its
            // notes may use: the mark then stands apart, left of that note's fret number.
            if (sharesStringWithPlayableNote()) x -= kSharedMarkShift;
        } else {
            canvas_.setTextColour(item_.converted ? TextColour::Converted : TextColour::Black);
            text.Printf("%i", item_.fretNum);
        }
        if (visible(y)) canvas_.drawText(text, x, drawn(y));
        fretPending_ = false;
    }
    x_ = static_cast<int>(x_ + 25 + 26.0 * double(segment));
}

void ColumnWalk::drawBarLine() {
    if (x_ > limit_) x_ = limit_;
    const int barX = x_ + 15;
    const int tabBottom = 215 + 10 * strings_;
    if (visible(tabBottom)) {
        canvas_.setPen(PenRole::Black);
        canvas_.drawLine(barX, drawn(kStaffTop), barX, drawn(kStaffBottom));
        canvas_.drawLine(barX, drawn(kTabTop), barX, drawn(tabBottom));
    }
    x_ += 26;
}

int ColumnWalk::ticksPerQuarter() const { return NoteValues::ticksPerQuarter(doc_.getTimeDivision()); }

double ColumnWalk::barTick() const {
    // The new bar begins where the closed ones end; a change a little after it (less than
    // the shortest value) is taken as on it.
    return (closedBars_ + 1.0 / 48.0) * 4.0 * ticksPerQuarter();
}

void ColumnWalk::takeSignaturesUpTo(double tick, bool draw) {
    // The bar that begins here has the signature in force at its first tick, also when the
    // change fell inside a note tied across the bar line or inside a rest.
    const TimeSignature* map = doc_.getTimeSigMap();
    const int count = doc_.getNumTimeSigChanges();
    if (!map) return;
    int t = t_;
    while (t + 1 < count && double(map[t + 1].tick) <= tick) ++t;
    if (t != t_) showSignature(t, draw);
}

void ColumnWalk::showSignature(int t, bool draw) {
    const TimeSignature* map = doc_.getTimeSigMap();
    t_ = t;
    if (draw && visible(156)) {
        canvas_.setFont(FontRole::TimeSig);
        canvas_.setTextColour(TextColour::Black);
        canvas_.drawText(wxString::Format("%i", map[t_].numerator), x_, drawn(141));
        canvas_.drawText(wxString::Format("%i", map[t_].denominator), x_, drawn(156));
    }
    barLength_ = barLengthOf(map[t_]);
    x_ += 52;
}

void ColumnWalk::testTimeSignatureChange() {
    const TimeSignature* map = doc_.getTimeSigMap();
    const int count = doc_.getNumTimeSigChanges();
    if (!map || t_ >= count - 1 || e_ >= columns_ - 1) return;
    const TimeSignature& next = map[t_ + 1];
    bool change = false;
    if (item_.rest) {
        // After the rest in front of column e: the gap ends where the signature changes.
        const int previous = noteColumnBefore(e_);
        if (e_ > 0 && previous >= 0 && doc_.getTabEntities()[e_].getNumNotes() > 0) {
            const long end = firstNote(previous).endTick;
            const long start = firstNote(e_).startTick;
            change = next.tick <= start && end <= next.tick && end != start;
        }
    } else {
        const int current = doc_.getTabEntities()[e_].getNumNotes() > 0 ? e_ : -1;
        const int following = noteColumnFrom(e_ + 1);
        if (current >= 0 && following >= 0) {
            const long end = firstNote(current).endTick;
            const long start = firstNote(following).startTick;
            change = next.tick <= start && end <= next.tick && end == start;
        }
    }
    if (!change) return;
    const float newLength = barLengthOf(map[t_ + 1]);
    // A change to a bar no longer than what the current bar already holds closes that bar
    // here; otherwise no room would be left in it and nothing after it could be drawn.
    if (barPosition_ > 0.0f && (barPosition_ > newLength || same(barPosition_, newLength))) {
        drawBarLine();
        closedBars_ += barPosition_;  // the bar ends short, where the music changed meter
        barPosition_ = 0.0f;
    }
    showSignature(t_ + 1);
}

} // namespace quarvel
