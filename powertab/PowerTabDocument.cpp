/*
 * Loads and saves a whole Power Tab document, and merges scores between documents. Save writes the
 * header, each score, the three fonts and the trailer through a PowerTabOutputStream, checking the
 * stream after each part. Loading reads the header first, and FormatDispatch then picks a reader
 * by the header's version. The format 1.0 and 1.5 readers fill a local Score from lists read one
 * after another and add a clone of it to scoreArray. Format 1.0 also moves its separately stored
 * time signatures and rehearsal signs onto bar lines. A failed read leaves its error in the stream
 * for the message.
 */
#include "powertab/PowerTabDocument.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unistd.h>
#include <vector>

#include <wx/file.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include "platform/FileIO.h"

#include "platform/MessageSink.h"
#include "powertab/OldRehearsalSign.h"
#include "powertab/OldTimeSignature2.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

const wxInt32 PowerTabDocument::DEFAULT_TABLATURE_STAFF_LINE_SPACING = 9;
const wxInt32 PowerTabDocument::MIN_TABLATURE_STAFF_LINE_SPACING = 6;
const wxInt32 PowerTabDocument::MAX_TABLATURE_STAFF_LINE_SPACING = 14;
const wxUint32 PowerTabDocument::DEFAULT_FADE_IN = 0;
const wxUint32 PowerTabDocument::DEFAULT_FADE_OUT = 0;

namespace {

// Hands every old symbol of `oldSymbols` to `apply` with the bar line at its system and
// position (the start bar line at position 0, else the system's first bar line there), in
// the order of the file; one with no bar line there is dropped. The symbols are taken
// system by system and each system's bar lines are indexed once, so the work is linear in
// symbols and bar lines. The symbols are deleted. False when a symbol is missing or names
// a system the score does not have.
template <class OldSymbol, class Apply>
bool moveOntoBarlines(Score& score, PowerTabObjectArray<OldSymbol>& oldSymbols, Apply apply) {
    // Gathered first, so that a null entry fails the whole move before any symbol is applied or
    // deleted.
    std::vector<const OldSymbol*> symbols;
    symbols.reserve(oldSymbols.GetCount());
    for (size_t i = 0; i < oldSymbols.GetCount(); ++i) {
        if (oldSymbols[i] == nullptr)
            return false;
        symbols.push_back(oldSymbols[i]);
    }
    // A stable sort keeps the file order within a system, so when two symbols land on one bar line
    // the later one in the file is applied last and its values stay.
    std::stable_sort(symbols.begin(), symbols.end(),
                     [](const OldSymbol* a, const OldSymbol* b) { return a->GetSystem() < b->GetSystem(); });
    // Bar lines of the current system, by position. Because the symbols are sorted by system, one
    // system's index is enough at a time.
    std::array<Barline*, 256> atPosition{};
    const System* indexed = nullptr;
    for (const OldSymbol* old : symbols) {
        System* system = score.GetSystem(old->GetSystem());
        if (system == nullptr)
            return false;
        if (system != indexed) {
            atPosition.fill(nullptr);
            // Walked from the last bar line down, so where two bar lines share a position the
            // lower-numbered one is stored last and kept. Each position is masked to its low byte
            // to fit the 256 slots.
            for (size_t b = system->GetBarlineCount(); b-- > 0;) {
                Barline* barline = system->GetBarline(static_cast<wxUint32>(b));
                if (barline != nullptr)
                    atPosition[barline->GetPosition() & 0xFF] = barline;
            }
            // Set after the walk, so the start bar line owns position 0 even over a bar line
            // stored there.
            atPosition[0] = &system->GetStartBarRef();
            indexed = system;
        }
        if (Barline* target = atPosition[old->GetPosition()])
            apply(*old, *target);
    }
    // Reached only after every symbol was handled. An early false return leaves the array's
    // contents in place.
    oldSymbols.DeleteContents();
    return true;
}

// Moves the format 1.0 time signatures and rehearsal signs of a score onto its bar lines.
// False when an old symbol names a system the score does not have.
bool moveOldSymbolsOntoBarlines(Score& score, OldTimeSignature2Array& oldTimeSignatures,
                                OldRehearsalSignArray& oldRehearsalSigns) {
    // Copies one decoded meter onto the target's time signature and shows it. Cut time wins over
    // common time, and the beaming pattern is copied in every case.
    const auto showMeter = [](const OldTimeSignature2& old, Barline& target) {
        const OldTimeSignature2::Meter meter = old.DecodeMeter();
        TimeSignature2& time = target.GetTimeSignature2Ref();
        time.SetMeter(meter.beatsPerMeasure, meter.beatAmount);
        time.Show();
        if (meter.cutTime)
            time.SetCutTime();
        else if (meter.commonTime)
            time.SetCommonTime();
        time.SetBeamingPattern(meter.beat[0], meter.beat[1], meter.beat[2], meter.beat[3]);
    };
    if (!moveOntoBarlines(score, oldTimeSignatures, showMeter))
        return false;

    // Every bar line after a shown time signature carries the meter in force, unshown.
    bool remembered = false;
    // These are start values only. Nothing is written until a shown time signature sets
    // remembered, so bar lines before the first shown one stay as they were.
    wxUint8 beats = 4, amount = 4;
    bool cut = false, common = false;
    wxUint8 beat1 = 0, beat2 = 0, beat3 = 0, beat4 = 0;
    for (size_t s = 0; s < score.GetSystemCount(); ++s) {
        System* system = score.GetSystem(static_cast<wxUint32>(s));
        if (system == nullptr)
            continue;
        std::vector<Barline*> barlines;
        // The start bar line comes first in each system, so a meter carried over from the previous
        // system reaches it before the system's own bar lines.
        barlines.push_back(&system->GetStartBarRef());
        for (size_t b = 0; b < system->GetBarlineCount(); ++b)
            barlines.push_back(system->GetBarline(static_cast<wxUint32>(b)));
        for (Barline* barline : barlines) {
            if (barline == nullptr)
                continue;
            TimeSignature2& time = barline->GetTimeSignature2Ref();
            if (time.IsShown()) {
                time.GetMeter(beats, amount);
                cut = time.IsCutTime();
                common = time.IsCommonTime();
                time.GetBeamingPattern(beat1, beat2, beat3, beat4);
                remembered = true;
            } else if (remembered) {
                if (cut)
                    time.SetCutTime();
                else if (common)
                    time.SetCommonTime();
                else
                    time.SetMeter(beats, amount);
                time.SetBeamingPattern(beat1, beat2, beat3, beat4);
            }
        }
    }

    // Runs only after the meters have been carried forward. Each sign takes the old sign's letter
    // and description; a later sign at the same bar line overwrites an earlier one.
    return moveOntoBarlines(score, oldRehearsalSigns, [](const OldRehearsalSign& old, Barline& target) {
        RehearsalSign* sign = target.GetRehearsalSignPtr();
        sign->SetLetter(old.GetLetter());
        sign->SetDescription(old.GetDescription().wc_str());
    });
}

// Reads a format 1.0 or 1.5 score, whose lists follow one another with the systems last.
// Format 1.0 also kept time signatures and rehearsal signs in lists of their own: pass them
// for it, null for format 1.5.
bool readOldScoreLists(PowerTabInputStream& stream, wxUint16 version, Score& score,
                       OldTimeSignature2Array* oldTimeSignatures, OldRehearsalSignArray* oldRehearsalSigns) {
    // Each list is read and then the stream is checked, so the && chain stops at the first list
    // that fails and no later list is read.
    const auto read = [&stream, version](auto& list) {
        return list.Deserialize(stream, version) && stream.CheckState();
    };
    // This is the order of the lists in the file. The two old lists, when passed, sit after the
    // tempo markers and after the alternate endings.
    return read(score.GetGuitar2Array()) && read(score.GetChordDiagramArray()) && read(score.GetFloatingTextArray()) &&
           read(score.GetGuitar2InArray()) && read(score.GetTempoMarkerArray()) &&
           (oldTimeSignatures == nullptr || read(*oldTimeSignatures)) && read(score.GetDynamicArray()) &&
           read(score.GetAlternateEndingArray()) && (oldRehearsalSigns == nullptr || read(*oldRehearsalSigns)) &&
           read(score.GetSystemArray());
}

// Reads a text into `field`, which keeps what it held when the text is empty.
bool readTextUnlessEmpty(PowerTabInputStream& stream, wxString& field) {
    wxString text;
    stream.ReadMFCString(text);
    if (!stream.CheckState())
        return false;
    if (!text.empty())
        field = text;
    return true;
}

// Each setting is read into a fresh FontSetting and copied in only once the stream's state passes.
// On a failure, that slot and all later ones keep their old values, and earlier slots keep what
// was read.
template <size_t FontCount>
bool readFontSettings(PowerTabInputStream& stream, wxUint16 version, FontSetting (&fonts)[FontCount]) {
    for (FontSetting& setting : fonts) {
        FontSetting font;
        font.Deserialize(stream, version);
        if (!stream.CheckState())
            return false;
        setting = font;
    }
    return true;
}

// The box a failed save or load shows: where in the file it stopped and why.
void showArchiveError(const wxString& doing, const wxString& caption, const wxString& fileName, wxFileOffset offset,
                      const wxString& message) {
    const wxString text = wxString::Format(wxT("An error occurred at offset %lld while %s the file '%s'.\n\n%s"),
                                           static_cast<long long>(offset), doing, fileName, message);
    quarvel::messageSink().show(text, caption, wxOK | wxICON_ERROR);
}

} // namespace

PowerTabDocument::PowerTabDocument()
    : tablatureStaffLineSpacing(DEFAULT_TABLATURE_STAFF_LINE_SPACING), fadeIn(DEFAULT_FADE_IN),
      fadeOut(DEFAULT_FADE_OUT) {}

PowerTabDocument::~PowerTabDocument() { DeleteContents(); }

bool PowerTabDocument::SetTablatureStaffLineSpacing(wxUint32 spacing) {
    // For example, 9 is stored and true is returned, while 5 or 15 leaves the spacing unchanged
    // and returns false.
    if (spacing > static_cast<wxUint32>(MAX_TABLATURE_STAFF_LINE_SPACING) ||
        !IsValidTablatureStaffLineSpacing(static_cast<wxInt32>(spacing)))
        return false;
    tablatureStaffLineSpacing = static_cast<wxInt32>(spacing);
    return true;
}

bool PowerTabDocument::DeleteContents() {
    // Resets every field except filename. Load calls this before reading, LoadObject after a
    // failed read, and the destructor at the end.
    header.LoadDefaults();
    DeleteScoreArrayContents();
    tablatureStaffLineSpacing = DEFAULT_TABLATURE_STAFF_LINE_SPACING;
    for (auto& font : fontSettings)
        font = FontSetting();
    fadeIn = DEFAULT_FADE_IN;
    fadeOut = DEFAULT_FADE_OUT;
    return true;
}

void PowerTabDocument::DeleteScoreArrayContents() {
    // The array owns raw pointers, so each score is deleted before the array is cleared.
    for (size_t i = 0; i < scoreArray.GetCount(); ++i)
        delete scoreArray[i];
    scoreArray.Clear();
}

// --- writing --------------------------------------------------------------------------------

bool PowerTabDocument::Save(wxOutputStream& output) {
    PowerTabOutputStream stream(output);
    // Each part is written only while ok holds, and the stream is checked after each one, so the
    // first failure stops the writing. A null score also fails the save.
    bool ok = header.Serialize(stream) && stream.CheckState();
    for (size_t i = 0; ok && i < scoreArray.GetCount(); ++i) {
        Score* score = scoreArray[i];
        ok = score != nullptr && score->Serialize(stream) && stream.CheckState();
    }
    for (size_t i = 0; ok && i < NUM_DOCUMENT_FONT_SETTINGS; ++i)
        ok = fontSettings[i].Serialize(stream) && stream.CheckState();
    if (ok) {
        // The trailer order must match ReadFontsAndTrailer: spacing, fade in, fade out.
        stream << tablatureStaffLineSpacing << fadeIn << fadeOut;
        ok = stream.CheckState();
    }
    if (!ok)
        DisplaySerializationError(filename, output.TellO(), stream.GetLastErrorMessage());
    return ok;
}

wxOutputStream& PowerTabDocument::SaveObject(wxOutputStream& stream) {
    // The result of Save is dropped, so callers of this form learn of a failure only from the
    // error box.
    Save(stream);
    return stream;
}

// --- reading --------------------------------------------------------------------------------

wxInputStream& PowerTabDocument::LoadObject(wxInputStream& input) {
    PowerTabInputStream stream(input);
    header.Deserialize(stream);
    // The header is checked before the dispatch, since FormatDispatch picks the reader from the
    // version just read.
    const bool read = stream.CheckState() && FormatDispatch(stream);
    if (!read || !stream.CheckState()) {
        DeleteContents();
        DisplayDeserializationError(filename, input.TellI(), stream.GetLastErrorMessage());
    }
    return input;
}

bool PowerTabDocument::Load(const wchar_t* path) {
    if (path == nullptr)
        return false;
    // Only a regular file of a sensible size, opened without waiting on a FIFO, and read
    // through a buffer rather than with a system call per field.
    std::uint64_t size = 0;
    const int fd = quarvel::openRegularFile(path, size);
    if (fd < 0)
        return false;
    if (size > MAX_FILE_BYTES) {
        ::close(fd);
        return false;
    }
    // Silences the toolkit's log for the rest of the load, since this form shows no box.
    wxLogNull quiet;
    wxFile owner(fd);
    wxFileInputStream file(owner);
    wxBufferedInputStream buffered(file);
    PowerTabInputStream stream(buffered);
    return Load(stream);
}

bool PowerTabDocument::Load(PowerTabInputStream& stream) {
    // A stream already in error is refused before the document is emptied, so the contents
    // survive.
    if (!stream.CheckState())
        return false;
    DeleteContents();
    header.Deserialize(stream);
    if (!stream.CheckState())
        return false;
    return FormatDispatch(stream) && stream.CheckState();
}

bool PowerTabDocument::FormatDispatch(PowerTabInputStream& stream) {
    const wxUint16 version = header.GetVersion();
    // Versions 1.0 and 1.0.2 share one reader, which is given the exact version. Any version other
    // than these and 1.5 is read as 1.7.
    if (version == PowerTabFileHeader::FILEVERSION_1_0 || version == PowerTabFileHeader::FILEVERSION_1_0_2)
        return DeserializeFormat1_0(stream, version);
    if (version == PowerTabFileHeader::FILEVERSION_1_5)
        return DeserializeFormat1_5(stream);
    return DeserializeFormat1_7(stream);
}

bool PowerTabDocument::ReadFontsAndTrailer(PowerTabInputStream& stream) {
    if (!readFontSettings(stream, PowerTabFileHeader::FILEVERSION_CURRENT, fontSettings))
        return false;
    stream >> tablatureStaffLineSpacing >> fadeIn >> fadeOut;
    return stream.CheckState();
}

bool PowerTabDocument::DeserializeFormat1_7(PowerTabInputStream& stream) {
    for (size_t i = 0; i < NUM_SCORES; ++i) {
        // The unique_ptr frees the score on a failed read. scoreArray takes ownership only after
        // the stream's state passes. Scores added before a failure stay until DeleteContents runs.
        std::unique_ptr<Score> score(new Score());
        score->Deserialize(stream, PowerTabFileHeader::FILEVERSION_1_7);
        if (!stream.CheckState())
            return false;
        scoreArray.Add(score.release());
    }
    return ReadFontsAndTrailer(stream);
}

bool PowerTabDocument::DeserializeFormat1_5(PowerTabInputStream& stream) {
    const wxUint16 version = PowerTabFileHeader::FILEVERSION_1_5;
    for (size_t i = 0; i < NUM_SCORES; ++i) {
        // The score's transcriber and notes come first; the header keeps them now.
        PowerTabFileHeader::SONG_DATA& song = header.GetSongData();
        // Score 0 takes the guitar transcriber and notes, and score 1 the bass ones.
        const bool guitar = i == GUITAR_SCORE;
        if (!readTextUnlessEmpty(stream, guitar ? song.guitarScoreTranscriber : song.bassScoreTranscriber) ||
            !readTextUnlessEmpty(stream, guitar ? song.guitarScoreNotes : song.bassScoreNotes))
            return false;
        Score score;
        if (!readOldScoreLists(stream, version, score, nullptr, nullptr))
            return false;
        scoreArray.Add(static_cast<Score*>(score.CloneObject()));
    }
    return ReadFontsAndTrailer(stream);
}

bool PowerTabDocument::DeserializeFormat1_0(PowerTabInputStream& stream, wxUint16 version) {
    // Format 1.0 puts the spacing and the fonts before the scores; the later formats put them
    // after.
    stream >> tablatureStaffLineSpacing;
    if (!stream.CheckState())
        return false;
    if (!readFontSettings(stream, version, fontSettings))
        return false;
    for (size_t i = 0; i < NUM_SCORES; ++i) {
        Score score;
        OldTimeSignature2Array oldTimeSignatures;
        OldRehearsalSignArray oldRehearsalSigns;
        if (!readOldScoreLists(stream, version, score, &oldTimeSignatures, &oldRehearsalSigns))
            return false;
        if (!moveOldSymbolsOntoBarlines(score, oldTimeSignatures, oldRehearsalSigns)) {
            // An old symbol names a system the score does not have.
            stream.SetLastErrorCode(POWERTABSTREAM_BAD_INDEX);
            return false;
        }
        scoreArray.Add(static_cast<Score*>(score.CloneObject()));
    }
    wxUint8 fadeInByte = 0;
    wxUint8 fadeOutByte = 0;
    // Format 1.0 ends with the two fades as single bytes.
    stream >> fadeInByte >> fadeOutByte;
    if (!stream.CheckState())
        return false;
    // Each byte is scaled by 2880. For example, a byte of 3 gives 8640, and the largest byte, 255,
    // gives 734400.
    fadeIn = static_cast<wxUint32>(fadeInByte) * 2880;
    fadeOut = static_cast<wxUint32>(fadeOutByte) * 2880;
    return true;
}

// --- merging --------------------------------------------------------------------------------

bool PowerTabDocument::CanMerge(const PowerTabDocument& other) const {
    if (tablatureStaffLineSpacing != other.tablatureStaffLineSpacing)
        return false;
    for (size_t i = 0; i < NUM_DOCUMENT_FONT_SETTINGS; ++i)
        if (fontSettings[i] != other.fontSettings[i])
            return false;
    // The same check serves both merges: this document's guitar score plus the other's bass score.
    // For example, 4 and 3 guitars make 7 and pass, while 4 and 4 make 8 and fail.
    const Score* mine = GetGuitar2Score();
    const Score* theirs = other.GetBassScore();
    if (mine == nullptr || theirs == nullptr)
        return false;
    return mine->GetGuitar2Count() + theirs->GetGuitar2Count() <= MAX_GUITARS;
}

bool PowerTabDocument::MergeScore(const PowerTabDocument& other, size_t index) {
    if (!CanMerge(other) || ScoreAt(index) == nullptr || other.ScoreAt(index) == nullptr)
        return false;
    // The copy is made before the old score is deleted, and then the array slot owns it.
    Score* copy = static_cast<Score*>(other.ScoreAt(index)->CloneObject());
    delete scoreArray[index];
    scoreArray.Replace(index, copy);
    return true;
}

// --- error boxes ----------------------------------------------------------------------------

void PowerTabDocument::DisplaySerializationError(const wxString& fileName, wxFileOffset offset,
                                                 const wxString& message) const {
    showArchiveError(wxT("saving"), wxT("Serialize Error"), fileName, offset, message);
}

void PowerTabDocument::DisplayDeserializationError(const wxString& fileName, wxFileOffset offset,
                                                   const wxString& message) const {
    showArchiveError(wxT("loading"), wxT("Deserialize Error"), fileName, offset, message);
}
