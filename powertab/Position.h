/*
 * Declares Position, one rhythmic event built from three packed words and two side stores. The
 * offset byte places the position in its voice. The beaming word holds the irregular-grouping
 * counts, the previous beam's duration code and four beam flags, and the data word holds mark
 * flags below a duration-type byte. Up to two complex symbols sit in fixed slots found by kind,
 * and the notes sounding at the position live in an owned NoteArray. Flag queries and the inline
 * Has and Clear helpers all route through the generic flag and complex-symbol methods.
 */
#pragma once
#include <wx/defs.h>

#include "powertab/ComplexSymbolSlots.h"
#include "powertab/Note.h"
#include "powertab/PowerTabObject.h"

// One rhythmic event of a staff's voice: duration, beaming, marks that apply to the whole
// event, up to two complex symbols and the notes that sound at it (none for a rest).
class Position : public PowerTabObject {
public:
    static const wxUint8 DEFAULT_POSITION;
    static const wxUint16 DEFAULT_BEAMING;
    static const wxUint32 DEFAULT_DATA;
    static const wxUint8 DEFAULT_DURATION_TYPE;
    static const wxUint32 MIN_POSITION;
    static const wxUint32 MAX_POSITION;
    static const wxUint8 MIN_IRREGULAR_GROUPING_NOTES_PLAYED;
    static const wxUint8 MAX_IRREGULAR_GROUPING_NOTES_PLAYED;
    static const wxUint8 MIN_IRREGULAR_GROUPING_NOTES_PLAYED_OVER;
    static const wxUint8 MAX_IRREGULAR_GROUPING_NOTES_PLAYED_OVER;
    static const wxUint8 MAX_VOLUME_SWELL_DURATION;
    static const wxUint8 MAX_TREMOLO_BAR_DURATION;
    static const wxUint8 MAX_TREMOLO_BAR_PITCH;
    static const wxUint8 MIN_MULTIBAR_REST_MEASURE_COUNT;
    static const wxUint8 MAX_MULTIBAR_REST_MEASURE_COUNT;
    enum { MAX_POSITION_COMPLEX_SYMBOLS = 2 };

    // In the beaming word, bits 0 to 2 and 3 to 6 hold the two timing counts minus one, and bits 7
    // to 9 hold the previous-beam code. beamStart, the two fractional beams and beamEnd follow in
    // bits 10 to 13. beamingFlagsMask includes the code bits 7 to 9 but not the counts.
    enum BeamingFlag : wxUint16 {
        irregularGroupingNotesPlayedOverMask = 0x0007,
        irregularGroupingNotesPlayedMask = 0x0078,
        previousBeamDurationTypeMask = 0x0380,
        beamStart = 0x0400,
        beamFractionalLeft = 0x0800,
        beamFractionalRight = 0x1000,
        beamEnd = 0x2000,
        beamingFlagsMask = 0x3F80
    };
    // The low 24 bits are marks and the top byte is the duration type; dataFlagsMask and
    // durationTypeMask split the word exactly.
    enum DataFlag : wxUint32 {
        dotted = 0x01,
        doubleDotted = 0x02,
        rest = 0x04,
        vibrato = 0x08,
        wideVibrato = 0x10,
        arpeggioUp = 0x20,
        arpeggioDown = 0x40,
        pickStrokeUp = 0x80,
        pickStrokeDown = 0x100,
        staccato = 0x200,
        marcato = 0x400,
        sforzando = 0x800,
        tremoloPicking = 0x1000,
        palmMuting = 0x2000,
        tap = 0x4000,
        acciaccatura = 0x10000,
        letRing = 0x80000,
        fermata = 0x100000,
        irregularGroupingStart = 0x200000,
        irregularGroupingMiddle = 0x400000,
        irregularGroupingEnd = 0x800000,
        dataFlagsMask = 0xFFFFFF,
        durationTypeMask = 0xFF000000
    };
    // Only these three kinds pass IsValidComplexSymbolType, and they differ from Note's 100 to
    // 104.
    enum ComplexSymbolType : wxUint8 { volumeSwell = 97, tremoloBar = 99, multibarRest = 106, notUsed = 0 };

    Position();
    // Takes an offset, a duration type and 0, 1 or 2 dots.
    Position(wxUint32 position, wxUint8 durationType, wxUint8 dotCount);
    Position(const Position& position);
    ~Position() override;

    const Position& operator=(const Position& position);
    bool operator==(const Position& position) const;
    bool operator!=(const Position& position) const;

    PowerTabObject* CloneObject() const override { return new Position(*this); }
    wxString GetMFCClassName() const override { return wxT("CPosition"); }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version) override;

    // MAX_POSITION of 255 matches the 8-bit field that stores the offset.
    static bool IsValidPosition(wxUint32 position) { return position <= MAX_POSITION; }
    wxUint32 GetPosition() const { return position; }

    static bool IsValidDurationType(wxUint8 type);
    bool SetDurationType(wxUint8 durationType);
    wxUint8 GetDurationType() const { return static_cast<wxUint8>(data >> 24); }

    bool SetDotted(bool set = true) { return set ? SetDataFlag(dotted) : ClearDataFlag(dotted); }
    bool IsDotted() const { return IsDataFlagSet(dotted); }
    bool SetDoubleDotted(bool set = true) { return set ? SetDataFlag(doubleDotted) : ClearDataFlag(doubleDotted); }
    bool IsDoubleDotted() const { return IsDataFlagSet(doubleDotted); }
    bool SetRest(bool set = true) { return set ? SetDataFlag(rest) : ClearDataFlag(rest); }
    bool IsRest() const { return IsDataFlagSet(rest); }
    // The irregular-grouping setters go through setFlag, which behaves like the ternaries above.
    bool SetIrregularGroupingStart(bool set = true) { return setFlag(irregularGroupingStart, set); }
    bool IsIrregularGroupingStart() const { return IsDataFlagSet(irregularGroupingStart); }
    bool SetIrregularGroupingMiddle(bool set = true) { return setFlag(irregularGroupingMiddle, set); }
    bool IsIrregularGroupingMiddle() const { return IsDataFlagSet(irregularGroupingMiddle); }
    bool SetIrregularGroupingEnd(bool set = true) { return setFlag(irregularGroupingEnd, set); }
    bool IsIrregularGroupingEnd() const { return IsDataFlagSet(irregularGroupingEnd); }

    static bool IsValidIrregularGroupingTiming(wxUint8 notesPlayed, wxUint8 notesPlayedOver);
    bool SetIrregularGroupingTiming(wxUint8 notesPlayed, wxUint8 notesPlayedOver);
    void GetIrregularGroupingTiming(wxUint8& notesPlayed, wxUint8& notesPlayedOver) const;
    bool HasIrregularGroupingTiming() const;
    bool ClearIrregularGroupingTiming();

    static bool IsValidPreviousBeamDurationType(wxUint8 type);
    bool SetPreviousBeamDurationType(wxUint8 type);
    wxUint8 GetPreviousBeamDurationType() const;

    // 0x3F80 and 0xC07F together cover all sixteen bits, so a flag needs a bit in the beam or
    // previous-beam area and none in the count fields or bits 14 to 15.
    // previousBeamDurationTypeMask is accepted, so ClearBeamingFlag can reset that code to 0.
    static bool IsValidBeamingFlag(wxUint16 flag) { return (flag & 0x3F80) != 0 && (flag & 0xC07F) == 0; }
    bool SetBeamingFlag(wxUint16 flag);
    bool ClearBeamingFlag(wxUint16 flag);
    // True only when every bit of the given flag is set.
    bool IsBeamingFlagSet(wxUint16 flag) const { return IsValidBeamingFlag(flag) && (beaming & flag) == flag; }
    wxUint16 GetBeaming() const { return beaming; }

    // Any mix of mark bits is valid, so ClearDataFlag(dataFlagsMask) wipes every mark while
    // leaving the duration in place.
    static bool IsValidDataFlag(wxUint32 flag) { return (flag & dataFlagsMask) != 0 && (flag & durationTypeMask) == 0; }
    bool SetDataFlag(wxUint32 flag);
    bool ClearDataFlag(wxUint32 flag);
    // A multi-bit argument counts as set only when all its bits are set.
    bool IsDataFlagSet(wxUint32 flag) const { return IsValidDataFlag(flag) && (data & flag) == flag; }
    wxUint32 GetData() const { return data; }

    bool HasVibrato() const { return IsDataFlagSet(vibrato); }
    bool HasWideVibrato() const { return IsDataFlagSet(wideVibrato); }
    bool HasArpeggioUp() const { return IsDataFlagSet(arpeggioUp); }
    bool HasArpeggioDown() const { return IsDataFlagSet(arpeggioDown); }
    bool HasPickStrokeUp() const { return IsDataFlagSet(pickStrokeUp); }
    bool HasPickStrokeDown() const { return IsDataFlagSet(pickStrokeDown); }
    bool IsStaccato() const { return IsDataFlagSet(staccato); }
    bool HasMarcato() const { return IsDataFlagSet(marcato); }
    bool HasSforzando() const { return IsDataFlagSet(sforzando); }
    bool HasTremoloPicking() const { return IsDataFlagSet(tremoloPicking); }
    bool HasPalmMuting() const { return IsDataFlagSet(palmMuting); }
    bool HasTap() const { return IsDataFlagSet(tap); }
    bool IsAcciaccatura() const { return IsDataFlagSet(acciaccatura); }
    bool HasLetRing() const { return IsDataFlagSet(letRing); }
    bool HasFermata() const { return IsDataFlagSet(fermata); }

    // Volume swell
    static bool IsValidVolumeSwell(wxUint8 startVolume, wxUint8 endVolume, wxUint8 duration);
    bool SetVolumeSwell(wxUint8 startVolume, wxUint8 endVolume, wxUint8 duration);
    bool GetVolumeSwell(wxUint8& startVolume, wxUint8& endVolume, wxUint8& duration) const;
    // Each Has helper tests FindComplexSymbol against -1, and each Clear helper returns
    // RemoveComplexSymbol's result.
    bool HasVolumeSwell() const { return FindComplexSymbol(volumeSwell) != -1; }
    bool ClearVolumeSwell() { return RemoveComplexSymbol(volumeSwell); }

    // Tremolo bar
    static bool IsValidTremoloBarType(wxUint8 type) { return type <= 6; }
    static bool IsValidTremoloBarDuration(wxUint8 duration) { return duration <= MAX_TREMOLO_BAR_DURATION; }
    static bool IsValidTremoloBarPitch(wxUint8 pitch) { return pitch <= MAX_TREMOLO_BAR_PITCH; }
    // All three parts must pass: the type allows 0 to 6, the duration 0 to 8 and the pitch 0 to
    // 28.
    static bool IsValidTremoloBar(wxUint8 type, wxUint8 duration, wxUint8 pitch) {
        return IsValidTremoloBarType(type) && IsValidTremoloBarDuration(duration) && IsValidTremoloBarPitch(pitch);
    }
    bool SetTremoloBar(wxUint8 type, wxUint8 duration, wxUint8 pitch);
    bool GetTremoloBar(wxUint8& type, wxUint8& duration, wxUint8& pitch) const;
    bool HasTremoloBar() const { return FindComplexSymbol(tremoloBar) != -1; }
    bool ClearTremoloBar() { return RemoveComplexSymbol(tremoloBar); }

    // Multibar rest
    static bool IsValidMultibarRestMeasureCount(wxUint8 count) { return count >= MIN_MULTIBAR_REST_MEASURE_COUNT; }
    static bool IsValidMultibarRest(wxUint8 count) { return IsValidMultibarRestMeasureCount(count); }
    bool SetMultibarRest(wxUint8 measureCount);
    bool GetMultibarRest(wxUint8& measureCount) const;
    bool HasMultibarRest() const { return FindComplexSymbol(multibarRest) != -1; }
    bool ClearMultibarRest() { return RemoveComplexSymbol(multibarRest); }

    // Complex symbols, general
    static bool IsValidComplexSymbolType(wxUint8 type) { return type == volumeSwell || type == tremoloBar || type == multibarRest; }
    bool AddComplexSymbol(wxUint32 symbolData);
    size_t GetComplexSymbolCount() const;
    int FindComplexSymbol(wxUint8 type) const;
    bool RemoveComplexSymbol(wxUint8 type);
    void ClearComplexSymbolArrayContents();

    // Notes
    void AddNote(Note& note);
    size_t GetNoteCount() const { return noteArray.GetCount(); }
    // Valid indices run from 0 to GetNoteCount() - 1, so a Position with no notes has none.
    bool IsValidNoteIndex(wxUint32 index) const { return index < GetNoteCount(); }
    // Returns nullptr for a bad index, and the returned note stays owned by the array.
    Note* GetNote(wxUint32 index) const { return IsValidNoteIndex(index) ? noteArray[index] : nullptr; }

private:
    // Shared helper for the irregular-grouping setters.
    bool setFlag(wxUint32 flag, bool set) { return set ? SetDataFlag(flag) : ClearDataFlag(flag); }

    wxUint8 position;
    wxUint16 beaming;
    // DataFlag bits below the duration-type byte.
    wxUint32 data;
    // Holds at most MAX_POSITION_COMPLEX_SYMBOLS (two) symbol words, located by kind.
    ComplexSymbolSlots<MAX_POSITION_COMPLEX_SYMBOLS> complexSymbols;
    // Owns its Note pointers, which the destructor deletes.
    NoteArray noteArray;
};

// The owning array of the positions of one voice of a staff.
class PositionArray : public PowerTabObjectArray<Position> {};
