/*
 * Turns a tablature document into a Power Tab document and writes it to a file. FromTablature
 * copies what the export needs into a plain Input: title, lyrics, tuning, the drawn note columns,
 * the first tempo and the meter changes. Build makes the document from that Input, with
 * exportMoments and ExportStaffWriter laying out the notes, and gathers every loss into one
 * warning box. Export saves the result to a temporary file, optionally through a stream filter. It
 * commits the file to the target only when every byte was written and the file closed.
 */
#include "powertab/PowerTabExportBuilder.h"

#include <algorithm>
#include <cmath>

#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include "music/Instrument.h"
#include "music/MessageBoxes.h"
#include "platform/FileIO.h"
#include "platform/MessageSink.h"
#include "powertab/ExportMoments.h"
#include "powertab/ExportStaffWriter.h"
#include "powertab/FontSetting.h"
#include "powertab/Guitar2.h"
#include "powertab/Guitar2In.h"
#include "powertab/PowerTabDocument.h"
#include "powertab/PowerTabFileHeader.h"
#include "powertab/Position.h"
#include "powertab/Score.h"
#include "powertab/TempoMarker.h"
#include "powertab/Tuning.h"
#include "tabview/NoteValues.h"
#include "tabview/TablatureDocument.h"

namespace quarvel {

namespace {

const wchar_t* const kCreditLine = L"Tablature made with Quarvel, by the Quarvel developers (c) 2014";
constexpr int kMinPowerTabStrings = static_cast<int>(Tuning::MIN_STRING_COUNT);
constexpr int kMaxPowerTabStrings = static_cast<int>(Tuning::MAX_STRING_COUNT);

// For example, -3 and 130 both give 128; SetTuning then fails and Build aborts.
wxUint8 tuningNote(const std::vector<int>& openNotes, int string) {
    const int note = openNotes[static_cast<size_t>(string)];
    // A note outside the MIDI range makes the tuning refuse itself, as it should.
    return note >= 0 && note <= 127 ? static_cast<wxUint8>(note) : static_cast<wxUint8>(128);
}

// Where the file could not hold the music as it stands, one sentence each.
void addShortfallWarnings(const ExportShortfall& shortfall, wxArrayString& warnings) {
    const LostMeters& lost = shortfall.lostMeters;
    // The meters are joined with commas: two lost meters 5/8 and 7/8 give "5/8, 7/8".
    if (!lost.meters.empty()) {
        wxString meters;
        for (const PowerTabExportBuilder::MeterChange& meter : lost.meters)
            meters += wxString::Format(meters.empty() ? wxT("%d/%d") : wxT(", %d/%d"), meter.numerator, meter.denominator);
        wxString text = wxString::Format(wxT("No bar of the Power Tab file carries the music's meter(s) %s."), meters);
        if (lost.someWithoutFileMeter)
            text += wxT(" A Power Tab meter has 1 to 32 beats of a half note down to a thirty-second, and where none has "
                        "the bar length of the music's meter, the bars were written in 4/4.");
        if (lost.someReplaced)
            text += wxT(" A meter change within a bar takes effect at the next bar line; where the music ended or "
                        "another change came first, it reached no bar.");
        warnings.Add(text);
    }
    if (shortfall.momentsPastLastBar > 0)
        warnings.Add(wxString::Format(wxT("The music goes on past the %zu bars the export writes in full: its last %zu "
                                          "note(s) and chord(s) were written after them, each as the shortest value, "
                                          "without the time between them."),
                                      PowerTabExportBuilder::kMaxBars, shortfall.momentsPastLastBar));
    if (shortfall.spansShortened > 0)
        warnings.Add(wxString::Format(wxT("%zu rest(s) or note(s) longer than %d whole notes were shortened to %d whole "
                                          "notes."),
                                      shortfall.spansShortened, static_cast<int>(PowerTabExportBuilder::kMaxLengthInWholeNotes),
                                      static_cast<int>(PowerTabExportBuilder::kMaxLengthInWholeNotes)));
    if (shortfall.crowdedBars > 0)
        warnings.Add(wxString::Format(wxT("%zu bar(s) hold more than the %u notes, chords and rests a Power Tab bar "
                                          "numbers: Power Tab may not show all of them."),
                                      shortfall.crowdedBars, static_cast<unsigned>(Position::MAX_POSITION + 1)));
}

} // namespace

PowerTabExportBuilder::Input PowerTabExportBuilder::FromTablature(const TablatureDocument& tab) {
    Input input;
    input.title = tab.getTitle();
    input.lyrics = tab.getLyrics();
    input.instrumentName = tab.getInstrumentName();
    input.tuningName = tab.getTuningName();
    const Instrument* instrument = tab.getInstrument();
    // Without an instrument no open notes are gathered, and Build then refuses the export for
    // having too few strings.
    const int strings = instrument != nullptr ? tab.getNumStrings() : 0;
    for (int s = 0; s < strings; ++s)
        input.openNotes.push_back(instrument->getIndividualTuning(s));
    input.timeDivision = tab.getTimeDivision();

    const TabEntity* entities = tab.getTabEntities();
    // Notes are written as the tab draws them: ending where the next column starts at the
    // latest, every note of a column as long as its longest.
    const std::vector<long> cutTicks = tab.getColumnCutTicks();
    for (int i = 0; entities != nullptr && i < tab.getNumEntities(); ++i) {
        // drawnColumn gives the column as drawn, given its cut tick. The cut ticks are read in
        // step with the entities, by the same index.
        const TabEntity entity = NoteValues::drawnColumn(entities[i], cutTicks[static_cast<size_t>(i)]);
        if (entity.getNumNotes() <= 0)
            continue;  // a column without notes (a damaged file) has no timing to give
        std::vector<ColumnNote> column;
        for (int n = 0; n < entity.getNumNotes(); ++n) {
            const TabNote note = entity.getNote(n);
            column.push_back(ColumnNote{note.stringNum, note.fretNum, note.length, note.startTick, note.endTick, note.impossible});
        }
        input.columns.push_back(std::move(column));
    }

    if (const Tempo* tempo = tab.getTempoMap()) {
        input.hasTempo = true;
        // Only the first entry of the tempo map is used.
        input.firstTempoBpm = tempo[0].bpm;
    }
    if (const TimeSignature* meters = tab.getTimeSigMap()) {
        // When a map exists at least one entry is read, so a map that reports zero changes still
        // gives its first meter.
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

    // The number of open notes, which may be more than the seven slots filled below.
    const int stringCount = static_cast<int>(input.openNotes.size());
    Guitar2 guitar;
    guitar.SetDescription(input.instrumentName.wc_str());
    // Fewer strings than the Power Tab minimum, including none, aborts before any note is laid
    // out.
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

    LeftOutNotes leftOut;
    // exportMoments fills leftOut with counts of the notes it dropped; these feed the warnings
    // below.
    const std::vector<ExportMoment> moments = exportMoments(input, leftOut);
    Score score;
    // The staff writer fills score and returns what the file could not hold, for
    // addShortfallWarnings.
    const ExportShortfall shortfall = ExportStaffWriter(input, stringCount).write(moments, score);

    // One warning box: notes left out, each reason in a sentence of its own, then the tempo.
    wxArrayString warnings;
    // Each nonzero count in leftOut adds one sentence, in this order, ahead of the shortfall
    // sentences.
    if (leftOut.beyondFile > 0)
        warnings.Add(wxString::Format(wxT("A Power Tab file holds at most %d strings and frets up to %d: %zu note(s) "
                                          "of this tablature cannot be written and were left out."),
                                      kMaxPowerTabStrings, static_cast<int>(Note::MAX_FRET_NUMBER), leftOut.beyondFile));
    if (leftOut.unplaced > 0)
        warnings.Add(wxString::Format(wxT("%zu note(s) that no string could play (marked with a red \"!\") were left out."),
                                      leftOut.unplaced));
    if (leftOut.stringInUse > 0)
        warnings.Add(wxString::Format(wxT("%zu note(s) on a string that another note of the same chord already holds "
                                          "were left out."),
                                      leftOut.stringInUse));
    addShortfallWarnings(shortfall, warnings);

    score.SetGuitar2(guitar);
    Guitar2In guitarIn(0, 0, 0, 1, 0);
    score.SetGuitar2In(guitarIn);
    wxUint32 bpm = TempoMarker::DEFAULT_BEATS_PER_MINUTE;
    // A NaN, infinite or negative tempo keeps the default. Larger values are capped at a million
    // before the cast, so the cast stays in range of wxUint32.
    if (input.hasTempo && std::isfinite(input.firstTempoBpm) && input.firstTempoBpm >= 0.0f)
        bpm = static_cast<wxUint32>(std::min(input.firstTempoBpm, 1.0e6f));
    // A tempo marker outside the range Power Tab holds would be written empty (no tempo at
    // all); the nearest tempo it can hold is closer to what the tab plays.
    if (!TempoMarker::IsValidBeatsPerMinute(bpm)) {
        // A tempo below MIN_BEATS_PER_MINUTE becomes the minimum, and any other invalid tempo the
        // maximum. Either way a warning says so.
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
    // The bass score is left empty, but the document still holds two scores.
    document->InitBassScore();
    const FontSetting font(L"Times New Roman", 8, 400, false, false, false, PowerTabColour(0, 0, 0));
    document->SetChordNameFontSetting(font);
    document->SetTablatureNumbersFontSetting(font);
    // 9 lies within the 6 to 14 range, so this call succeeds.
    document->SetTablatureStaffLineSpacing(9);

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

    // The file is first written under temporaryPathFor's path. Only a complete write reaches
    // commitTemporaryFile for `path`.
    const wxString temporary = temporaryPathFor(path);
    bool written = false;
    wxFileOffset size = 0;
    {
        wxLogNull quiet;  // a failed open is reported in our own box below
        wxFileOutputStream file(temporary);
        if (!file.IsOk()) {
            document->DisplaySerializationError(path, 0, wxT("Generic write error"));
        } else {
            // When a filter is given, it wraps the file stream and the document is saved through
            // the wrapper.
            std::unique_ptr<wxOutputStream> filtered = filter ? filter(file) : nullptr;
            written = document->Save(filtered ? *filtered : static_cast<wxOutputStream&>(file));
            // The wrapper is destroyed before TellO and Close, so both see the file after the
            // filter is done with it.
            filtered.reset();
            size = file.TellO();
            // A failed Close also fails the export, and the box shows the final size as the
            // offset.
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

// Builds the input from the tab and exports it with no filter.
bool exportTablatureToPowerTab(const TablatureDocument& tab, const wxString& path) {
    return PowerTabExportBuilder::Export(PowerTabExportBuilder::FromTablature(tab), path);
}

} // namespace quarvel
