/*
 * Describes one note as three pieces of state: a byte packing string and fret, a 16-bit word of
 * simple on/off marks, and fixed slots for at most three complex symbols. The inline getters
 * decode the bit fields directly. Every per-symbol Has and Clear helper is a thin wrapper over
 * FindComplexSymbol and RemoveComplexSymbol, keyed by a ComplexSymbolType value, so symbols are
 * found by kind rather than by slot. Cloning and stream serialization come from the PowerTabObject
 * overrides.
 */
#pragma once
#include <wx/defs.h>

#include "powertab/ComplexSymbolSlots.h"
#include "powertab/PowerTabObject.h"

// One fretted note of a rhythmic position: string, fret, simple on/off marks and up to
// three complex symbols (slide, bend, tapped harmonic, trill, artificial harmonic).
class Note : public PowerTabObject {
public:
    static const wxUint8 DEFAULT_STRING_DATA;
    static const wxUint16 DEFAULT_SIMPLE_DATA;
    static const wxUint32 MIN_STRING;
    static const wxUint32 MAX_STRING;
    static const wxUint8 MIN_FRET_NUMBER;
    static const wxUint8 MAX_FRET_NUMBER;
    static const wxUint8 MAX_BEND_PITCH;
    static const wxUint8 MAX_BEND_DURATION;
    enum { MAX_NOTE_COMPLEX_SYMBOLS = 3 };

    // Bits of simpleData. hammerPullMask is 0x0038, the union of hammerOn, pullOff and
    // hammerPullFromToNowhere, and octaveMask is 0x0F00, the four octave flags. simpleFlagsMask
    // covers the low twelve bits, so bits 12 to 15 never form a valid flag.
    enum SimpleFlag : wxUint16 {
        tied = 0x0001,
        muted = 0x0002,
        tieWrap = 0x0004,
        hammerOn = 0x0008,
        pullOff = 0x0010,
        hammerPullFromToNowhere = 0x0020,
        hammerPullMask = 0x0038,
        naturalHarmonic = 0x0040,
        ghostNote = 0x0080,
        octave8va = 0x0100,
        octave15ma = 0x0200,
        octave8vb = 0x0400,
        octave15mb = 0x0800,
        octaveMask = 0x0F00,
        simpleFlagsMask = 0x0FFF
    };
    // Kind identifiers for the note's complex symbols. The five real kinds run contiguously from
    // 100 to 104, which is the range IsValidComplexSymbolType accepts, and notUsed (0) falls
    // outside it.
    enum ComplexSymbolType : wxUint8 {
        slide = 100,
        bend = 101,
        tappedHarmonic = 102,
        trill = 103,
        artificialHarmonic = 104,
        notUsed = 0
    };

    Note();
    Note(wxUint32 string, wxUint8 fretNumber);
    Note(const Note& note);
    ~Note() override;

    const Note& operator=(const Note& note);
    bool operator==(const Note& note) const;
    bool operator!=(const Note& note) const;

    // Returns a new heap object built by the copy constructor, and the caller takes ownership of
    // it.
    PowerTabObject* CloneObject() const override { return new Note(*this); }
    wxString GetMFCClassName() const override { return wxT("CLineData"); }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version) override;

    // Only the upper bound is tested and MIN_STRING is not consulted here; since the argument is
    // unsigned, nothing lies below zero.
    static bool IsValidString(wxUint32 string) { return string <= MAX_STRING; }
    bool SetString(wxUint32 string);
    // The string sits in bits 5 to 7 of stringData, so it reads back as 0 to 7; for stringData
    // 0x65 this gives (0x65 & 0xE0) >> 5 = 3.
    wxUint32 GetString() const { return (stringData & 0xE0) >> 5; }

    static bool IsValidFretNumber(wxUint8 fretNumber) { return fretNumber <= MAX_FRET_NUMBER; }
    bool SetFretNumber(wxUint8 fretNumber);
    // The fret sits in the low five bits, giving 0 to 31; the same stringData 0x65 yields fret 5.
    wxUint8 GetFretNumber() const { return static_cast<wxUint8>(stringData & 0x1F); }

    // Accepts any value with at least one bit inside simpleFlagsMask and none outside it, so
    // combined masks such as octaveMask also pass; 0 and 0x1000 both fail.
    static bool IsValidSimpleFlag(wxUint16 flag) { return (flag & simpleFlagsMask) != 0 && (flag & ~simpleFlagsMask) == 0; }
    bool SetSimpleFlag(wxUint16 flag);
    bool ClearSimpleFlag(wxUint16 flag);
    bool IsSimpleFlagSet(wxUint16 flag) const;
    wxUint16 GetSimpleData() const { return simpleData; }

    bool SetTied(bool set = true) { return set ? SetSimpleFlag(tied) : ClearSimpleFlag(tied); }
    bool IsTied() const { return IsSimpleFlagSet(tied); }
    bool SetMuted(bool set = true) { return set ? SetSimpleFlag(muted) : ClearSimpleFlag(muted); }
    bool IsMuted() const { return IsSimpleFlagSet(muted); }
    // These two queries do not report a hammerOn or pullOff bit that is set together with
    // hammerPullFromToNowhere.
    bool HasHammerOn() const { return IsSimpleFlagSet(hammerOn) && !IsSimpleFlagSet(hammerPullFromToNowhere); }
    bool HasPullOff() const { return IsSimpleFlagSet(pullOff) && !IsSimpleFlagSet(hammerPullFromToNowhere); }
    bool IsNaturalHarmonic() const { return IsSimpleFlagSet(naturalHarmonic); }
    bool IsGhostNote() const { return IsSimpleFlagSet(ghostNote); }
    bool IsOctave8va() const { return IsSimpleFlagSet(octave8va); }
    bool IsOctave15ma() const { return IsSimpleFlagSet(octave15ma); }
    bool IsOctave8vb() const { return IsSimpleFlagSet(octave8vb); }
    bool IsOctave15mb() const { return IsSimpleFlagSet(octave15mb); }

    // Slides
    static bool IsValidSlideInto(wxUint8 type) { return type <= 6; }
    // IsValidSlideInto and IsValidSlideIntoType apply the same 0 to 6 test, and both slide-out
    // checks below accept 0 to 4.
    static bool IsValidSlideIntoType(wxUint8 type) { return type <= 6; }
    static bool IsValidSlideOutOf(wxUint8 type) { return type <= 4; }
    static bool IsValidSlideOutOfType(wxUint8 type) { return type <= 4; }
    bool SetSlideInto(wxUint8 type);
    bool GetSlideInto(wxUint8& type) const;
    bool HasSlideInto() const;
    bool ClearSlideInto();
    // Unlike a slide into the note, a slide out of it carries a signed step count alongside its
    // type.
    bool SetSlideOutOf(wxUint8 type, wxInt8 steps);
    bool GetSlideOutOf(wxUint8& type, wxInt8& steps) const;
    bool HasSlideOutOf() const;
    bool ClearSlideOutOf();
    bool HasSlide() const { return HasSlideInto() || HasSlideOutOf(); }

    // Bend
    static bool IsValidBendType(wxUint8 v) { return v <= 7; }
    // Bent pitch and release pitch share the single upper bound MAX_BEND_PITCH.
    static bool IsValidBentPitch(wxUint8 v) { return v <= MAX_BEND_PITCH; }
    static bool IsValidReleasePitch(wxUint8 v) { return v <= MAX_BEND_PITCH; }
    static bool IsValidBendDuration(wxUint8 v) { return v <= MAX_BEND_DURATION; }
    // Both draw points accept only 0, 1 or 2.
    static bool IsValidDrawStartPoint(wxUint8 v) { return v <= 2; }
    static bool IsValidDrawEndPoint(wxUint8 v) { return v <= 2; }
    static bool IsValidBend(wxUint8 type, wxUint8 bentPitch, wxUint8 releasePitch, wxUint8 duration,
                            wxUint8 drawStartPoint, wxUint8 drawEndPoint);
    bool SetBend(wxUint8 type, wxUint8 bentPitch, wxUint8 releasePitch, wxUint8 duration, wxUint8 drawStartPoint,
                 wxUint8 drawEndPoint);
    bool GetBend(wxUint8& type, wxUint8& bentPitch, wxUint8& releasePitch, wxUint8& duration,
                 wxUint8& drawStartPoint, wxUint8& drawEndPoint) const;
    // FindComplexSymbol yields -1 when no symbol of that kind is present, and the Clear helpers
    // pass through whatever RemoveComplexSymbol reports.
    bool HasBend() const { return FindComplexSymbol(bend) != -1; }
    bool ClearBend() { return RemoveComplexSymbol(bend); }

    // Tapped harmonic
    static bool IsValidTappedFretNumber(wxUint8 v) { return v <= MAX_FRET_NUMBER; }
    // A tapped harmonic is valid exactly when its tapped fret is within the ordinary fret range,
    // and trills below follow the same rule.
    static bool IsValidTappedHarmonic(wxUint8 v) { return IsValidTappedFretNumber(v); }
    bool SetTappedHarmonic(wxUint8 tappedFretNumber);
    bool GetTappedHarmonic(wxUint8& tappedFretNumber) const;
    bool HasTappedHarmonic() const { return FindComplexSymbol(tappedHarmonic) != -1; }
    bool ClearTappedHarmonic() { return RemoveComplexSymbol(tappedHarmonic); }

    // Trill
    static bool IsValidTrilledFretNumber(wxUint8 v) { return v <= MAX_FRET_NUMBER; }
    static bool IsValidTrill(wxUint8 v) { return IsValidTrilledFretNumber(v); }
    bool SetTrill(wxUint8 trilledFretNumber);
    bool GetTrill(wxUint8& trilledFretNumber) const;
    bool HasTrill() const { return FindComplexSymbol(trill) != -1; }
    bool ClearTrill() { return RemoveComplexSymbol(trill); }

    // Artificial harmonic
    static bool IsValidArtificialHarmonicOctave(wxUint8 v) { return v <= 2; }
    static bool IsValidArtificialHarmonic(wxUint8 key, wxUint8 keyVariation, wxUint8 octave);
    bool SetArtificialHarmonic(wxUint8 key, wxUint8 keyVariation, wxUint8 octave);
    bool GetArtificialHarmonic(wxUint8& key, wxUint8& keyVariation, wxUint8& octave) const;
    bool HasArtificialHarmonic() const { return FindComplexSymbol(artificialHarmonic) != -1; }
    bool ClearArtificialHarmonic() { return RemoveComplexSymbol(artificialHarmonic); }

    // Complex symbols, general
    static bool IsValidComplexSymbolType(wxUint8 type) { return type >= slide && type <= artificialHarmonic; }
    bool AddComplexSymbol(wxUint32 symbolData);
    size_t GetComplexSymbolCount() const;
    int FindComplexSymbol(wxUint8 type) const;
    bool RemoveComplexSymbol(wxUint8 type);
    void ClearComplexSymbolArrayContents();

private:
    // Holds the string in bits 5 to 7 and the fret in bits 0 to 4.
    wxUint8 stringData;
    // SimpleFlag bits, returned unchanged by GetSimpleData.
    wxUint16 simpleData;
    // Fixed capacity of MAX_NOTE_COMPLEX_SYMBOLS (three) symbol words.
    ComplexSymbolSlots<MAX_NOTE_COMPLEX_SYMBOLS> complexSymbols;
};

// The owning array of the notes of a position.
class NoteArray : public PowerTabObjectArray<Note> {};
