/*
 * A rehearsal sign object: a signed letter byte and a description, copied and compared field by
 * field. It is archived as the letter followed by a length-prefixed 8-bit description.
 */
#include "powertab/RehearsalSign.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

const wxInt8 RehearsalSign::DEFAULT_LETTER = 127;
const wxChar* RehearsalSign::DEFAULT_DESCRIPTION = wxT("");

RehearsalSign::RehearsalSign() : letter(DEFAULT_LETTER), description(DEFAULT_DESCRIPTION) {}

// A null description becomes empty; the letter is stored without the IsValidLetter check that
// SetLetter applies.
RehearsalSign::RehearsalSign(wxInt8 letter, const wxChar* description)
    : letter(letter), description(description ? description : wxT("")) {}

// Delegates to the default constructor so both fields start defined, then assigns.
RehearsalSign::RehearsalSign(const RehearsalSign& other) : RehearsalSign() { *this = other; }

RehearsalSign::~RehearsalSign() = default;

const RehearsalSign& RehearsalSign::operator=(const RehearsalSign& other) {
    if (this != &other) {
        letter = other.letter;
        description = other.description;
    }
    return *this;
}

bool RehearsalSign::operator==(const RehearsalSign& other) const {
    return letter == other.letter && description == other.description;
}

bool RehearsalSign::operator!=(const RehearsalSign& other) const { return !operator==(other); }

bool RehearsalSign::DoSerialize(PowerTabOutputStream& stream) {
    // The letter goes out first as one signed byte; the description is skipped if that write
    // failed.
    stream << letter;
    if (!stream.CheckState())
        return false;
    stream.WriteMFCString(description);
    return stream.CheckState();
}

bool RehearsalSign::DoDeserialize(PowerTabInputStream& stream, wxUint16 /*version*/) {
    stream >> letter;
    if (!stream.CheckState())
        return false;
    stream.ReadMFCString(description);
    return stream.CheckState();
}

bool RehearsalSign::SetLetter(wxInt8 newLetter) {
    if (!IsValidLetter(newLetter))
        return false;
    letter = newLetter;
    // Setting the letter to notSet also empties the description.
    if (letter == notSet)
        description.clear();
    return true;
}

bool RehearsalSign::SetDescription(const wxChar* newDescription) {
    if (newDescription == nullptr)
        return false;
    description = newDescription;
    return true;
}

wxString RehearsalSign::GetFormattedText() const {
    // The letter passes through unsigned char, so a negative letter byte maps into 128..255
    // instead of a negative character; 'B' with "Verse" gives "B -- Verse".
    return wxString::Format(wxT("%c -- %s"), static_cast<wxChar>(static_cast<unsigned char>(letter)), description);
}
