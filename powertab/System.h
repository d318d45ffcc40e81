/*
 * Declares System, which holds the start and end bar lines by value and five arrays of heap
 * objects. It also declares SystemArray, an array of systems. Every index getter checks the index
 * against the live array count and returns nullptr when it is out of range. The copy constructor,
 * assignment and equality cover every field, and CloneObject builds a heap copy through the copy
 * constructor.
 */
#pragma once
#include <wx/defs.h>
#include <vector>

#include "powertab/Barline.h"
#include "powertab/ChordText.h"
#include "powertab/Direction.h"
#include "powertab/PowerTabObject.h"
#include "powertab/PowerTabRect.h"
#include "powertab/RhythmSlash.h"
#include "powertab/Staff.h"

// One line of music of a score: rectangle, spacings, start and end bar lines, the bar
// lines inside it, and its directions, chord texts, rhythm slashes and staves.
class System : public PowerTabObject {
public:
    static const PowerTabRect DEFAULT_RECT;
    static const wxUint8 DEFAULT_POSITION_SPACING;
    static const wxUint8 DEFAULT_RHYTHM_SLASH_SPACING_ABOVE;
    static const wxUint8 DEFAULT_RHYTHM_SLASH_SPACING_BELOW;
    static const wxUint8 DEFAULT_EXTRA_SPACING;

    System();
    System(const System& system);
    ~System() override;

    const System& operator=(const System& system);
    bool operator==(const System& system) const;
    bool operator!=(const System& system) const;

    // The returned object is a new heap copy that the caller must delete.
    PowerTabObject* CloneObject() const override { return new System(*this); }
    wxString GetMFCClassName() const override { return wxT("CSection"); }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version) override;

    PowerTabRect GetRect() const { return rect; }
    wxUint8 GetPositionSpacing() const { return positionSpacing; }

    // Assigns into the bar line held by value, so later changes to the argument do not reach the
    // system.
    void AddStartBarline(Barline& barline) { startBar = barline; }
    void AddEndBarline(Barline& barline) { endBar = barline; }
    Barline& GetStartBarRef() { return startBar; }
    const Barline& GetStartBarConstRef() const { return startBar; }
    const Barline& GetEndBarConstRef() const { return endBar; }

    void AddStaff(Staff& staff);

    // An index is valid only below the current count, so no index is valid on a system without
    // staves.
    bool IsValidStaffIndex(wxUint32 index) const { return index < GetStaffCount(); }
    size_t GetStaffCount() const { return staffArray.GetCount(); }
    // The pointer stays owned by staffArray and is freed with the system.
    Staff* GetStaff(wxUint32 index) const { return IsValidStaffIndex(index) ? staffArray[index] : nullptr; }

    bool IsValidBarlineIndex(wxUint32 index) const { return index < GetBarlineCount(); }
    size_t GetBarlineCount() const { return barlineArray.GetCount(); }
    Barline* GetBarline(wxUint32 index) const { return IsValidBarlineIndex(index) ? barlineArray[index] : nullptr; }

    bool IsValidDirectionIndex(wxUint32 index) const { return index < GetDirectionCount(); }
    size_t GetDirectionCount() const { return directionArray.GetCount(); }
    Direction* GetDirection(wxUint32 index) const { return IsValidDirectionIndex(index) ? directionArray[index] : nullptr; }

    bool IsValidChordTextIndex(wxUint32 index) const { return index < GetChordTextCount(); }
    size_t GetChordTextCount() const { return chordTextArray.GetCount(); }
    ChordText* GetChordText(wxUint32 index) const { return IsValidChordTextIndex(index) ? chordTextArray[index] : nullptr; }

    bool IsValidRhythmSlashIndex(wxUint32 index) const { return index < GetRhythmSlashCount(); }
    size_t GetRhythmSlashCount() const { return rhythmSlashArray.GetCount(); }
    RhythmSlash* GetRhythmSlash(wxUint32 index) const {
        return IsValidRhythmSlashIndex(index) ? rhythmSlashArray[index] : nullptr;
    }

    // The start bar line for position 0, else the first inner bar line at that position.
    Barline* GetBarlineAtPosition(wxUint32 position) const;
    // Lists (borrowed) the start bar line, the inner bar lines and the end bar line.
    void GetBarlines(std::vector<Barline*>& barlines);

private:
    // Streamed in the stream's MFC rectangle form, ahead of every other field.
    PowerTabRect rect;
    // The four spacings are single bytes, written in this order right after the packed end bar
    // byte.
    wxUint8 positionSpacing;
    wxUint8 rhythmSlashSpacingAbove;
    wxUint8 rhythmSlashSpacingBelow;
    wxUint8 extraSpacing;
    // Kept outside barlineArray, and GetBarlineAtPosition returns it for position 0.
    Barline startBar;
    DirectionArray directionArray;
    ChordTextArray chordTextArray;
    RhythmSlashArray rhythmSlashArray;
    StaffArray staffArray;
    // Holds only the bar lines inside the system; the start and end bar lines are kept apart.
    BarlineArray barlineArray;
    // Streamed as one byte, with the type in 3 bits and the repeat count in 5.
    Barline endBar;
};

// The owning array of the systems of a score.
class SystemArray : public PowerTabObjectArray<System> {};
