#pragma once
#include <wx/string.h>

#include "music/Instrument.h"
#include "music/ProgramState.h"

// The identity of one tab: where it came from, the instrument it is played on (its own
// copy), its transposition, time division and state.
class TablatureContext {
public:
    TablatureContext();
    TablatureContext(const TablatureContext& other);
    TablatureContext& operator=(const TablatureContext& other);
    ~TablatureContext();

    wxString getFilename() const { return filename; }
    void setFilename(wxString name) { filename = name; }
    wxString getInstrumentName() const { return instrumentName; }
    void setInstrumentName(wxString name) { instrumentName = name; }
    wxString getTuningName() const { return tuningName; }
    void setTuningName(wxString name) { tuningName = name; }
    int getTrackNum() const { return trackNum; }
    void setTrackNum(int track) { trackNum = track; }
    // The context's own instrument: never delete it or keep it across setInstrument().
    Instrument* getInstrument() const { return instrument; }
    // Makes the context's instrument a copy of source (source stays the caller's; it may
    // be the context's own instrument). The names are not touched. nullptr: nothing.
    void setInstrument(const Instrument* source);
    // The widest transposition a tab can have: one step more moves every MIDI note
    // (0..127) past the end of the range. Transpositions add up to at most this much
    // either way, and a tablature file with a wider one is refused.
    static constexpr int kMaxTransposition = 127;
    static bool isTranspositionInRange(long long semitones) {
        return semitones >= -kMaxTransposition && semitones <= kMaxTransposition;
    }
    int getTranspositionValue() const { return transpositionValue; }
    void setTranspositionValue(int semitones) { transpositionValue = semitones; }
    // Adds semitones to the transposition value, stopping at +-kMaxTransposition and at
    // kMaxTransposition either way from the contained transposition.
    void addTransposition(int semitones);
    // The transposition the tab's columns already sound at: the transposition value of the
    // conversion that placed them (for a loaded tablature, what its file says they hold).
    // Converting the columns again starts from column pitch minus this; the transposition
    // value may have moved on since (the Deep Search panel changes it at once).
    int getContainedTransposition() const { return containedTransposition; }
    void setContainedTransposition(int semitones) { containedTransposition = semitones; }
    int getTimeDivision() const { return timeDivision; }
    void setTimeDivision(int ticksPerQuarter) { timeDivision = ticksPerQuarter; }
    ProgramState getState() const { return state; }
    void setState(ProgramState newState) { state = newState; }

private:
    wxString filename;
    wxString instrumentName;
    wxString tuningName;
    int trackNum = 0;
    Instrument* instrument = nullptr;
    int transpositionValue = 0;
    int containedTransposition = 0;
    int timeDivision;
    ProgramState state = STATE_EMPTY;
};
