/*
 * Declares the Score container and the statistics record it fills. Score holds eight owning
 * arrays. It offers index-checked getters that return null past the end, appenders that store
 * copies, and raw array accessors for bulk readers. ScoreArray is a thin vector of score pointers
 * that stores them as given and never frees them.
 */
#pragma once
#include <unordered_map>

#include <wx/defs.h>
#include <wx/string.h>

#include "powertab/AlternateEnding.h"
#include "powertab/ChordDiagram.h"
#include "powertab/Dynamic.h"
#include "powertab/FloatingText.h"
#include "powertab/Guitar2.h"
#include "powertab/Guitar2In.h"
#include "powertab/PowerTabObject.h"
#include "powertab/System.h"
#include "powertab/TempoMarker.h"

// Text to count, for the score statistics.
using ScoreStatisticsTally = std::unordered_map<wxString, wxUint32>;

// What GetStatistics adds up over one or more scores. The caller starts from a cleared
// record; GetStatistics only adds.
struct SCORE_STATISTICS {
    wxUint32 guitars = 0;
    wxUint32 chordDiagrams = 0;
    wxUint32 guitarIns = 0;
    wxUint32 chordTexts = 0;
    wxUint32 rehearsalSigns = 0;
    wxUint32 tempoMarkers = 0;
    // Tempo markers that are alterations of pace are counted here instead of in tempoMarkers.
    wxUint32 alterationsOfPace = 0;
    wxUint32 keySignatures = 0;
    wxUint32 timeSignatures = 0;
    wxUint32 directionSymbols = 0;
    wxUint32 alternateEndings = 0;
    wxUint32 barlines = 0;
    wxUint32 dynamics = 0;
    wxUint32 volumeSwells = 0;
    wxUint32 hammerOns = 0;
    wxUint32 pullOffs = 0;
    wxUint32 bends = 0;
    // Adds one for each rhythm slash with any slide flag and one for each note with a slide.
    wxUint32 slides = 0;
    wxUint32 vibratos = 0;
    wxUint32 palmMutes = 0;
    wxUint32 tremoloPicks = 0;
    wxUint32 arpeggios = 0;
    wxUint32 trills = 0;
    wxUint32 tremoloBars = 0;
    wxUint32 taps = 0;
    wxUint32 naturalHarmonics = 0;
    wxUint32 artificialHarmonics = 0;
    wxUint32 tappedHarmonics = 0;
    wxUint32 pickStrokes = 0;
    wxUint32 ties = 0;
    wxUint32 staccatos = 0;
    wxUint32 marcatos = 0;
    wxUint32 sforzandos = 0;
    wxUint32 octaveSigns = 0;
    wxUint32 letRings = 0;
    wxUint32 fermatas = 0;
    wxUint32 mutes = 0;
    wxUint32 acciaccaturas = 0;
    wxUint32 ghostNotes = 0;
    // Counts rest positions that have a multibar rest; these are not also counted in rests.
    wxUint32 multibarRests = 0;
    // Counts rest rhythm slashes and rest positions without a multibar rest.
    wxUint32 rests = 0;
    // Sum of the note counts of non-rest positions, taken before any note is checked for null.
    wxUint32 notes = 0;
    // Counts only rhythm slashes that are not rests.
    wxUint32 rhythmSlashes = 0;

    ScoreStatisticsTally tuningTexts;
    ScoreStatisticsTally chordDiagramTexts;
    ScoreStatisticsTally chordFormulas;
    ScoreStatisticsTally alternateEndingTexts;
    ScoreStatisticsTally directionTexts;
    // Keyed by barline type name; barlines whose type fails IsValidType do not appear here.
    ScoreStatisticsTally barlineTypes;
    ScoreStatisticsTally keySignatureTexts;
    // Holds Cut, Common or the full signature text for each shown time signature.
    ScoreStatisticsTally timeSignatureTexts;
};

// The music of one instrument part: guitars, chord diagrams, floating texts, guitar-ins,
// tempo markers, dynamics, alternate endings and the systems. Written in place by the
// document (it has no class record of its own).
class Score : public PowerTabObject {
public:
    Score();
    Score(const Score& score);
    ~Score() override;

    const Score& operator=(const Score& score);
    bool operator==(const Score& score) const;
    bool operator!=(const Score& score) const;

    PowerTabObject* CloneObject() const override { return new Score(*this); }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version) override;

    void SetGuitar2(Guitar2& guitar);
    void SetGuitar2In(Guitar2In& guitarIn);
    void AddTempoMarker(TempoMarker& tempoMarker);
    void AddSystem(System& system);

    // An index is valid only below the array's current count, so an empty array accepts no index
    // at all.
    bool IsValidGuitar2Index(wxUint32 index) const { return index < GetGuitar2Count(); }
    bool IsValidChordDiagramIndex(wxUint32 index) const { return index < GetChordDiagramCount(); }
    bool IsValidTempoMarkerIndex(wxUint32 index) const { return index < GetTempoMarkerCount(); }
    bool IsValidAlternateEndingIndex(wxUint32 index) const { return index < GetAlternateEndingCount(); }
    bool IsValidSystemIndex(wxUint32 index) const { return index < GetSystemCount(); }

    size_t GetGuitar2Count() const { return guitarArray.GetCount(); }
    size_t GetChordDiagramCount() const { return chordDiagramArray.GetCount(); }
    size_t GetFloatingTextCount() const { return floatingTextArray.GetCount(); }
    size_t GetGuitar2InCount() const { return guitarInArray.GetCount(); }
    size_t GetTempoMarkerCount() const { return tempoMarkerArray.GetCount(); }
    size_t GetDynamicCount() const { return dynamicArray.GetCount(); }
    size_t GetAlternateEndingCount() const { return alternateEndingArray.GetCount(); }
    size_t GetSystemCount() const { return systemArray.GetCount(); }

    // Returns null for an index at or past the count instead of touching the array; a non-null
    // result stays owned by the score.
    Guitar2* GetGuitar2(wxUint32 index) const { return IsValidGuitar2Index(index) ? guitarArray[index] : nullptr; }
    ChordDiagram* GetChordDiagram(wxUint32 index) const {
        return IsValidChordDiagramIndex(index) ? chordDiagramArray[index] : nullptr;
    }
    // Checks the index inline and gives the same null result past the end.
    Guitar2In* GetGuitar2In(wxUint32 index) const { return index < GetGuitar2InCount() ? guitarInArray[index] : nullptr; }
    TempoMarker* GetTempoMarker(wxUint32 index) const {
        return IsValidTempoMarkerIndex(index) ? tempoMarkerArray[index] : nullptr;
    }
    AlternateEnding* GetAlternateEnding(wxUint32 index) const {
        return IsValidAlternateEndingIndex(index) ? alternateEndingArray[index] : nullptr;
    }
    System* GetSystem(wxUint32 index) const { return IsValidSystemIndex(index) ? systemArray[index] : nullptr; }

    void GetStatistics(SCORE_STATISTICS& statistics) const;

    // The arrays, for the readers of formats 1.0 and 1.5, which fill them one by one.
    Guitar2Array& GetGuitar2Array() { return guitarArray; }
    ChordDiagramArray& GetChordDiagramArray() { return chordDiagramArray; }
    FloatingTextArray& GetFloatingTextArray() { return floatingTextArray; }
    Guitar2InArray& GetGuitar2InArray() { return guitarInArray; }
    TempoMarkerArray& GetTempoMarkerArray() { return tempoMarkerArray; }
    DynamicArray& GetDynamicArray() { return dynamicArray; }
    AlternateEndingArray& GetAlternateEndingArray() { return alternateEndingArray; }
    SystemArray& GetSystemArray() { return systemArray; }

private:
    Guitar2Array guitarArray;
    ChordDiagramArray chordDiagramArray;
    FloatingTextArray floatingTextArray;
    Guitar2InArray guitarInArray;
    TempoMarkerArray tempoMarkerArray;
    DynamicArray dynamicArray;
    AlternateEndingArray alternateEndingArray;
    SystemArray systemArray;
};

// The document's scores; it does not own them (the document deletes them).
class ScoreArray {
public:
    // Stores the pointer as given. Clear, RemoveAt and Replace drop pointers without freeing them.
    void Add(Score* score) { scores_.push_back(score); }
    // The index must be below GetCount, because std::vector's operator[] does not check it.
    Score* operator[](size_t index) const { return scores_[index]; }
    size_t GetCount() const { return scores_.size(); }
    void Clear() { scores_.clear(); }
    // Erasing shifts every later score down by one index; for example, removing index 1 of four
    // moves the old index 3 to 2.
    void RemoveAt(size_t index) { scores_.erase(scores_.begin() + static_cast<std::ptrdiff_t>(index)); }
    void Replace(size_t index, Score* score) { scores_[index] = score; }

private:
    std::vector<Score*> scores_;
};
