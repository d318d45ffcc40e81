/*
 * Declares Staff, which packs the clef and tablature type into one data byte, keeps four spacing
 * bytes and owns the positions of two voices. It also declares StaffArray, which holds a system's
 * staves.
 */
#pragma once
#include <wx/defs.h>

#include "powertab/Position.h"
#include "powertab/PowerTabObject.h"

// One staff of a system: clef, tablature lines, spacings and the positions of two voices.
class Staff : public PowerTabObject {
public:
    static const wxUint8 DEFAULT_DATA;
    static const wxUint8 DEFAULT_CLEF;
    static const wxUint8 DEFAULT_TABLATURE_STAFF_TYPE;
    static const wxUint8 DEFAULT_STANDARD_NOTATION_STAFF_ABOVE_SPACING;
    static const wxUint8 DEFAULT_STANDARD_NOTATION_STAFF_BELOW_SPACING;
    static const wxUint8 DEFAULT_SYMBOL_SPACING;
    static const wxUint8 DEFAULT_TABLATURE_STAFF_BELOW_SPACING;
    static const wxUint8 TREBLE_CLEF;
    static const wxUint8 BASS_CLEF;
    static const wxUint8 MIN_TABLATURE_STAFF_TYPE;
    static const wxUint8 MAX_TABLATURE_STAFF_TYPE;
    enum { NUM_STAFF_VOICES = 2 };

    Staff();
    Staff(wxUint8 tablatureStaffType, wxUint8 clef);
    Staff(const Staff& staff);
    ~Staff() override;

    const Staff& operator=(const Staff& staff);
    bool operator==(const Staff& staff) const;
    bool operator!=(const Staff& staff) const;

    PowerTabObject* CloneObject() const override { return new Staff(*this); }
    wxString GetMFCClassName() const override { return wxT("CStaff"); }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version) override;

    static bool IsValidClef(wxUint8 clef) { return clef <= BASS_CLEF; }
    bool SetClef(wxUint8 clef);
    // Reads the clef from the high nibble of data; for example, 0x16 gives 1, which is BASS_CLEF.
    wxUint8 GetClef() const { return static_cast<wxUint8>((data & 0xF0) >> 4); }
    static bool IsValidTablatureStaffType(wxUint8 type) { return type >= MIN_TABLATURE_STAFF_TYPE && type <= MAX_TABLATURE_STAFF_TYPE; }
    bool SetTablatureStaffType(wxUint8 type);
    // Reads the tablature type from the low nibble; for example, 0x16 gives 6.
    wxUint8 GetTablatureStaffType() const { return static_cast<wxUint8>(data & 0x0F); }
    wxUint8 GetData() const { return data; }

    static bool IsValidVoice(wxUint32 voice) { return voice < NUM_STAFF_VOICES; }
    // A voice outside the range yields zero instead of indexing past the two arrays.
    size_t GetPositionCount(wxUint32 voice) const { return IsValidVoice(voice) ? positionArray[voice].GetCount() : 0; }
    Position* GetPosition(wxUint32 voice, wxUint32 index) const;
    void AddPosition(Position& position);

private:
    wxUint8 data;
    wxUint8 standardNotationStaffAboveSpacing;
    wxUint8 standardNotationStaffBelowSpacing;
    wxUint8 symbolSpacing;
    wxUint8 tablatureStaffBelowSpacing;
    // Indexed by voice, 0 or 1; each array owns its positions, which the destructor deletes.
    PositionArray positionArray[NUM_STAFF_VOICES];
};

// The owning array of the staves of a system.
class StaffArray : public PowerTabObjectArray<Staff> {};
