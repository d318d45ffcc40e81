/*
 * Implements the Score container: lifetime, copying, comparison and stream input and output of its
 * eight owned arrays, plus a statistics walk over them. Copying, comparing, writing and reading
 * all visit the arrays in one fixed order, from guitars through to systems. The read order must
 * stay identical to the write order for files to round-trip. GetStatistics descends from the score
 * into each system's directions, barlines, chord texts, rhythm slashes and staves, then into each
 * staff's positions and notes, adding counts and text tallies into the record the caller passes
 * in.
 */
#include "powertab/Score.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

namespace {
// unordered_map::operator[] inserts a zero count for a text not seen before, so the first
// occurrence yields 1 and each repeat adds one.
void tally(ScoreStatisticsTally& map, const wxString& text) { ++map[text]; }

// Display names indexed by barline type number; GetStatistics indexes this only after
// Barline::IsValidType accepts the type.
const wxChar* const barlineTypeNames[] = {wxT("Single"), wxT("Double"), wxT("Dashed"),
                                          wxT("Repeat Start"), wxT("Repeat End"), wxT("Double Fine")};
} // namespace

Score::Score() = default;

// Delegates to the default constructor first, so the arrays exist empty before the assignment
// copies into them.
Score::Score(const Score& other) : Score() { *this = other; }

// Each array owns its elements, so deleting their contents here frees every guitar, marker, system
// and other item the score holds.
Score::~Score() {
    guitarArray.DeleteContents();
    chordDiagramArray.DeleteContents();
    floatingTextArray.DeleteContents();
    guitarInArray.DeleteContents();
    tempoMarkerArray.DeleteContents();
    dynamicArray.DeleteContents();
    alternateEndingArray.DeleteContents();
    systemArray.DeleteContents();
}

const Score& Score::operator=(const Score& other) {
    // The self check keeps Copy from being handed the very array it is copying into.
    if (this != &other) {
        guitarArray.Copy(other.guitarArray);
        chordDiagramArray.Copy(other.chordDiagramArray);
        floatingTextArray.Copy(other.floatingTextArray);
        guitarInArray.Copy(other.guitarInArray);
        tempoMarkerArray.Copy(other.tempoMarkerArray);
        dynamicArray.Copy(other.dynamicArray);
        alternateEndingArray.Copy(other.alternateEndingArray);
        systemArray.Copy(other.systemArray);
    }
    return *this;
}

// Compares the arrays in storage order and stops at the first that differs.
bool Score::operator==(const Score& other) const {
    return guitarArray.Equals(other.guitarArray) && chordDiagramArray.Equals(other.chordDiagramArray) &&
           floatingTextArray.Equals(other.floatingTextArray) && guitarInArray.Equals(other.guitarInArray) &&
           tempoMarkerArray.Equals(other.tempoMarkerArray) && dynamicArray.Equals(other.dynamicArray) &&
           alternateEndingArray.Equals(other.alternateEndingArray) && systemArray.Equals(other.systemArray);
}

bool Score::operator!=(const Score& other) const { return !operator==(other); }

// Writes the eight arrays in a fixed order and returns false as soon as the stream reports a
// failure, leaving the later arrays unwritten. DoDeserialize reads in exactly this order, so
// reordering either method alone breaks reading saved files.
bool Score::DoSerialize(PowerTabOutputStream& stream) {
    guitarArray.Serialize(stream);
    if (!stream.CheckState())
        return false;
    chordDiagramArray.Serialize(stream);
    if (!stream.CheckState())
        return false;
    floatingTextArray.Serialize(stream);
    if (!stream.CheckState())
        return false;
    guitarInArray.Serialize(stream);
    if (!stream.CheckState())
        return false;
    tempoMarkerArray.Serialize(stream);
    if (!stream.CheckState())
        return false;
    dynamicArray.Serialize(stream);
    if (!stream.CheckState())
        return false;
    alternateEndingArray.Serialize(stream);
    if (!stream.CheckState())
        return false;
    systemArray.Serialize(stream);
    return stream.CheckState();
}

// Each array receives the file version so its elements can read older layouts. A failed stream
// after any array stops the read with false and leaves the remaining arrays untouched.
bool Score::DoDeserialize(PowerTabInputStream& stream, wxUint16 version) {
    guitarArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;
    chordDiagramArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;
    floatingTextArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;
    guitarInArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;
    tempoMarkerArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;
    dynamicArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;
    alternateEndingArray.Deserialize(stream, version);
    if (!stream.CheckState())
        return false;
    systemArray.Deserialize(stream, version);
    return stream.CheckState();
}

// Each of these four appends a heap copy of the argument; the caller keeps its own object, and the
// array owns the copy until the destructor frees it. SetGuitar2 and SetGuitar2In append rather
// than replace.
void Score::SetGuitar2(Guitar2& guitar) { guitarArray.Add(new Guitar2(guitar)); }
void Score::SetGuitar2In(Guitar2In& guitarIn) { guitarInArray.Add(new Guitar2In(guitarIn)); }
void Score::AddTempoMarker(TempoMarker& tempoMarker) { tempoMarkerArray.Add(new TempoMarker(tempoMarker)); }
void Score::AddSystem(System& system) { systemArray.Add(new System(system)); }

// Adds to the counters with +=. Every pointer it fetches is checked for null and skipped, so an
// empty slot in any array contributes nothing.
void Score::GetStatistics(SCORE_STATISTICS& s) const {
    s.guitars += static_cast<wxUint32>(guitarArray.GetCount());
    s.chordDiagrams += static_cast<wxUint32>(chordDiagramArray.GetCount());
    s.guitarIns += static_cast<wxUint32>(guitarInArray.GetCount());

    for (size_t i = 0; i < tempoMarkerArray.GetCount(); ++i) {
        const TempoMarker* marker = tempoMarkerArray[i];
        if (marker == nullptr)
            continue;
        // A tempo marker counts either as an alteration of pace or as a tempo marker, never as
        // both.
        if (marker->IsAlterationOfPace())
            ++s.alterationsOfPace;
        else
            ++s.tempoMarkers;
    }

    s.dynamics += static_cast<wxUint32>(dynamicArray.GetCount());
    s.alternateEndings += static_cast<wxUint32>(alternateEndingArray.GetCount());

    for (size_t si = 0; si < systemArray.GetCount(); ++si) {
        System* system = systemArray[si];
        if (system == nullptr)
            continue;

        // Each direction adds its symbol count and one tally increment per symbol text. For
        // example, a direction with two symbols adds 2 to directionSymbols and two increments to
        // directionTexts.
        for (size_t d = 0; d < system->GetDirectionCount(); ++d) {
            const Direction* direction = system->GetDirection(static_cast<wxUint32>(d));
            if (direction == nullptr)
                continue;
            const size_t symbols = direction->GetSymbolCount();
            s.directionSymbols += static_cast<wxUint32>(symbols);
            for (size_t k = 0; k < symbols; ++k)
                tally(s.directionTexts, direction->GetText(static_cast<wxUint32>(k)));
        }

        s.chordTexts += static_cast<wxUint32>(system->GetChordTextCount());

        // GetBarlines fills a local vector, which is walked once to count barlines, rehearsal
        // signs and key and time signatures, and to tally their texts.
        std::vector<Barline*> barlines;
        system->GetBarlines(barlines);
        for (const Barline* barline : barlines) {
            if (barline == nullptr)
                continue;
            ++s.barlines;
            // A barline with an invalid type still counts in barlines but adds no type tally.
            if (Barline::IsValidType(barline->GetType()))
                tally(s.barlineTypes, barlineTypeNames[barline->GetType()]);
            if (barline->GetRehearsalSignConstRef().IsSet())
                ++s.rehearsalSigns;
            const KeySignature& key = barline->GetKeySignatureConstRef();
            if (key.IsShown()) {
                ++s.keySignatures;
                tally(s.keySignatureTexts, key.GetText());
            }
            const TimeSignature2& time = barline->GetTimeSignature2ConstRef();
            // Cut time is checked before common time. Only when neither applies does the tally
            // fall back to the signature's full text.
            if (time.IsShown()) {
                ++s.timeSignatures;
                if (time.IsCutTime())
                    tally(s.timeSignatureTexts, wxT("Cut"));
                else if (time.IsCommonTime())
                    tally(s.timeSignatureTexts, wxT("Common"));
                else
                    tally(s.timeSignatureTexts, time.GetText(TimeSignature2::textFull));
            }
        }

        for (size_t c = 0; c < system->GetChordTextCount(); ++c) {
            const ChordText* chordText = system->GetChordText(static_cast<wxUint32>(c));
            if (chordText != nullptr)
                tally(s.chordFormulas, chordText->GetChordNameConstRef().GetFormulaText());
        }

        // A rest slash adds only to rests and skips the flag checks, so a tied rest slash adds no
        // tie. The counters for rests, ties, staccatos, marcatos, sforzandos, mutes, slides,
        // arpeggios and pick strokes are shared with the staff positions and notes below.
        for (size_t r = 0; r < system->GetRhythmSlashCount(); ++r) {
            const RhythmSlash* slash = system->GetRhythmSlash(static_cast<wxUint32>(r));
            if (slash == nullptr)
                continue;
            if (slash->IsRest()) {
                ++s.rests;
                continue;
            }
            ++s.rhythmSlashes;
            if (slash->IsTied()) ++s.ties;
            if (slash->IsStaccato()) ++s.staccatos;
            if (slash->HasMarcato()) ++s.marcatos;
            if (slash->HasSforzando()) ++s.sforzandos;
            if (slash->IsMuted()) ++s.mutes;
            // Any of the four slide flags adds one slide for the slash, not one per flag.
            if (slash->HasSlideIntoFromAbove() || slash->HasSlideIntoFromBelow() || slash->HasSlideOutOfDownwards() ||
                slash->HasSlideOutOfUpwards())
                ++s.slides;
            if (slash->HasArpeggioUp() || slash->HasArpeggioDown()) ++s.arpeggios;
            if (slash->HasPickStrokeUp() || slash->HasPickStrokeDown()) ++s.pickStrokes;
        }

        for (size_t st = 0; st < system->GetStaffCount(); ++st) {
            const Staff* staff = system->GetStaff(static_cast<wxUint32>(st));
            if (staff == nullptr)
                continue;
            // Walks both voices of each staff. GetPositionCount returns zero for a voice outside
            // the range, so such a voice is never indexed.
            for (wxUint32 voice = 0; voice < Staff::NUM_STAFF_VOICES; ++voice) {
                for (size_t p = 0; p < staff->GetPositionCount(voice); ++p) {
                    const Position* position = staff->GetPosition(voice, static_cast<wxUint32>(p));
                    if (position == nullptr)
                        continue;
                    // A rest position counts once: as a multibar rest when it has one, otherwise
                    // as a plain rest. None of its other marks are counted.
                    if (position->IsRest()) {
                        if (position->HasMultibarRest())
                            ++s.multibarRests;
                        else
                            ++s.rests;
                        continue;
                    }
                    // Takes the full note count before the per-note loop, so a null note still
                    // counts here while adding no per-note marks.
                    s.notes += static_cast<wxUint32>(position->GetNoteCount());
                    if (position->IsStaccato()) ++s.staccatos;
                    if (position->HasMarcato()) ++s.marcatos;
                    if (position->HasSforzando()) ++s.sforzandos;
                    if (position->HasVibrato() || position->HasWideVibrato()) ++s.vibratos;
                    if (position->HasArpeggioUp() || position->HasArpeggioDown()) ++s.arpeggios;
                    if (position->HasPickStrokeUp() || position->HasPickStrokeDown()) ++s.pickStrokes;
                    if (position->HasTremoloPicking()) ++s.tremoloPicks;
                    if (position->HasPalmMuting()) ++s.palmMutes;
                    if (position->IsAcciaccatura()) ++s.acciaccaturas;
                    if (position->HasLetRing()) ++s.letRings;
                    if (position->HasFermata()) ++s.fermatas;
                    if (position->HasVolumeSwell()) ++s.volumeSwells;
                    if (position->HasTremoloBar()) ++s.tremoloBars;
                    if (position->HasTap()) ++s.taps;
                    for (size_t n = 0; n < position->GetNoteCount(); ++n) {
                        const Note* note = position->GetNote(static_cast<wxUint32>(n));
                        if (note == nullptr)
                            continue;
                        if (note->IsTied()) ++s.ties;
                        if (note->IsMuted()) ++s.mutes;
                        if (note->HasHammerOn()) ++s.hammerOns;
                        if (note->HasPullOff()) ++s.pullOffs;
                        if (note->IsNaturalHarmonic()) ++s.naturalHarmonics;
                        if (note->IsGhostNote()) ++s.ghostNotes;
                        // Any of the four octave signs adds a single count to octaveSigns.
                        if (note->IsOctave8va() || note->IsOctave15ma() || note->IsOctave8vb() || note->IsOctave15mb())
                            ++s.octaveSigns;
                        if (note->HasSlide()) ++s.slides;
                        if (note->HasBend()) ++s.bends;
                        if (note->HasTappedHarmonic()) ++s.tappedHarmonics;
                        if (note->HasTrill()) ++s.trills;
                        if (note->HasArtificialHarmonic()) ++s.artificialHarmonics;
                    }
                }
            }
        }
    }

    // The text tallies for guitar tunings, chord diagram spellings and alternate endings are added
    // last, after the system walk.
    for (size_t i = 0; i < guitarArray.GetCount(); ++i)
        if (guitarArray[i] != nullptr)
            tally(s.tuningTexts, guitarArray[i]->GetTuningSpelling());
    for (size_t i = 0; i < chordDiagramArray.GetCount(); ++i)
        if (chordDiagramArray[i] != nullptr)
            tally(s.chordDiagramTexts, chordDiagramArray[i]->GetSpelling());
    for (size_t i = 0; i < alternateEndingArray.GetCount(); ++i)
        if (alternateEndingArray[i] != nullptr)
            tally(s.alternateEndingTexts, alternateEndingArray[i]->GetText());
}
