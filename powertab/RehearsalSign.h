/*
 * A rehearsal sign as a PowerTabObject holding a letter and a description. It supplies its archive
 * class name and schema, a clone for the owning arrays, and setters that refuse an invalid letter
 * or a null description.
 */
#pragma once
#include <wx/defs.h>
#include <wx/string.h>

#include "powertab/PowerTabObject.h"

// A rehearsal sign on a bar line: a capital letter with a description (127: none).
class RehearsalSign : public PowerTabObject {
public:
    static const wxInt8 DEFAULT_LETTER;
    static const wxChar* DEFAULT_DESCRIPTION;
    // Same value as DEFAULT_LETTER, so a default-constructed sign reports IsSet() as false.
    static const wxInt8 notSet = 127;

    RehearsalSign();
    RehearsalSign(wxInt8 letter, const wxChar* description);
    RehearsalSign(const RehearsalSign& rehearsalSign);
    ~RehearsalSign() override;

    const RehearsalSign& operator=(const RehearsalSign& rehearsalSign);
    bool operator==(const RehearsalSign& rehearsalSign) const;
    bool operator!=(const RehearsalSign& rehearsalSign) const;

    PowerTabObject* CloneObject() const override { return new RehearsalSign(*this); }
    wxString GetMFCClassName() const override { return wxT("CRehearsalSign2"); }
    wxUint16 GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, wxUint16 version) override;

    // Only 'A'..'Z' or notSet pass; lower-case letters and every other byte are refused.
    static bool IsValidLetter(wxInt8 letter) { return (letter >= 'A' && letter <= 'Z') || letter == notSet; }
    bool SetLetter(wxInt8 letter);
    wxInt8 GetLetter() const { return letter; }
    bool IsSet() const { return letter != notSet; }

    bool SetDescription(const wxChar* description);
    wxString GetDescription() const { return description; }
    wxString GetFormattedText() const;

private:
    // Holds 'A'..'Z' or notSet when set through SetLetter; the two-argument constructor and
    // DoDeserialize store any byte.
    wxInt8 letter;
    wxString description;
};
