#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <wx/string.h>

#include "music/MidiMaps.h"
#include "music/TabEntity.h"
#include "music/TablatureContext.h"
#include "tabview/NoteValues.h"

// Everything a tab page holds, without its drawing: the columns of placed notes, the
// tempo and time-signature maps, the texts, the Deep Search scores, the saved flag and
// the tab's identity (TablatureContext). TablatureControl owns one and forwards to it;
// the conversion, the main window's commands and the Power Tab export work on it.
//
// Capacities are fixed and never written past: 8192 columns, 10 notes per column,
// 128 entries per map.
namespace quarvel {
class PageRhythm;
class QvlFile;
}

class TablatureDocument {
public:
    static constexpr int kMaxColumns = 8192;
    static constexpr int kMaxNotesPerColumn = 10;
    static constexpr int kMaxMapEntries = 128;

    TablatureDocument();
    ~TablatureDocument();
    TablatureDocument(const TablatureDocument&) = delete;
    TablatureDocument& operator=(const TablatureDocument&) = delete;

    // --- Building, column by column. A single note is one addNote outside a chord; a
    // chord is beginChord, one addNote per note, endChord.
    void beginChord();
    // Returns false when the note was dropped because the tab is full (8192 columns).
    // An eleventh note of a chord starts a new column at the same tick.
    bool addNote(int string, int fret, float duration, bool converted, unsigned velocity,
                 long startTick, long endTick, bool impossible);
    void endChord();
    bool isInChord() const { return inChord_; }
    // Drops the last closed column.
    void removeLastNote();
    // Empties the columns. Title, names, maps, lyrics, scores, saved flag and context
    // stay. (TablatureControl also resets its scroll offset and content height.)
    void clearCanvas();

    // --- Maps. A count of 0 installs the default entry (120 BPM, 4/4) while the count
    // stays 0; counts are limited to 0..128. The entries are kept in tick order, of several
    // at one tick the last given (a map of any source, a .qvl file saved in another order
    // included, is walked from tick 0). A time signature with a zero numerator or
    // denominator is stored as 4/4 at its own tick.
    void setTempoMap(int count, const Tempo* entries);
    void setTimeSigMap(int count, const TimeSignature* entries);
    Tempo* getTempoMap();  // null until set
    const Tempo* getTempoMap() const;
    int getNumTempoChanges() const { return numTempoChanges_; }
    // Null until set. The map changes only through setTimeSigMap, which the page's rhythm
    // is told of.
    const TimeSignature* getTimeSigMap() const;
    int getNumTimeSigChanges() const { return numTimeSigChanges_; }

    // Moves every tick back so that the first note starts at tick 0.
    void normalise();
    // Makes this tab a copy of source (columns, maps, texts, scores, context with a copy
    // of its instrument and its state). The saved flag is not copied.
    void copyFrom(const TablatureDocument& source);

    // --- Texts, scores, saved flag.
    wxString getTitle() const { return title_; }
    void setTitle(const wxString& title);  // an empty title becomes "Untitled"
    wxString getTrackName() const { return trackName_; }
    void setTrackName(const wxString& name) { trackName_ = name; }
    wxString getLyrics() const { return lyrics_; }
    void setLyrics(const wxString& lyrics) { lyrics_ = lyrics; }
    int getGlobalScore() const { return globalScore_; }
    void setGlobalScore(int score) { globalScore_ = score; }
    int getTablatureScore() const { return tablatureScore_; }
    void setTablatureScore(int score) { tablatureScore_ = score; }
    bool getSaved() const { return saved_; }
    void setSaved(bool saved) { saved_ = saved; }

    // --- Columns. getTabEntities() points at all 8192; 0 .. getNumEntities() - 1 are valid.
    int getNumEntities() const { return numEntities_; }
    const TabEntity* getTabEntities() const { return entities_.get(); }
    // Changes the stored columns in place: edit(columns, count) may change any note, and
    // the page's rhythm is made again afterwards. Besides building, normalising, copying
    // and loading a tab, this is the only way to write its notes.
    template <class Edit> void editColumns(Edit&& edit) {
        edit(entities_.get(), numEntities_);
        timingChanged();
    }
    // Notes in all closed columns.
    int getNumNotes() const;
    // Where the notes of each column stop being drawn and exported (NoteValues::cutAtTick):
    // the start of the next column with notes that starts later; -1 where none does.
    // One entry per column; the stored notes keep their ticks.
    std::vector<long> getColumnCutTicks() const;

    // --- Identity.
    TablatureContext* getContext() { return context_.get(); }
    const TablatureContext* getContext() const { return context_.get(); }
    Instrument* getInstrument() const;
    void setInstrument(const Instrument* instrument);  // the context takes a copy
    wxString getInstrumentName() const;
    void setInstrumentName(const wxString& name);
    wxString getTuningName() const;
    void setTuningName(const wxString& name);
    int getTimeDivision() const;
    void setTimeDivision(int ticksPerQuarter);
    int getNumStrings() const;

    // --- Note values (quarvel::NoteValues), here for callers that hold a tab.
    static float getBiggestFit(float x) { return quarvel::NoteValues::getBiggestFit(x); }
    static float getBiggestFitForRests(float x) { return quarvel::NoteValues::getBiggestFitForRests(x); }
    static bool isNoteTriplet(float x) { return quarvel::NoteValues::isNoteTriplet(x); }
    static bool isNoteDotted(float x) { return quarvel::NoteValues::isNoteDotted(x); }
    static float unDotNote(float x) { return quarvel::NoteValues::unDotNote(x); }
    static float unTripletNote(float x) { return quarvel::NoteValues::unTripletNote(x); }
    static int getNoteSymbol(float x) { return quarvel::NoteValues::getNoteSymbol(x); }
    static int getRestSymbol(float x) { return quarvel::NoteValues::getRestSymbol(x); }
    // These read the context's time division and instrument.
    float getRestLength(long fromTick, long toTick) const;
    int getNoteY(const TabNote& note, int baseY) const;
    bool isNoteSharp(const TabNote& note) const;

    // --- The .qvl file. Both report a failure in an error box and return false; a
    // failed load leaves the tab exactly as it was, a failed save leaves the old file.
    // Callers mark the tab saved only when saveToFile returned true. After a load or a
    // copyFrom that succeeded, TablatureControl repaints and lays itself out (finalise).
    bool saveToFile(const wxString& file) const;
    bool loadFromFile(const wxString& file);
    // The two halves of loadFromFile, for a caller that asks before the tab's content goes:
    // the file read into a document of its own (null after the error box when it does not
    // load), then taken over as loadFromFile takes it.
    static std::unique_ptr<TablatureDocument> readFile(const wxString& file);
    void takeLoaded(const TablatureDocument& loaded) { assignContent(loaded); }
    // True when second (the file's version) is above 8; otherwise shows
    // "Deprecated .qvl file version". first is not looked at.
    static bool verifyVersion(int first, int second);

private:
    friend class quarvel::QvlFile;
    friend class quarvel::PageRhythm;

    // Everything but the saved flag and the context's state, from source.
    void assignContent(const TablatureDocument& source);
    TabEntity& openColumn();
    // Called by everything that may change the columns' notes or count, or the meter map.
    void timingChanged() { ++timingChanges_; }

    wxString title_;
    wxString trackName_;
    int numEntities_ = 0;
    std::unique_ptr<TabEntity[]> entities_;
    bool inChord_ = false;
    std::vector<Tempo> tempoMap_;          // empty until set; then at least one entry
    int numTempoChanges_ = 0;
    std::vector<TimeSignature> timeSigMap_;
    int numTimeSigChanges_ = 0;
    wxString lyrics_;
    int globalScore_ = -1;
    int tablatureScore_ = -1;
    bool saved_ = true;
    std::unique_ptr<TablatureContext> context_;
    // How often what the page's rhythm reads has changed (the time division aside, which
    // the context holds and the rhythm compares itself).
    std::uint64_t timingChanges_ = 0;
    // The page's rhythm, made when timingChanges_ was rhythmChanges_ and the time division
    // rhythmDivision_; layouts on several threads share it.
    mutable std::mutex rhythmLock_;
    mutable std::shared_ptr<const quarvel::PageRhythm> rhythm_;
    mutable std::uint64_t rhythmChanges_ = 0;
    mutable int rhythmDivision_ = 0;
};
