#include "tabview/ColumnLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "music/MomentPlace.h"
#include "tabview/ChordEngraving.h"
#include "tabview/DecimalText.h"
#include "tabview/MusicGlyphs.h"
#include "tabview/PageLayout.h"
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
// A sharp stands this far left of its note, and keeps this many columns free of whatever
// stands before it (the staff's start, a bar line, the stem, flags, dots and ledger lines
// of the column before).
constexpr int kSharpDx = -10;
constexpr int kSharpGap = 2;
// A bar line stands this far right of where the walk stands after a bar's last piece, and
// keeps this many columns free of what the bar drew.
constexpr int kBarLineDx = 15;
constexpr int kBarLineGap = 1;
// Columns of a note head, when the value has no glyph of its own.
constexpr int kHeadRight = 11;
// Rows between neighbouring lines and spaces of the staff.
constexpr int kStepRows = 4;
// A time-signature digit (bold serif of 22 pixels) is narrower than this.
constexpr int kMeterDigitWidth = 13;

// The glyph a note's piece is drawn with.
int noteGlyph(float segment) { return NoteValues::getNoteSymbol(segment); }

// The glyph a rest's piece is drawn with. There are no triplet rest glyphs: a triplet rest
// shows the rest of its plain value under its "3".
int restGlyph(float segment) {
    const int glyph = NoteValues::getRestSymbol(segment);
    if (glyph != 0 || !NoteValues::isNoteTriplet(segment)) return glyph;
    return NoteValues::getRestSymbol(NoteValues::unTripletNote(segment));
}

// A piece of units as a fraction of a whole note.
float valueOf(long long units) { return static_cast<float>(double(units) / double(kUnitsPerWholeNote)); }

// The sharps of a chord stand in columns as wide as a sharp's ink; two share a column only
// as far apart as a sharp is tall, in steps.
int sharpColumnWidth() {
    const MusicGlyphs::InkColumns ink = MusicGlyphs::inkColumns(NoteValues::kSharpGlyph);
    return ink.right - ink.left + 1;
}
int sharpSteps() {
    const MusicGlyphs::InkRows ink = MusicGlyphs::inkRows(NoteValues::kSharpGlyph);
    return (ink.bottom - ink.top + 1 + kStepRows - 1) / kStepRows;
}

// The marks of a chord's piece drawn with glyph. Every note of a chord takes the same room:
// its value's glyph with stem and flags, and ledger lines when any note of the chord has them.
MarkSizes markSizes(int glyph, bool ledger) {
    const int headLeast = ledger ? kLedgerRight : kHeadRight;
    return {std::max(MusicGlyphs::inkColumns(glyph).right, headLeast),
            std::max(MusicGlyphs::inkColumns(MusicGlyphs::headOnly(glyph)).right, headLeast),
            MusicGlyphs::otherSideShift(glyph), kSharpDx + MusicGlyphs::inkColumns(NoteValues::kSharpGlyph).left,
            sharpColumnWidth()};
}


// Ledger lines of a note whose glyph stands at noteY, on the staff's grid, 8 pixels apart:
// above the top line (150), where the note heads of the glyph layer centre, or below the
// staff; written middle C (147) stands on the first line below it. Returns their count.
int ledgerLines(int noteY, int& firstY, int& step) {
    int count = 0;
    firstY = 0;
    step = 0;
    if (noteY < 115) {
        count = (115 - noteY) / 8 - 1;
        firstY = 142;
        step = -8;
    } else if (noteY >= 147) {
        count = (noteY - 150 >= 0 ? (noteY - 150) / 8 : -1) + 2;
        firstY = 190;
        step = 8;
    }
    return std::min(count, kMaxLedgerLines);
}

} // namespace

int fretNumberY(int strings, int string, RenderingMode mode) {
    return 210 + 10 * (strings - string) - (mode == RENDER_PRINT ? 4 : 0);
}

int timeSignatureInkRight(int x, const TimeSignature& signature) {
    const size_t digits = std::max(wxString::Format("%i", signature.numerator).length(),
                                   wxString::Format("%i", signature.denominator).length());
    return x + kMeterDigitWidth * static_cast<int>(digits) + 1;
}

ColumnWalk::ColumnWalk(const TablatureDocument& document, const RenderBand& band)
    : doc_(document), rhythm_(PageRhythm::of(document)), band_(band), canvas_(band.canvas), tabCanvas_(band.tabCanvas()),
      strings_(document.getNumStrings()), columns_(document.getNumEntities()),
      cutTicks_(document.getColumnCutTicks()),
      moments_(ColumnMoments::of(document.getTabEntities(), document.getNumEntities())), limit_(band.width - 50),
      staffEnd_(band.width - 25) {
    // Later meters are taken as the bars reach them.
    bar_ = rhythm_->barAt(0);
    t_ = static_cast<int>(bar_.meter);
}

bool ColumnWalk::finished() const { return e_ >= columns_; }

ColumnWalk::Moment ColumnWalk::buildMoment(int first) const {
    Moment m;
    m.first = first;
    m.end = first + 1;
    const TabEntity* entities = doc_.getTabEntities();
    if (entities[first].getNumNotes() <= 0) return m;
    // A chord of more than ten notes goes on in the columns after it at the same tick: they
    // are the same moment of the music and take no time of their own.
    m.end = moments_.end(first);
    for (int c = first; c < m.end; ++c) {
        const TabEntity column = NoteValues::drawnColumn(entities[c], cutTicks_[static_cast<std::size_t>(c)]);
        const int count = std::min(std::max(column.numNotes, 0), TabEntity::kMaxNotes);
        m.notes.insert(m.notes.end(), column.notes, column.notes + count);
    }
    // One staff shows one duration per moment: its longest.
    float length = m.notes.front().length;
    long end = LONG_MIN;
    for (const TabNote& note : m.notes) {
        length = std::max(length, note.length);
        end = std::max(end, note.endTick);
    }
    m.endTick = end;
    m.stemTop = INT_MAX;
    const auto lead = std::find_if(m.notes.begin(), m.notes.end(), [](const TabNote& note) { return !note.impossible; });
    m.silent = lead == m.notes.end();
    m.leadNote = m.silent ? 0 : static_cast<int>(lead - m.notes.begin());
    std::vector<StaffNote> staff;
    for (TabNote& note : m.notes) {
        note.length = length;
        note.endTick = end;
        staff.push_back({0, false, false});
        if (note.impossible) continue;
        m.playableStrings.push_back(note.stringNum);
        if (!onStaff(note)) continue;
        const int y = doc_.getNoteY(note, kNoteBaseY);
        m.stemTop = std::min(m.stemTop, y);
        const bool sharp = doc_.isNoteSharp(note);
        m.sharp = m.sharp || sharp;
        int firstY, step;
        m.ledger = m.ledger || ledgerLines(y, firstY, step) > 0;
        // Steps are even on lines: written E4, on the bottom line, has glyph y 139.
        staff.back() = {(kNoteBaseY - y) / kStepRows + 1, sharp};
    }
    std::sort(m.playableStrings.begin(), m.playableStrings.end());
    m.heads = engraveChord(staff, StemDirection::Up, sharpSteps());
    if (m.heads.stemNote >= 0) m.stemCarrierY = doc_.getNoteY(m.notes[static_cast<std::size_t>(m.heads.stemNote)], kNoteBaseY);
    return m;
}

const ColumnWalk::Moment& ColumnWalk::moment() const {
    // The walk asks for the same moment many times in a row.
    if (moment_.first != e_) moment_ = buildMoment(e_);
    return moment_;
}

void ColumnWalk::layoutSystem(int sysY, int x, int staffInkRight) {
    sysY_ = sysY;
    x_ = x;
    systemStartX_ = x;
    reach_ = staffInkRight;
    // A break inside a note or chord ends the system it happened in; it resumes in this one.
    breakPending_ = false;
    if (signatureOwed_) {
        signatureOwed_ = false;
        drawSignature(true);
    }
    while (!breakPending_ && x_ < limit_ && e_ < columns_) {
        k_ = 0;
        item_ = TabNote();
        layoutColumn();
        if (!breakPending_) {
            if (item_.rest) {
                restDrawn_ = true;  // the same column again, now its notes
            } else {
                restDrawn_ = false;
                e_ = std::max(e_ + 1, moment().end);
            }
        }
    }
}

void ColumnWalk::layoutColumn() {
    const Moment& m = moment();
    const PageRhythm::Moment* planned = rhythm_->momentAt(m.first);
    if (m.notes.empty() || !planned) return;  // a column without notes takes no room
    if (!restDrawn_ && layoutRestBefore(*planned)) return;
    layoutChord(m, *planned);
}

bool ColumnWalk::layoutRestBefore(const PageRhythm::Moment& planned) {
    // The time before the moment becomes a rest.
    const bool resuming = resume_ && resumeRest_;
    if (!resuming && planned.start <= position_) return false;
    item_ = TabNote();
    item_.rest = true;
    item_.stringNum = 0;
    // A rest cut by a system break goes on as long as it was.
    itemUnits_ = resuming ? resumeUnits_ : planned.start - position_;
    done_ = resuming ? resumeDone_ : 0;
    itemSegments_ = resuming ? resumeSegments_ : 0;
    resume_ = false;
    segments_ = 0;
    fretPending_ = false;
    if (drawSegments(true, -1)) {
        resumeUnits_ = itemUnits_;
        resumeDone_ = done_;
        resumeSegments_ = itemSegments_;
        resumeRest_ = true;
        resume_ = true;
        breakPending_ = true;
    }
    return true;
}

void ColumnWalk::layoutChord(const Moment& m, const PageRhythm::Moment& planned) {
    // Every note of the chord starts where the chord starts, is cut into the same pieces at
    // the same x, and redraws the same bar lines over each other. When the system is full in
    // the middle of the chord, all its notes stop after the same piece and go on together
    // on the next system: no note of it is left behind to draw a bar line of its own.
    const bool resuming = resume_ && !resumeRest_;
    resume_ = false;
    const ChordStart start{position_, bar_, t_, x_, reach_};
    // A moment the walk reaches late (a piece of the smallest value that overran a bar
    // shorter than it) still ends where planned, and takes the smallest value at least.
    const Units units = resuming ? resumeUnits_
                                 : std::max<Units>(planned.end - position_, rhythm_->values().smallest());
    const Units startDone = resuming ? resumeDone_ : 0;
    const int startSegments = resuming ? resumeSegments_ : 0;
    const int count = static_cast<int>(m.notes.size());
    int cutAfter = -1;  // pieces drawn when the system's end cut the chord
    for (k_ = 0; k_ < count; ++k_) {
        position_ = start.position;
        bar_ = start.bar;
        t_ = start.t;
        x_ = start.x;
        reach_ = start.reach;
        // The rest flag belongs to the gap items made here; a stored note that carries it
        // (a damaged file) would be taken for one and the walk would stop advancing.
        item_ = m.notes[static_cast<std::size_t>(k_)];
        item_.rest = false;
        itemUnits_ = units;
        done_ = startDone;
        itemSegments_ = startSegments;
        segments_ = 0;
        fretPending_ = true;
        if (drawSegments(k_ == count - 1, cutAfter) && cutAfter < 0) {
            cutAfter = segments_;
            resumeUnits_ = units;
            resumeDone_ = done_;
            resumeSegments_ = itemSegments_;
        }
    }
    if (cutAfter >= 0) {
        resumeRest_ = false;
        resume_ = true;
        breakPending_ = true;
    }
}

bool ColumnWalk::drawSegments(bool lastOfMoment, int stopAfter) {
    while (segmentLeft()) {
        if (stopAfter >= 0 && segments_ >= stopAfter) return false;
        const int allowed = tabSegments_ < kMaxSegmentsPerTab ? kMaxSegmentsPerItem : 1;
        if (itemSegments_ >= allowed) {
            skipRestOfItem();
            break;
        }
        // The piece: what is left of the item, cut at the bar line, as the largest value
        // that leaves nothing or a value to draw.
        const Units wanted = std::min(itemUnits_ - done_, bar_.end() - position_);
        const Units units = rhythm_->values().largestValue(wanted, item_.rest || moment().silent);
        const float segment = valueOf(units);
        ChordWidth width{0, 0, 0};
        if (!item_.rest) {
            // Each piece, not only a chord's first, starts the next system unless all of it
            // fits here. A lone note whose column starts left of the limit keeps its ink, its
            // tie and the bar line after it inside the staff; a chord stands further right by
            // the room its sharps need and reaches further by its heads across the stem.
            width = pieceWidth(segment);
            const int shift = roomForSharps(width.left);
            if (stopAfter < 0 && x_ > systemStartX_ && x_ + shift + width.across >= limit_) return true;
            x_ += shift;
        }
        if (stopAfter < 0 && x_ > systemStartX_ && !restFits(segment)) return true;
        done_ += units;
        position_ += units;
        ++segments_;
        ++itemSegments_;
        ++tabSegments_;
        const bool barFull = position_ >= bar_.end();

        drawSegment(segment, width, barFull);

        // The other notes of a chord are drawn over the same bars again: they make the same
        // room for a new meter, whose digits the last of them draws.
        if (barFull) closeBar(lastOfMoment);

        if (stopAfter < 0 && x_ >= limit_ && segmentLeft()) return true;
    }
    return false;
}

bool ColumnWalk::segmentLeft() const { return done_ < itemUnits_; }

bool ColumnWalk::restFits(float segment) const {
    if (!item_.rest && !moment().silent) return true;
    // A dotted half rest with its dot is wider than the room the column limit keeps before
    // the staff's end. Its reach (with a column to spare) must leave the last column of the
    // staff to the bar line that may follow it.
    const int reach = x_ + MusicGlyphs::inkColumns(restGlyph(segment)).right + 1;
    return reach < staffEnd_;
}

void ColumnWalk::skipRestOfItem() {
    // A note or rest of thousands of whole notes (a damaged file): the walk goes on where it
    // ends, in the bar that holds that place.
    position_ += itemUnits_ - done_;
    done_ = itemUnits_;
    if (position_ >= bar_.end()) {
        bar_ = rhythm_->barAt(position_);
        t_ = static_cast<int>(bar_.meter);
    }
}

ChordWidth ColumnWalk::pieceWidth(float segment) const {
    const Moment& m = moment();
    return chordWidth(m.heads, markSizes(noteGlyph(segment), m.ledger));
}

int ColumnWalk::roomForSharps(int left) const {
    // The column that carries a sharp moves right until its leftmost column of sharps clears
    // what stands before it. All notes of a chord move alike, whether or not each carries a
    // sharp.
    if (!moment().sharp) return 0;
    return std::max(0, reach_ + kSharpGap - (x_ + left));
}

bool ColumnWalk::sharesStringWithPlayableNote() const {
    const std::vector<int>& strings = moment().playableStrings;
    return std::binary_search(strings.begin(), strings.end(), item_.stringNum);
}

void ColumnWalk::drawSegment(float segment, const ChordWidth& covered, bool barFull) {
    const Moment& m = moment();
    const bool showsRest = item_.rest || m.silent;
    const bool showsHead = !item_.rest && !item_.impossible;
    // What the moment shows once: a gap's rest, or the chord's triplet mark and silent rest.
    const bool lead = item_.rest || k_ == m.leadNote;
    const bool onString = onStaff(item_);
    const int noteY = showsRest ? kRestY : doc_.getNoteY(item_, kNoteBaseY);
    // Where the note's head stands in its chord (right of the stem a second from its
    // neighbour), and how far the chord's heads reach right of where they normally stand.
    const int pieceGlyph = showsRest ? 0 : noteGlyph(segment);
    const std::size_t note = static_cast<std::size_t>(k_);
    const ChordWidth width = showsRest ? ChordWidth{0, 0, 0} : covered;
    const int headX = x_ + (showsHead ? m.heads.headColumn[note] * MusicGlyphs::otherSideShift(pieceGlyph) : 0);
    const int rightShift = width.across;
    if (onString) {
        int right = 0;  // the last column of the staff that the piece covers, from x
        if (showsHead) {
            canvas_.setPen(PenRole::Grey);
            int firstY, step;
            const int count = ledgerLines(noteY, firstY, step);
            for (int i = 0; i < count; ++i) {
                const int y = firstY + step * i;
                if (visible(y)) canvas_.drawLine(headX + kLedgerLeft, drawn(y), headX + kLedgerRight, drawn(y));
            }
        }
        canvas_.setFont(FontRole::Note);
        canvas_.setTextColour(TextColour::Black);
        if (showsRest) {
            const int glyph = restGlyph(segment);
            if (lead && visible(kRestY)) canvas_.drawGlyph(glyph, x_, drawn(kRestY));
            right = MusicGlyphs::inkColumns(glyph).right;
        } else {
            // The notes of a chord are cut into the same segments: the highest head left of
            // the stem carries the stem and flags, the others show their heads on its stem, so
            // that an eighth-note chord does not read as a cluster of flags.
            int glyph = pieceGlyph;
            right = width.right;
            int dot = 0;
            if (rightShift > 0) {
                // Dots stand right of the heads on both sides of the stem, in one column, each
                // in a space of its own.
                dot = MusicGlyphs::dotOf(glyph);
                glyph = MusicGlyphs::withoutDot(glyph);
            }
            if (showsHead && (noteY != m.stemCarrierY || headX != x_) && MusicGlyphs::hasStem(glyph)) {
                glyph = MusicGlyphs::headOnly(glyph);
                const int stemX = x_ + MusicGlyphs::kStemDx;
                const int bottom = noteY + MusicGlyphs::kHeadCentreDy;
                if (m.stemTop < noteY && visible(bottom)) {
                    canvas_.setPen(PenRole::Black);
                    canvas_.drawLine(stemX, drawn(m.stemTop + MusicGlyphs::kHeadCentreDy), stemX, drawn(bottom));
                }
            }
            if (showsHead && visible(noteY)) {
                canvas_.drawGlyph(glyph, headX, drawn(noteY));
                if (doc_.isNoteSharp(item_)) {
                    const int sharpX = x_ + kSharpDx - m.heads.sharpColumn[note] * sharpColumnWidth();
                    canvas_.drawGlyph(NoteValues::kSharpGlyph, sharpX, drawn(noteY));
                }
            }
            const int dotY = noteY - kStepRows * m.heads.dotSteps[note];
            if (showsHead && dot != 0 && visible(dotY)) canvas_.drawGlyph(dot, x_ + rightShift, drawn(dotY));
        }
        reach_ = std::max(reach_, x_ + right + 1);
        if (NoteValues::isNoteTriplet(segment) && lead) {
            canvas_.setFont(FontRole::Triplet);
            const int y = showsRest ? 115 : noteY - 4;
            if (visible(y)) canvas_.drawText("3", x_, drawn(y));
        }
    }
    if (showsHead && onString && segmentLeft()) {
        // A tie from a bar's last piece reaches over the bar line to the next; where that would
        // run past the staff's end, the note goes on at the next system and the tie is short.
        const int tieX = x_ + rightShift + 10;
        const bool overBarLine = barFull &&
                                 tieX + MusicGlyphs::inkColumns(NoteValues::kTieGlyph).right <= staffEnd_;
        canvas_.setFont(overBarLine ? FontRole::BarTie : FontRole::Tie);
        if (visible(noteY + 19)) canvas_.drawGlyph(NoteValues::kTieGlyph, tieX, drawn(noteY + 19));
    }
    if (!item_.rest && fretPending_) {
        tabCanvas_.setFont(FontRole::Fret);
        const int y = fretNumberY(strings_, item_.stringNum, band_.mode);
        wxString text;
        int x = x_;
        if (item_.impossible) {
            tabCanvas_.setTextColour(TextColour::Red);
            text = "!";
            // A chord's note that no string can play is put on a string that another of its
            // notes may use: the mark then stands apart, left of that note's fret number.
            if (sharesStringWithPlayableNote()) x -= kSharedMarkShift;
        } else {
            tabCanvas_.setTextColour(item_.converted ? TextColour::Converted : TextColour::Black);
            text = decimalText(item_.fretNum);
        }
        if (visible(y)) tabCanvas_.drawText(text, x, drawn(y));
        fretPending_ = false;
    }
    x_ = static_cast<int>(x_ + 25 + 26.0 * double(segment)) + rightShift;
}

void ColumnWalk::drawBarLine() {
    if (x_ > limit_) x_ = limit_;
    // Nor over what the system's last column drew near its end (heads right of the stem),
    // yet always inside the staff: the room test before each piece keeps room for both.
    x_ = std::min(std::max(x_, reach_ + kBarLineGap - kBarLineDx), staffEnd_ - 1 - kBarLineDx);
    const int barX = x_ + kBarLineDx;
    const int tabBottom = static_cast<int>(lastTabLineY(0, 0, strings_));
    if (visible(tabBottom)) {
        canvas_.setPen(PenRole::Black);
        canvas_.drawLine(barX, drawn(kStaffTop), barX, drawn(kStaffBottom));
        tabCanvas_.setPen(PenRole::Black);
        tabCanvas_.drawLine(barX, drawn(kTabTop), barX, drawn(tabBottom));
    }
    reach_ = std::max(reach_, barX + 1);
    x_ += 26;
}

void ColumnWalk::closeBar(bool drawSignature) {
    drawBarLine();
    const BarGrid::Bar next = rhythm_->barAt(bar_.end());
    const TimeSignature* map = doc_.getTimeSigMap();
    const bool change = map && static_cast<int>(next.meter) != t_ && !sameMeter(map[next.meter], map[t_]);
    bar_ = next;
    t_ = static_cast<int>(next.meter);
    if (change) showSignature(t_, drawSignature);
}

void ColumnWalk::showSignature(int t, bool draw) {
    t_ = t;
    const TimeSignature& signature = doc_.getTimeSigMap()[t_];
    // Digits that would run past the staff's end open the next system instead; this one ends.
    if (x_ > systemStartX_ && timeSignatureInkRight(x_, signature) > staffEnd_) {
        signatureOwed_ = true;
        x_ = std::max(x_, limit_);
        return;
    }
    drawSignature(draw);
}

void ColumnWalk::drawSignature(bool draw) {
    const TimeSignature& signature = doc_.getTimeSigMap()[t_];
    if (draw && visible(156)) {
        canvas_.setFont(FontRole::TimeSig);
        canvas_.setTextColour(TextColour::Black);
        canvas_.drawText(wxString::Format("%i", signature.numerator), x_, drawn(141));
        canvas_.drawText(wxString::Format("%i", signature.denominator), x_, drawn(156));
    }
    reach_ = std::max(reach_, timeSignatureInkRight(x_, signature));
    x_ += 52;
}

} // namespace quarvel
