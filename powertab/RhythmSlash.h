/*
 * Describes one rhythm slash as three packed fields: a position byte, a beaming byte and a 32-bit
 * data word. The beaming byte keeps beaming flags in its low five bits and triplet flags in its
 * high three. The data word keeps flags in bits 0 to 18, with the duration type, string number and
 * fret number packed above them. Each flag query first runs a static IsValid check, so a malformed
 * mask reports false rather than testing stray bits.
 */
#pragma once
#include <wx/defs.h>

#include "powertab/PowerTabObject.h"

// A mark of rhythm-slash notation at a position of a system.
class RhythmSlash : public PowerTabObject {
public:
    static const wxUint8 DEFAULT_POSITION;
    static const wxUint8 DEFAULT_BEAMING;
    static const wxUint32 DEFAULT_DATA;
    static const wxUint8 DEFAULT_DURATION_TYPE;
    static const wxUint32 MIN_POSITION;
    static const wxUint32 MAX_POSITION;
    static const wxUint8 MIN_SINGLE_NOTE_STRING_NUMBER;
    static const wxUint8 MAX_SINGLE_NOTE_STRING_NUMBER;
    static const wxUint8 MIN_SINGLE_NOTE_FRET_NUMBER;
    static const wxUint8 MAX_SINGLE_NOTE_FRET_NUMBER;

    // Beaming flags occupy bits 0 to 4 (beamingFlagsMask 0x1F) and triplet flags bits 5 to 7
    // (tripletFlagsMask 0xE0), so the two groups share one byte without overlapping.
    enum BeamingFlag : wxUint8 {
        previousBeamDuration8th = 0x01,
        previousBeamDuration16th = 0x02,
        beamStart = 0x04,
        beamFractional = 0x08,
        beamEnd = 0x10,
        beamingFlagsMask = 0x1F,
        tripletStart = 0x20,
        tripletMiddle = 0x40,
        tripletEnd = 0x80,
        tripletFlagsMask = 0xE0
    };
    // Flags fill bits 0 to 18 (dataFlagsMask 0x7FFFF). The duration type takes bits 21 to 23, the
    // string number bits 24 to 26 and the fret number bits 27 to 31, and bits 19 and 20 fall
    // outside every mask.
    enum DataFlag : wxUint32 {
        dotted = 0x01,
        doubleDotted = 0x02,
        rest = 0x04,
        tied = 0x08,
        muted = 0x10,
        staccato = 0x20,
        singleNote = 0x40,
        pickStrokeUp = 0x80,
        pickStrokeDown = 0x100,
        arpeggioUp = 0x200,
        arpeggioDown = 0x400,
        tripletFeel1st = 0x800,
        tripletFeel2nd = 0x1000,
        marcato = 0x2000,
        sforzando = 0x4000,
        slideIntoFromAbove = 0x8000,
        slideIntoFromBelow = 0x10000,
        slideOutOfDownwards = 0x20000,
        slideOutOfUpwards = 0x40000,
        dataFlagsMask = 0x7FFFF,
        durationTypeMask = 0xE00000,
        stringNumberMask = 0x7000000,
        fretNumberMask = 0xF8000000
    };

    RhythmSlash();
    RhythmSlash(wxUint32 position, wxUint8 durationType, wxUint8 dotCount);
    RhythmSlash(const RhythmSlash& rhythmSlash);
    ~RhythmSlash() override;

    const RhythmSlash& operator=(const RhythmSlash& rhythmSlash);
    bool operator==(const RhythmSlash& rhythmSlash) const;
    bool operator!=(const RhythmSlash& rhythmSlash) const;

    PowerTabObject* CloneObject() const override { return new RhythmSlash(*this); }
    wxString GetMFCClassName() const override { return wxT("CRhythmSlash"); }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version) override;

    wxUint32 GetPosition() const { return position; }

    // Only the five values 1, 2, 4, 8 and 16 pass; 0 or 3 is rejected.
    static bool IsValidDurationType(wxUint8 type) { return type == 1 || type == 2 || type == 4 || type == 8 || type == 16; }
    bool SetDurationType(wxUint8 durationType);
    wxUint8 GetDurationType() const;

    static bool IsValidPreviousBeamDurationType(wxUint8 type) { return type == 0 || type == 8 || type == 16; }
    bool SetPreviousBeamDurationType(wxUint8 type);
    wxUint8 GetPreviousBeamDurationType() const;

    // Accepts a mask with at least one beaming bit and no triplet bit, so combinations pass:
    // beamStart|beamEnd is 0x14 and valid, while beamStart|tripletStart is 0x24 and rejected.
    static bool IsValidBeamingFlag(wxUint8 flag) { return (flag & 0x1F) != 0 && (flag & 0xE0) == 0; }
    bool SetBeamingFlag(wxUint8 flag);
    bool ClearBeamingFlag(wxUint8 flag);
    // True only when every bit of the mask is set; a mask that fails IsValidBeamingFlag returns
    // false whatever the byte holds.
    bool IsBeamingFlagSet(wxUint8 flag) const { return IsValidBeamingFlag(flag) && (beaming & flag) == flag; }

    // The mirror of IsValidBeamingFlag: at least one triplet bit and no beaming bit, so 0x20
    // passes and 0x21 fails.
    static bool IsValidTripletFlag(wxUint8 flag) { return (flag & 0xE0) != 0 && (flag & 0x1F) == 0; }
    bool SetTripletFlag(wxUint8 flag);
    bool ClearTripletFlag(wxUint8 flag);
    bool IsTripletFlagSet(wxUint8 flag) const { return IsValidTripletFlag(flag) && (beaming & flag) == flag; }
    wxUint8 GetBeaming() const { return beaming; }

    // Requires at least one bit within 0x7FFFF and none in 0xFFF80000, so the packed duration,
    // string and fret fields can never be tested as flags; dotted|tied (0x09) is valid,
    // durationTypeMask (0xE00000) is not.
    static bool IsValidDataFlag(wxUint32 flag) { return (flag & 0x7FFFF) != 0 && (flag & 0xFFF80000) == 0; }
    bool SetDataFlag(wxUint32 flag);
    bool ClearDataFlag(wxUint32 flag);
    // All bits of the mask must be set: with data 0x01, asking for dotted|tied (0x09) gives false.
    bool IsDataFlagSet(wxUint32 flag) const { return IsValidDataFlag(flag) && (data & flag) == flag; }
    wxUint32 GetData() const { return data; }

    // Passing false clears the dotted bit instead of setting it; SetDoubleDotted behaves the same
    // way.
    bool SetDotted(bool set = true) { return set ? SetDataFlag(dotted) : ClearDataFlag(dotted); }
    bool IsDotted() const { return IsDataFlagSet(dotted); }
    bool SetDoubleDotted(bool set = true) { return set ? SetDataFlag(doubleDotted) : ClearDataFlag(doubleDotted); }
    bool IsDoubleDotted() const { return IsDataFlagSet(doubleDotted); }

    static bool IsValidStringNumber(wxUint8 s) { return s >= MIN_SINGLE_NOTE_STRING_NUMBER && s <= MAX_SINGLE_NOTE_STRING_NUMBER; }
    // There is no lower-bound check because the type is unsigned, so fret 0 is valid.
    static bool IsValidFretNumber(wxUint8 f) { return f <= MAX_SINGLE_NOTE_FRET_NUMBER; }
    bool SetSingleNoteData(wxUint8 stringNumber, wxUint8 fretNumber);
    void GetSingleNoteData(wxUint8& stringNumber, wxUint8& fretNumber) const;
    bool ClearSingleNoteData();

    bool IsRest() const { return IsDataFlagSet(rest); }
    bool IsTied() const { return IsDataFlagSet(tied); }
    bool IsMuted() const { return IsDataFlagSet(muted); }
    bool IsStaccato() const { return IsDataFlagSet(staccato); }
    bool HasPickStrokeUp() const { return IsDataFlagSet(pickStrokeUp); }
    bool HasPickStrokeDown() const { return IsDataFlagSet(pickStrokeDown); }
    bool HasArpeggioUp() const { return IsDataFlagSet(arpeggioUp); }
    bool HasArpeggioDown() const { return IsDataFlagSet(arpeggioDown); }
    bool HasMarcato() const { return IsDataFlagSet(marcato); }
    bool HasSforzando() const { return IsDataFlagSet(sforzando); }
    bool HasSlideIntoFromAbove() const { return IsDataFlagSet(slideIntoFromAbove); }
    bool HasSlideIntoFromBelow() const { return IsDataFlagSet(slideIntoFromBelow); }
    bool HasSlideOutOfDownwards() const { return IsDataFlagSet(slideOutOfDownwards); }
    bool HasSlideOutOfUpwards() const { return IsDataFlagSet(slideOutOfUpwards); }

private:
    wxUint8 position;
    wxUint8 beaming;
    // Holds the flags plus the packed duration type, single-note string and fret; see DataFlag for
    // the layout.
    wxUint32 data;
};

// The owning array of a system's rhythm slashes (filled only by reading and copying).
class RhythmSlashArray : public PowerTabObjectArray<RhythmSlash> {};
