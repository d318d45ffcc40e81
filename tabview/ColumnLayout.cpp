#include "tabview/ColumnLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "music/MeterAtStart.h"
#include "music/MomentPlace.h"
#include "tabview/ChordEngraving.h"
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
// The smallest value that a segment can be drawn as (the triplet thirty-second).
constexpr float kSmallestValue = 1.0f / 48.0f;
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

bool same(float a, float b) { return NoteValues::sameLength(a, b); }

// The glyph a note's piece is drawn with. A note shorter than every value (an arpeggio's or
// a grace note's few ticks in a performed file) still shows its head, as the shortest value.
int noteGlyph(float segment) {
    const int glyph = NoteValues::getNoteSymbol(segment);
    return glyph != 0 ? glyph : NoteValues::getNoteSymbol(kSmallestValue);
}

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

// Whether a length fits at least the smallest drawable value (as the fits count it).
bool drawable(float length) { return length - kSmallestValue > 0.0f || same(length, kSmallestValue); }

// Bar length of a time signature; a bar of length 0 or less is taken as 4/4.
float barLengthOf(const TimeSignature& signature) {
    const float length = float(signature.numerator) / float(signature.denominator);
    return (length > 0.0f && std::isfinite(length)) ? length : 1.0f;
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
    : doc_(document), band_(band), canvas_(band.canvas), tabCanvas_(band.tabCanvas()),
      strings_(document.getNumStrings()), columns_(document.getNumEntities()),
      cutTicks_(document.getColumnCutTicks()),
      moments_(ColumnMoments::of(document.getTabEntities(), document.getNumEntities())), limit_(band.width - 50),
      staffEnd_(band.width - 25) {
    // Later signatures are taken as the bars reach them.
    const TimeSignature* map = doc_.getTimeSigMap();
    const std::size_t count = map ? static_cast<std::size_t>(std::max(doc_.getNumTimeSigChanges(), 0)) : 0;
    t_ = static_cast<int>(meterAtStart(count, [map](std::size_t t) { return map[t].tick; }));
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

long ColumnWalk::firstStart(int column) const { return doc_.getTabEntities()[column].notes[0].startTick; }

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

bool ColumnWalk::momentEndBefore(int column, long& end) const {
    const int first = moments_.first(noteColumnBefore(column));
    if (first < 0) return false;
    end = buildMoment(first).endTick;
    return true;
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
        if (!breakPending_) keepInStep();
        if (!breakPending_) testTimeSignatureChange();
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
    if (m.notes.empty()) return;  // a column without notes takes no room
    if (!restDrawn_ && layoutRestBefore(m)) return;
    layoutChord(m);
}

bool ColumnWalk::layoutRestBefore(const Moment& m) {
    // A gap in front of the moment becomes a rest.
    const bool resuming = resume_ && resumeRest_;
    const long start = m.notes.front().startTick;
    bool rest;
    float gap = 0.0f;
    const int division = ticksPerQuarter();
    if (resuming) {
        // A rest cut by a system break goes on as long as it was.
        rest = true;
        gap = resumeLength_;
    } else if (division > 0) {
        // Values seldom match a length exactly: the gap is measured from where the walk
        // stands to where the music has the moment, so that the bars stay with the music.
        gap = static_cast<float>(std::max(0.0, musicPlace(start) - timeline()));
        rest = gap * 4.0 * division >= 0.5;  // half a tick or more
    } else {
        long previousEnd = 0;
        rest = momentEndBefore(e_, previousEnd) ? previousEnd < start : start > 0;
        if (rest) gap = doc_.getRestLength(previousEnd, start);
    }
    if (!rest) {
        if (resuming) resume_ = false;
        return false;
    }
    item_ = TabNote();
    item_.rest = true;
    item_.stringNum = 0;
    item_.length = gap;
    done_ = resuming ? resumeDone_ : 0.0f;
    itemSegments_ = resuming ? resumeSegments_ : 0;
    continuing_ = resuming;
    resume_ = false;
    segments_ = 0;
    fretPending_ = false;
    if (drawSegments(true, -1)) {
        resumeLength_ = item_.length;
        resumeDone_ = done_;
        resumeSegments_ = itemSegments_;
        resumeRest_ = true;
        resume_ = true;
        breakPending_ = true;
    }
    return true;
}

void ColumnWalk::layoutChord(const Moment& m) {
    // Every note of the chord starts where the chord starts, is cut into the same pieces at
    // the same x, and redraws the same bar lines over each other. When the system is full in
    // the middle of the chord, all its notes stop after the same piece and go on together
    // on the next system: no note of it is left behind to draw a bar line of its own.
    const bool resuming = resume_ && !resumeRest_;
    resume_ = false;
    const ChordStart start{barPosition_, barLength_, t_, closedBars_, x_, reach_};
    const float startDone = resuming ? resumeDone_ : 0.0f;
    const int startSegments = resuming ? resumeSegments_ : 0;
    const int count = static_cast<int>(m.notes.size());
    int cutAfter = -1;  // pieces drawn when the system's end cut the chord
    for (k_ = 0; k_ < count; ++k_) {
        barPosition_ = start.position;
        barLength_ = start.length;
        t_ = start.t;
        closedBars_ = start.closedBars;
        x_ = start.x;
        reach_ = start.reach;
        // The rest flag belongs to the gap items made here; a stored note that carries it
        // (a damaged file) would be taken for one and the walk would stop advancing.
        item_ = m.notes[static_cast<std::size_t>(k_)];
        item_.rest = false;
        done_ = startDone;
        itemSegments_ = startSegments;
        continuing_ = resuming;
        segments_ = 0;
        fretPending_ = true;
        if (drawSegments(k_ == count - 1, cutAfter) && cutAfter < 0) {
            cutAfter = segments_;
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
        const float remaining = item_.length - done_;
        const float room = barLength_ - barPosition_;
        const float wanted = remaining + barPosition_ > barLength_ ? room : remaining;
        const float segment = item_.rest || moment().silent ? NoteValues::getBiggestFitForRests(wanted)
                                                            : NoteValues::getBiggestFit(wanted);
        const int allowed = tabSegments_ < kMaxSegmentsPerTab ? kMaxSegmentsPerItem : 1;
        if (!(segment > 0.0f) || itemSegments_ >= allowed) break;  // the walk always advances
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
        done_ += segment;
        barPosition_ += segment;
        ++segments_;
        ++itemSegments_;
        ++tabSegments_;
        continuing_ = false;
        const bool barFull = barFilled();
        if (barFull) measureRestOfItemFromBarLine();

        drawSegment(segment, width);

        // The other notes of a chord are drawn over the same bars again: they make the same
        // room for a new meter, whose digits the last of them draws.
        if (barFull) closeBar(lastOfMoment);

        if (stopAfter < 0 && x_ >= limit_ && segmentLeft()) return true;
    }
    return false;
}

bool ColumnWalk::segmentLeft() const {
    const float left = item_.length - done_;
    if (!(left > 0.0f)) return false;
    if (continuing_ || (!item_.rest && done_ == 0.0f)) return true;  // a note always shows
    // A gap or overhang of a few ticks, as recorded and generated MIDI files have between
    // most notes, fits no value: it would draw as nothing yet take a segment's room and a tie.
    // A note is complete once nothing drawable is left: its last segment may be a value that
    // only nearly equals what remained (a note a tick short of an eighth is drawn as an eighth).
    return drawable(left);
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

void ColumnWalk::drawSegment(float segment, const ChordWidth& covered) {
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
            // There are no triplet rest glyphs: a triplet rest shows the rest of its plain
            // value under its "3".
            int glyph = NoteValues::getRestSymbol(segment);
            if (glyph == 0 && NoteValues::isNoteTriplet(segment)) {
                glyph = NoteValues::getRestSymbol(NoteValues::unTripletNote(segment));
            }
            // A silent moment shorter than every value still shows, as the shortest rest.
            if (glyph == 0) glyph = NoteValues::getRestSymbol(NoteValues::unTripletNote(kSmallestValue));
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
        const bool overBarLine = same(barPosition_, barLength_) &&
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
            text.Printf("%i", item_.fretNum);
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
    closedBars_ += barLength_;
    takeSignaturesUpTo(barTick(), drawSignature);
    barPosition_ = 0.0f;
}

bool ColumnWalk::barFilled() const {
    // What would still fit in the bar is too short to draw: the bar line is here.
    return barPosition_ > 0.0f && (same(barPosition_, barLength_) || !drawable(barLength_ - barPosition_));
}

double ColumnWalk::itemEndPlace() const {
    const Moment& m = moment();
    return musicPlace(item_.rest ? m.notes.front().startTick : m.endTick);
}

void ColumnWalk::measureRestOfItemFromBarLine() {
    if (ticksPerQuarter() == 0) return;
    const double left = itemEndPlace() - (closedBars_ + barLength_);
    if (!(std::fabs(left - double(item_.length - done_)) < kSmallestValue)) return;
    done_ = item_.length - static_cast<float>(std::max(0.0, left));
}

void ColumnWalk::keepInStep() {
    const Moment& m = moment();
    if (m.notes.empty() || ticksPerQuarter() == 0) return;
    const double place = itemEndPlace();
    // A larger difference is the tab's own (lengths that do not match its ticks): a gap shows
    // as a rest, and a lead is kept.
    if (!(std::fabs(place - timeline()) < kSmallestValue)) return;
    // A bar line drawn a little early stays: the walk goes on after it.
    barPosition_ = static_cast<float>(std::max(0.0, place - closedBars_));
    if (barFilled()) {
        closeBar(true);
        const double past = place - closedBars_;
        barPosition_ = past > 0.0 && past < barLength_ ? static_cast<float>(past) : 0.0f;
    }
}

int ColumnWalk::ticksPerQuarter() const { return NoteValues::ticksPerQuarter(doc_.getTimeDivision()); }

double ColumnWalk::musicPlace(long tick) const {
    return double(placeOfTick(tick, ticksPerQuarter())) / double(kUnitsPerWholeNote);
}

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
    t_ = t;
    const TimeSignature& signature = doc_.getTimeSigMap()[t_];
    barLength_ = barLengthOf(signature);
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

void ColumnWalk::testTimeSignatureChange() {
    const TimeSignature* map = doc_.getTimeSigMap();
    const int count = doc_.getNumTimeSigChanges();
    if (!map || t_ >= count - 1) return;
    const Moment& m = moment();
    if (m.notes.empty()) return;
    const TimeSignature& next = map[t_ + 1];
    bool change = false;
    if (item_.rest) {
        // After the rest in front of the moment: the gap ends where the signature changes.
        long end = 0;
        if (e_ < columns_ - 1 && momentEndBefore(e_, end)) {
            const long start = m.notes.front().startTick;
            change = next.tick <= start && end <= next.tick && end != start;
        }
    } else {
        const int following = noteColumnFrom(m.end);
        if (following >= 0) {
            const long start = firstStart(following);
            change = next.tick <= start && m.endTick <= next.tick && m.endTick == start;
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
