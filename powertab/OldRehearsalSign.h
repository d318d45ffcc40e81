#pragma once
#include <wx/defs.h>
#include <wx/string.h>

#include "powertab/PowerTabObject.h"
#include "powertab/RehearsalSign.h"

// A rehearsal sign as format 1.0 files keep it: a separate object naming its system and
// position. Only read; the document moves it onto its bar line.
class OldRehearsalSign : public PowerTabObject {
public:
    static const wxUint16 DEFAULT_SYSTEM;
    static const wxUint8 DEFAULT_POSITION;
    static const wxUint32 DEFAULT_DATA;
    static const wxInt8 DEFAULT_LETTER;
    static const wxChar* DEFAULT_DESCRIPTION;

    OldRehearsalSign();
    OldRehearsalSign(const OldRehearsalSign& other);
    ~OldRehearsalSign() override;

    const OldRehearsalSign& operator=(const OldRehearsalSign& other);
    bool operator==(const OldRehearsalSign& other) const;
    bool operator!=(const OldRehearsalSign& other) const;

    PowerTabObject* CloneObject() const override { return new OldRehearsalSign(*this); }
    wxString GetMFCClassId() const override { return wxString::Format(wxT("%s-%d"), GetMFCClassName(), GetMFCClassSchema()); }
    wxString GetMFCClassName() const override { return wxT("CRehearsalSign"); }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version) override;

    wxUint16 GetSystem() const { return system; }
    wxUint8 GetPosition() const { return position; }
    wxUint32 GetData() const { return data; }
    wxInt8 GetLetter() const { return letter; }
    wxString GetDescription() const { return description; }

    bool ConstructRehearsalSign(RehearsalSign& rehearsalSign) const;

private:
    wxUint16 system;
    wxUint8 position;
    wxUint32 data;
    wxInt8 letter;
    wxString description;
};

// Old rehearsal signs of a format 1.0 score, owned until they are moved onto bar lines.
class OldRehearsalSignArray : public PowerTabObjectArray<OldRehearsalSign> {};
