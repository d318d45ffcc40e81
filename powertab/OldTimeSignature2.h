#pragma once
#include <wx/defs.h>
#include <wx/string.h>

#include "powertab/PowerTabObject.h"
#include "powertab/TimeSignature2.h"

// A time signature as format 1.0 files keep it: a separate object naming its system and
// position, with a packed meter word. Only read; the document moves it onto its bar line.
class OldTimeSignature2 : public PowerTabObject {
public:
    static const wxUint16 DEFAULT_SYSTEM;
    static const wxUint8 DEFAULT_POSITION;
    static const wxUint32 DEFAULT_DATA;

    // The meter word, decoded as the document's format 1.0 reader takes it.
    struct Meter {
        wxUint8 beatsPerMeasure;
        wxUint8 beatAmount;
        bool commonTime;
        bool cutTime;
        wxUint8 beat[4];
    };

    OldTimeSignature2();
    OldTimeSignature2(const OldTimeSignature2& other);
    ~OldTimeSignature2() override;

    const OldTimeSignature2& operator=(const OldTimeSignature2& other);
    bool operator==(const OldTimeSignature2& other) const;
    bool operator!=(const OldTimeSignature2& other) const;

    PowerTabObject* CloneObject() const override { return new OldTimeSignature2(*this); }
    wxString GetMFCClassId() const override { return wxString::Format(wxT("%s-%d"), GetMFCClassName(), GetMFCClassSchema()); }
    wxString GetMFCClassName() const override { return wxT("CTimeSignature2"); }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version) override;

    wxUint16 GetSystem() const { return system; }
    wxUint8 GetPosition() const { return position; }
    wxUint32 GetData() const { return data; }
    Meter DecodeMeter() const;

    // Sets target to this meter, shown, with cut or common time and the beaming pattern.
    bool ConstructTimeSignature2(TimeSignature2& timeSignature) const;

private:
    wxUint16 system;
    wxUint8 position;
    wxUint32 data;
};

// Old time signatures of a format 1.0 score, owned until they are moved onto bar lines.
class OldTimeSignature2Array : public PowerTabObjectArray<OldTimeSignature2> {};
