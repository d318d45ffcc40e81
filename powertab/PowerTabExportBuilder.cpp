#include "powertab/PowerTabExportBuilder.h"

#include <algorithm>
#include <cmath>

#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include "music/Instrument.h"
#include "music/MessageBoxes.h"
#include "music/PitchHelpers.h"
#include "platform/FileIO.h"
#include "platform/MessageSink.h"
#include "powertab/FontSetting.h"
#include "powertab/Guitar2.h"
#include "powertab/Guitar2In.h"
#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabFileHeader.h"
#include "powertab/Score.h"
#include "powertab/TempoMarker.h"
#include "powertab/TimeSignature2.h"
#include "powertab/Tuning.h"
#include "tabview/NoteValues.h"
#include "tabview/TablatureDocument.h"

namespace quarvel {

namespace {

const wchar_t* const kCreditLine = L"Tablature made with Quarvel, by the Quarvel developers (c) 2014";
constexpr int kMinPowerTabStrings = static_cast<int>(Tuning::MIN_STRING_COUNT);
constexpr int kMaxPowerTabStrings = static_cast<int>(Tuning::MAX_STRING_COUNT);

// A length in whole notes that a loop can use up: not a number and below zero give 0,
// anything longer than the bound is cut to it.
float boundedLength(float length) {
    if (!std::isfinite(length) || length <= 0.0f)
        return 0.0f;
    return std::min(length, PowerTabExportBuilder::kMaxLengthInWholeNotes);
}

// The shortest plain value the export writes, and the largest length that no value fits
// (anything below 1/48 by more than the fitting tolerance).
constexpr float kShortestValue = 1.0f / 32.0f;
bool isRemainder(float segment) { return segment < 1.0f / 48.0f - 0.005f; }
// The smallest value (the triplet thirty-second), and a length that no value fits, for a
// note that must be written though its time is used up.
constexpr double kSmallestValue = 1.0 / 48.0;
constexpr double kLeastLength = 1.0 / 1024.0;

// A bar's length in whole notes (numerator and denominator above zero).
float barLengthOf(const PowerTabExportBuilder::MeterChange& meter) {
    return static_cast<float>(meter.numerator) / static_cast<float>(meter.denominator);
}

// A bar that no value fits (1/64, or a few millionths of a whole note in a damaged tab) would
// be filled by slivers that are never written: every note lost, one bar per sliver. Such a
// meter is taken as 4/4, as a broken one is.
PowerTabExportBuilder::MeterChange usableMeter(PowerTabExportBuilder::MeterChange meter) {
    if (meter.numerator <= 0 || meter.denominator <= 0 || isRemainder(barLengthOf(meter))) {
        meter.numerator = 4;
        meter.denominator = 4;
    }
    return meter;
}

// Duration type, dot and triplet marks of one segment (a value of the note-value list, or a
// remainder too small for any of them).
void applyDuration(Position& position, float segment) {
    if (NoteValues::isNoteDotted(segment)) {
        position.SetDurationType(static_cast<wxUint8>(std::lround(1.0f / NoteValues::unDotNote(segment))));
        position.SetDotted(true);
    } else if (NoteValues::isNoteTriplet(segment)) {
        position.SetDurationType(static_cast<wxUint8>(std::lround(1.0f / NoteValues::unTripletNote(segment))));
        position.SetIrregularGroupingStart(true);
        position.SetIrregularGroupingMiddle(true);
        position.SetIrregularGroupingEnd(true);
        position.SetIrregularGroupingTiming(3, 2);
    } else {
        const float inverse = 1.0f / segment;
        const long whole = inverse < 32768.0f ? static_cast<long>(inverse) : 0;
        position.SetDurationType(static_cast<wxUint8>(whole & 0xFF));
    }
}

TimeSignature2 shownTimeSignature(const PowerTabExportBuilder::MeterChange& meter) {
    TimeSignature2 timeSignature(static_cast<wxUint8>(meter.numerator & 0xFF), static_cast<wxUint8>(meter.denominator & 0xFF));
    timeSignature.Show();
    return timeSignature;
}

wxUint8 tuningNote(const std::vector<int>& openNotes, int string) {
    const int note = openNotes[static_cast<size_t>(string)];
    // A note outside the MIDI range makes the tuning refuse itself, as it should.
    return note >= 0 && note <= 127 ? static_cast<wxUint8>(note) : static_cast<wxUint8>(128);
}

// The columns and the bar state while the staff is filled.
class BarWalker {
public:
    BarWalker(const PowerTabExportBuilder::Input& input, const std::vector<const std::vector<PowerTabExportBuilder::ColumnNote>*>& columns,
              int stringCount)
        : input_(input), columns_(columns), stringCount_(stringCount),
          tablatureLines_(static_cast<wxUint8>(std::min(stringCount, kMaxPowerTabStrings))) {
        for (const auto& meter : input.timeSignatures)
            meters_.push_back(usableMeter(meter));
        if (meters_.empty())
            meters_.push_back(PowerTabExportBuilder::MeterChange{});
        staff_ = Staff(tablatureLines_, Staff::TREBLE_CLEF);
    }

    void run(Score& score) {
        score_ = &score;
        chooseFirstMeter();
        Barline start(0, 0, 0);
        start.SetTimeSignature2(shownTimeSignature(meters_[meterIndex_]));
        system_.AddStartBarline(start);

        for (size_t k = 0; k < columns_.size(); ++k) {
            writeRests(k, gapBefore(k));
            writeNotes(k);
        }
        if (staff_.GetPositionCount(0) > 0)
            closeSystem(true);
    }

    size_t droppedNotes() const { return dropped_; }

private:
    const PowerTabExportBuilder::ColumnNote& firstNote(size_t k) const { return (*columns_[k])[0]; }

    // The export begins at tick 0 (a late first note follows rests), so the first bar has
    // the meter in force there; later changes are taken as the bars reach them.
    void chooseFirstMeter() {
        meterIndex_ = 0;
        for (size_t i = 1; i < meters_.size() && meters_[i].tick <= 0; ++i)
            meterIndex_ = i;
        barLength_ = barLengthOf(meters_[meterIndex_]);
    }

    float gapBefore(size_t k) const {
        const long start = firstNote(k).startTick;
        float gap = 0.0f;
        if (k == 0) {
            if (start != 0)
                gap = NoteValues::getRestLength(0, start, input_.timeDivision);
        } else {
            const long previousEnd = firstNote(k - 1).endTick;
            if (previousEnd != start)
                gap = NoteValues::getRestLength(previousEnd, start, input_.timeDivision);
        }
        // Values seldom match a length exactly (a tail too short for any value is dropped, a
        // note that short is written as the shortest value): a gap is measured from where the
        // export stands to where its column starts, so the bars stay with the music.
        if (hasTicks())
            gap = static_cast<float>(std::max(0.0, wholeNotesAt(start) - timeline()));
        return boundedLength(gap);
    }

    bool hasTicks() const { return NoteValues::ticksPerQuarter(input_.timeDivision) > 0; }
    double wholeNotesAt(long tick) const { return hasTicks() ? static_cast<double>(tick) / (4.0 * input_.timeDivision) : 0.0; }
    // Where the export stands in the music, in whole notes from tick 0: the closed bars at
    // their meters' lengths (a bar closed on a sliver has used it up), then the open bar.
    double timeline() const { return closedBars_ + barPosition_; }

    // The next segment of a length: what is left of it, or what is left of the bar.
    struct Segment {
        float value;
        bool endsBar;  // cut to what is left of the bar
    };
    Segment nextSegment(float total, float consumed, bool rest) const {
        const bool endsBar = total - consumed + barPosition_ > barLength_;
        const float wanted = endsBar ? barLength_ - barPosition_ : total - consumed;
        return {rest ? NoteValues::getBiggestFitForRests(wanted) : NoteValues::getBiggestFit(wanted), endsBar};
    }

    // What is left of the bar is shorter than any value: the bar is as full as any value can
    // make it, so it is closed without writing the sliver (which would never be used up).
    void closeBarOnSliver(size_t k, float sliver) {
        barPosition_ += sliver;
        checkBar(k);
    }

    bool barsUsedUp() const { return score_->GetSystemCount() >= PowerTabExportBuilder::kMaxBars; }

    void writeRests(size_t k, float gap) {
        float consumed = 0.0f;
        while (gap > consumed && !barsUsedUp()) {
            const auto [segment, endsBar] = nextSegment(gap, consumed, true);
            if (!(segment > 0.0f) || consumed + segment == consumed)
                break;  // no progress possible: stop rather than loop
            consumed += segment;
            if (isRemainder(segment)) {
                if (endsBar)
                    closeBarOnSliver(k, segment);
                // Otherwise the sliver lies within the slack that fitting the notes already
                // took up; written, it would become an eighth rest.
                continue;
            }
            barPosition_ += segment;
            Position position;
            applyDuration(position, segment);
            position.SetRest(true);
            staff_.AddPosition(position);
            checkBar(k);
        }
    }

    void writeNotes(size_t k) {
        const auto& column = *columns_[k];
        float total = boundedLength(column[0].length);
        // A column written longer than it lasts (one too short for any value, as each note of
        // a rolled chord is until the next starts, is written as the shortest value) puts the
        // export ahead of the music. A later column that would end past its end in the music
        // by a value or more ends there instead, so the bars stay with the music; less is
        // slack, as a tail too short for any value is. A column whose time the export has
        // used up already is still written.
        if (hasTicks()) {
            const double left = wholeNotesAt(column[0].endTick) - timeline();
            if (total - left >= kSmallestValue)
                total = static_cast<float>(std::max(left, kLeastLength));
        }
        float consumed = 0.0f;
        bool firstSegment = true;
        while (total > consumed) {
            if (barsUsedUp() && (!firstSegment || consumed >= kShortestValue))
                break;  // the note is there; the time it would take no longer is
            const auto [segment, endsBar] = nextSegment(total, consumed, false);
            if (!(segment > 0.0f) || consumed + segment == consumed)
                break;
            consumed += segment;
            float written = segment;
            if (isRemainder(segment)) {
                if (endsBar) {
                    closeBarOnSliver(k, segment);
                    continue;
                }
                // The tail of a cut note that is shorter than any value is slack: drop it. A
                // whole note that short is written as the shortest value instead of vanishing.
                if (!firstSegment)
                    continue;
                written = kShortestValue;
            }
            Position position;
            applyDuration(position, written);
            position.SetRest(false);
            // Every segment after the first one written is tied to the one before it.
            const bool tied = !firstSegment;
            for (const auto& tabNote : column) {
                const int string = stringCount_ - tabNote.stringNum - 1;
                if (tabNote.stringNum < 0 || tabNote.stringNum >= stringCount_ || string > static_cast<int>(Note::MAX_STRING) ||
                    tabNote.fretNum < 0 || tabNote.fretNum > Note::MAX_FRET_NUMBER) {
                    if (firstSegment)
                        ++dropped_;
                    continue;
                }
                ::Note note(static_cast<wxUint32>(string), static_cast<wxUint8>(tabNote.fretNum));
                if (tied)
                    note.SetTied(true);
                position.AddNote(note);
            }
            // A column none of whose notes the file can hold keeps its time as a rest.
            if (position.GetNoteCount() == 0)
                position.SetRest(true);
            staff_.AddPosition(position);
            barPosition_ += written;
            checkBar(k);
            firstSegment = false;
        }
    }

    // Adds the bar being filled to the score, with the closing bar line after the last one.
    void closeSystem(bool lastBar) {
        if (lastBar) {
            Barline end(0, 5, 0);
            system_.AddEndBarline(end);
        }
        system_.AddStaff(staff_);
        score_->AddSystem(system_);
    }

    // Closes the bar once it is full. The bar that begins there has the meter in force at
    // its first tick: every change of the map up to it is taken, also one that falls inside
    // a note tied across the bar line or inside a rest.
    void checkBar(size_t k) {
        if (!(barPosition_ > barLength_ || fEqual(barPosition_, barLength_)))
            return;
        const bool lastColumn = k + 1 == columns_.size();
        closeSystem(lastColumn);
        closedBars_ += barLength_;
        system_ = System();
        staff_ = Staff(tablatureLines_, Staff::TREBLE_CLEF);

        // The new bar begins where the closed ones end; a change a little after it (less than
        // the shortest value) is taken as on it.
        const double barTick = hasTicks() ? (closedBars_ + kSmallestValue) * 4.0 * input_.timeDivision : 0.0;
        while (meterIndex_ + 1 < meters_.size() && static_cast<double>(meters_[meterIndex_ + 1].tick) <= barTick) {
            ++meterIndex_;
            barLength_ = barLengthOf(meters_[meterIndex_]);
        }
        Barline start(0, 0, 0);
        start.SetTimeSignature2(shownTimeSignature(meters_[meterIndex_]));
        system_.AddStartBarline(start);
        barPosition_ = 0.0f;
    }

    const PowerTabExportBuilder::Input& input_;
    const std::vector<const std::vector<PowerTabExportBuilder::ColumnNote>*>& columns_;
    const int stringCount_;
    const wxUint8 tablatureLines_;
    std::vector<PowerTabExportBuilder::MeterChange> meters_;
    Score* score_ = nullptr;
    System system_;
    Staff staff_;
    float barPosition_ = 0.0f;
    float barLength_ = 1.0f;
    size_t meterIndex_ = 0;
    size_t dropped_ = 0;
    double closedBars_ = 0.0;
};

} // namespace

PowerTabExportBuilder::Input PowerTabExportBuilder::FromTablature(const TablatureDocument& tab) {
    Input input;
    input.title = tab.getTitle();
    input.lyrics = tab.getLyrics();
    input.instrumentName = tab.getInstrumentName();
    input.tuningName = tab.getTuningName();
    const Instrument* instrument = tab.getInstrument();
    const int strings = instrument != nullptr ? tab.getNumStrings() : 0;
    for (int s = 0; s < strings; ++s)
        input.openNotes.push_back(instrument->getIndividualTuning(s));
    input.timeDivision = tab.getTimeDivision();

    const TabEntity* entities = tab.getTabEntities();
    // Notes are written as the tab draws them: ending where the next column starts at the
    // latest, every note of a column as long as its longest.
    const std::vector<long> cutTicks = tab.getColumnCutTicks();
    for (int i = 0; entities != nullptr && i < tab.getNumEntities(); ++i) {
        const TabEntity entity = NoteValues::drawnColumn(entities[i], cutTicks[static_cast<size_t>(i)]);
        if (entity.getNumNotes() <= 0)
            continue;  // a column without notes (a damaged file) has no timing to give
        std::vector<ColumnNote> column;
        for (int n = 0; n < entity.getNumNotes(); ++n) {
            const TabNote note = entity.getNote(n);
            column.push_back(ColumnNote{note.stringNum, note.fretNum, note.length, note.startTick, note.endTick});
        }
        input.columns.push_back(std::move(column));
    }

    if (const Tempo* tempo = tab.getTempoMap()) {
        input.hasTempo = true;
        input.firstTempoBpm = tempo[0].bpm;
    }
    if (const TimeSignature* meters = tab.getTimeSigMap()) {
        const int count = std::max(tab.getNumTimeSigChanges(), 1);
        for (int i = 0; i < count; ++i)
            input.timeSignatures.push_back(MeterChange{meters[i].numerator, meters[i].denominator, meters[i].tick});
    }
    return input;
}

std::unique_ptr<PowerTabDocument> PowerTabExportBuilder::Build(const Input& input) {
    auto document = std::make_unique<PowerTabDocument>();
    document->SetHeader(PowerTabFileHeader());
    PowerTabFileHeader& header = document->GetHeaderRef();
    header.SetSongTitle(input.title.wc_str());
    header.SetSongCopyright(kCreditLine);
    header.SetSongLyrics(input.lyrics.wc_str());

    const int stringCount = static_cast<int>(input.openNotes.size());
    Guitar2 guitar;
    guitar.SetDescription(input.instrumentName.wc_str());
    if (stringCount < kMinPowerTabStrings) {
        errorMessage("PowerTab export error: unable to set tuning. Aborting.");
        return nullptr;
    }
    // Highest string first; absent strings are 255. An instrument of more than seven
    // strings keeps its seven highest, the ones its notes are numbered from.
    wxUint8 notes[kMaxPowerTabStrings];
    for (int i = 0; i < kMaxPowerTabStrings; ++i)
        notes[i] = i < stringCount ? tuningNote(input.openNotes, stringCount - 1 - i) : static_cast<wxUint8>(255);
    Tuning tuning(input.tuningName.wc_str(), -12, false, notes[0], notes[1], notes[2], notes[3], notes[4], notes[5],
                  notes[6]);
    if (!guitar.SetTuning(tuning)) {
        errorMessage("Unable to set the PowerTab tuning, aborting.");
        return nullptr;
    }

    std::vector<const std::vector<ColumnNote>*> columns;
    for (const auto& column : input.columns)
        if (!column.empty())
            columns.push_back(&column);

    Score score;
    BarWalker walker(input, columns, stringCount);
    walker.run(score);

    score.SetGuitar2(guitar);
    Guitar2In guitarIn(0, 0, 0, 1, 0);
    score.SetGuitar2In(guitarIn);
    wxArrayString warnings;
    wxUint32 bpm = TempoMarker::DEFAULT_BEATS_PER_MINUTE;
    if (input.hasTempo && std::isfinite(input.firstTempoBpm) && input.firstTempoBpm >= 0.0f)
        bpm = static_cast<wxUint32>(std::min(input.firstTempoBpm, 1.0e6f));
    // A tempo marker outside the range Power Tab holds would be written empty (no tempo at
    // all); the nearest tempo it can hold is closer to what the tab plays.
    if (!TempoMarker::IsValidBeatsPerMinute(bpm)) {
        const wxUint32 nearest =
            bpm < TempoMarker::MIN_BEATS_PER_MINUTE ? TempoMarker::MIN_BEATS_PER_MINUTE : TempoMarker::MAX_BEATS_PER_MINUTE;
        warnings.Add(wxString::Format(wxT("The tempo of %u beats per minute is outside the range of a Power Tab file "
                                          "and was written as %u."),
                                      bpm, nearest));
        bpm = nearest;
    }
    TempoMarker tempoMarker(0, 0, 2, bpm, L"", 0);
    score.AddTempoMarker(tempoMarker);

    document->SetScore(score);
    document->InitBassScore();
    const FontSetting font(L"Times New Roman", 8, 400, false, false, false, PowerTabColour(0, 0, 0));
    document->SetChordNameFontSetting(font);
    document->SetTablatureNumbersFontSetting(font);
    document->SetTablatureStaffLineSpacing(9);

    if (walker.droppedNotes() > 0)
        warnings.Insert(wxString::Format(wxT("A Power Tab file holds at most %d strings and frets up to %d: %zu note(s) "
                                             "of this tablature cannot be written and were left out."),
                                         kMaxPowerTabStrings, static_cast<int>(Note::MAX_FRET_NUMBER),
                                         walker.droppedNotes()),
                        0);
    if (!warnings.IsEmpty())
        messageSink().show(wxJoin(warnings, wxT('\n'), wxT('\0')), wxT("Warning"), wxOK | wxICON_WARNING);
    return document;
}

bool PowerTabExportBuilder::Export(const Input& input, const wxString& path) { return Export(input, path, nullptr); }

bool PowerTabExportBuilder::Export(const Input& input, const wxString& path, const StreamFilter& filter) {
    std::unique_ptr<PowerTabDocument> document = Build(input);
    if (!document)
        return false;
    document->SetFilename(path);

    const wxString temporary = temporaryPathFor(path);
    bool written = false;
    wxFileOffset size = 0;
    {
        wxLogNull quiet;  // a failed open is reported in our own box below
        wxFileOutputStream file(temporary);
        if (!file.IsOk()) {
            document->DisplaySerializationError(path, 0, wxT("Generic write error"));
        } else {
            std::unique_ptr<wxOutputStream> filtered = filter ? filter(file) : nullptr;
            written = document->Save(filtered ? *filtered : static_cast<wxOutputStream&>(file));
            filtered.reset();
            size = file.TellO();
            if (written && !file.Close()) {
                written = false;
                document->DisplaySerializationError(path, size, wxT("Generic write error"));
            }
        }
    }
    if (!written) {
        discardTemporaryFile(temporary);
        return false;
    }
    if (!commitTemporaryFile(temporary, path)) {
        // Every byte was written, but the file could not take the place of the old one.
        document->DisplaySerializationError(path, size, wxT("Generic write error"));
        return false;
    }
    return true;
}

bool exportTablatureToPowerTab(const TablatureDocument& tab, const wxString& path) {
    return PowerTabExportBuilder::Export(PowerTabExportBuilder::FromTablature(tab), path);
}

} // namespace quarvel
