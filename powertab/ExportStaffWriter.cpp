#include "powertab/ExportStaffWriter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "music/MeterAtStart.h"
#include "music/MomentPlace.h"
#include "powertab/Barline.h"
#include "powertab/ExportMeter.h"
#include "powertab/ExportNoteValues.h"
#include "powertab/Note.h"
#include "powertab/Position.h"
#include "powertab/Score.h"
#include "powertab/TimeSignature2.h"
#include "powertab/Tuning.h"
#include "tabview/NoteValues.h"

namespace quarvel {

namespace {

using ExportNoteValues::kUnitsPerWholeNote;

// Gaps and notes longer than this are cut to it, so that a damaged tab still gives a bounded
// file.
constexpr long long kMaxSpan = static_cast<long long>(PowerTabExportBuilder::kMaxLengthInWholeNotes) * kUnitsPerWholeNote;

// A length in whole notes that a loop can use up: not a number and below zero give 0.
float boundedLength(float length) {
    if (!std::isfinite(length) || length <= 0.0f)
        return 0.0f;
    return std::min(length, PowerTabExportBuilder::kMaxLengthInWholeNotes);
}

} // namespace

ExportStaffWriter::ExportStaffWriter(const PowerTabExportBuilder::Input& input, int stringCount)
    : input_(input), tablatureLines_(static_cast<wxUint8>(std::min<int>(stringCount, Tuning::MAX_STRING_COUNT))),
      ticksHold_(NoteValues::ticksPerQuarter(input.timeDivision) > 0) {
    staff_ = Staff(tablatureLines_, Staff::TREBLE_CLEF);
}

// A tick's place in units, before any cut.
double ExportStaffWriter::exactUnitsAt(long tick) const { return unitsAtTick(tick, input_.timeDivision); }

ExportStaffWriter::Units ExportStaffWriter::unitsAt(long tick) const { return placeOfTick(tick, input_.timeDivision); }

ExportStaffWriter::Units ExportStaffWriter::shiftAt(Units units) const {
    Units shift = 0;
    for (const Cut& cut : cuts_)
        if (cut.from <= units)
            shift = cut.total;
    return shift;
}

// Each moment's place in the music. Without ticks (a time division of 0 or less) moments
// follow each other, each as long as its length.
std::vector<MusicSpan> ExportStaffWriter::musicSpans(const std::vector<ExportMoment>& moments) {
    std::vector<MusicSpan> spans;
    double reach = 0.0;  // the latest end so far
    Units shift = 0;
    for (const ExportMoment& moment : moments) {
        MusicSpan span{reach, reach + boundedLength(moment.length) * kUnitsPerWholeNote};
        if (!ticksHold_ && std::isfinite(moment.length) && moment.length > PowerTabExportBuilder::kMaxLengthInWholeNotes)
            ++shortfall_.spansShortened;
        if (ticksHold_) {
            const double start = exactUnitsAt(moment.startTick);
            const double end = std::max(exactUnitsAt(moment.endTick), start);
            if (start - static_cast<double>(shift) - reach > kMaxSpan) {
                shift = std::llround(start - reach) - kMaxSpan;
                cuts_.push_back(Cut{std::llround(start), shift});
                ++shortfall_.spansShortened;
            }
            span.start = start - static_cast<double>(shift);
            if (end - start > kMaxSpan) {
                shift += std::llround(end - start) - kMaxSpan;
                cuts_.push_back(Cut{std::llround(end), shift});
                ++shortfall_.spansShortened;
            }
            span.end = std::max(end - static_cast<double>(shift), span.start);
        }
        reach = std::max(reach, span.end);
        spans.push_back(span);
    }
    return spans;
}

// The bars: the export begins at tick 0 (a late first note follows rests), so the first bar
// has the meter in force there; later changes are taken as the bars reach them.
BarGrid ExportStaffWriter::barGrid() {
    std::vector<BarGrid::Meter> meters;
    for (const auto& change : input_.timeSignatures) {
        double at = change.tick <= 0 ? -HUGE_VAL : HUGE_VAL;  // without ticks only tick 0 is known
        if (ticksHold_) at = exactUnitsAt(change.tick) - double(shiftAt(unitsAt(change.tick)));
        const std::optional<PowerTabExportBuilder::MeterChange> held = sameLengthMeter(change);
        heldMeters_.push_back(held.value_or(PowerTabExportBuilder::MeterChange{4, 4, change.tick}));
        const PowerTabExportBuilder::MeterChange& meter = heldMeters_.back();
        meters.push_back(BarGrid::Meter{double(kUnitsPerWholeNote) * meter.numerator / meter.denominator, at});
        changeAt_.push_back(std::isfinite(at) ? std::llround(at) : at < 0 ? LLONG_MIN : LLONG_MAX);
    }
    meterUses_.assign(meters.size(), MeterChangeUse{});
    firstMeter_ =
        meterAtStart(input_.timeSignatures.size(), [this](std::size_t m) { return input_.timeSignatures[m].tick; });
    if (heldMeters_.empty())
        heldMeters_.push_back(PowerTabExportBuilder::MeterChange{});
    return BarGrid(std::move(meters), firstMeter_, ExportNoteValues::values());
}

// A change is in force from where it falls (the first from the start) until a later change
// of the map falls, the way the bars take them; the music meets it when that stretch
// overlaps the music written.
void ExportStaffWriter::markMetersMet() {
    const Units end = position_;
    Units until = end;
    for (std::size_t m = changeAt_.size(); m-- > firstMeter_;) {
        const Units from = m == firstMeter_ ? 0 : std::max<Units>(changeAt_[m], 0);
        meterUses_[m].met = from < until;
        until = std::min(until, changeAt_[m]);
    }
}

bool ExportStaffWriter::barsUsedUp() const { return score_->GetSystemCount() >= PowerTabExportBuilder::kMaxBars; }

ExportShortfall ExportStaffWriter::write(const std::vector<ExportMoment>& moments, Score& score) {
    score_ = &score;
    std::vector<MusicSpan> music = musicSpans(moments);
    BarGrid grid = barGrid();
    placeOnGrid(music, grid);
    const std::vector<WrittenSpan> spans = planWrittenSpans(music, grid);
    grid_ = &grid;
    startBar(grid.barAt(0));
    for (std::size_t k = 0; k < moments.size(); ++k) {
        // Past the bars the file numbers (a damaged tab, or hours of music in tiny bars) the
        // notes are still all written, each as the smallest value, without the time between
        // them: the shortfall counts them for the warning.
        const bool pastLastBar = barsUsedUp();
        const WrittenSpan span = pastLastBar ? WrittenSpan{0, 1} : spans[k];
        const bool lastMoment = k + 1 == moments.size();
        const bool restWhole = writeSpan(span.rest, nullptr, lastMoment);
        const bool noteWhole = writeSpan(span.note, &moments[k], lastMoment);
        if (pastLastBar || !restWhole || !noteWhole)
            ++shortfall_.momentsPastLastBar;
    }
    if (staff_.GetPositionCount(0) > 0)
        closeSystem(true);
    grid_ = nullptr;
    markMetersMet();
    shortfall_.lostMeters = lostMeters(input_.timeSignatures, meterUses_, writtenMeters_);
    return shortfall_;
}

void ExportStaffWriter::startBar(const BarGrid::Bar& bar) {
    bar_ = bar;
    system_ = System();
    staff_ = Staff(tablatureLines_, Staff::TREBLE_CLEF);
    const PowerTabExportBuilder::MeterChange& meter = heldMeters_[bar.meter];
    TimeSignature2 timeSignature(static_cast<wxUint8>(meter.numerator), static_cast<wxUint8>(meter.denominator));
    timeSignature.Show();
    Barline start(0, 0, 0);
    start.SetTimeSignature2(timeSignature);
    system_.AddStartBarline(start);
}

// Writes length units from where the export stands: rests (no moment, or a moment all of
// whose notes were left out) or the moment's notes, tied from the second value on. A bar
// that fills is closed; one closed while the last moment is written ends the piece. False
// when the bars ran out before all of it was written.
bool ExportStaffWriter::writeSpan(Units length, const ExportMoment* moment, bool lastMoment) {
    const bool rest = moment == nullptr || moment->notes.empty();
    bool first = true;
    while (length > 0 && !(barsUsedUp() && (moment == nullptr || !first))) {
        const Units barEnd = bar_.start + bar_.length;
        const int value = ExportNoteValues::largestValue(std::min(length, barEnd - position_), rest);
        Position position;
        ExportNoteValues::applyValue(position, value);
        position.SetRest(rest);
        for (std::size_t n = 0; !rest && n < moment->notes.size(); ++n) {
            ::Note note(moment->notes[n].string, moment->notes[n].fret);
            if (!first)
                note.SetTied(true);
            position.AddNote(note);
        }
        staff_.AddPosition(position);
        position_ += value;
        length -= value;
        first = false;
        if (position_ >= barEnd) {
            closeSystem(lastMoment);
            startBar(grid_->barAt(barEnd));
        }
    }
    return length <= 0;
}

// Adds the bar being filled to the score, with the closing bar line after the last one.
void ExportStaffWriter::closeSystem(bool lastBar) {
    if (lastBar) {
        Barline end(0, 5, 0);
        system_.AddEndBarline(end);
    }
    if (bar_.meter < meterUses_.size())
        meterUses_[bar_.meter].barred = true;
    wxUint8 beats = 0, amount = 0;
    system_.GetStartBarRef().GetTimeSignature2Ref().GetMeter(beats, amount);
    const PowerTabExportBuilder::MeterChange written{beats, amount, 0};
    if (std::none_of(writtenMeters_.begin(), writtenMeters_.end(),
                     [&written](const PowerTabExportBuilder::MeterChange& m) { return sameMeter(m, written); }))
        writtenMeters_.push_back(written);
    if (staff_.GetPositionCount(0) > Position::MAX_POSITION + 1)
        ++shortfall_.crowdedBars;
    system_.AddStaff(staff_);
    score_->AddSystem(system_);
}

} // namespace quarvel
