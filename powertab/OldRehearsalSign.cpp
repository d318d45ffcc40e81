/*
 * Reads a format 1.0 rehearsal sign from the stream and copies its letter and description onto a
 * current RehearsalSign. System, position and data are kept only for the caller to read through
 * the getters, and nothing here writes the object back out.
 */
#include "powertab/OldRehearsalSign.h"

#include "powertab/PowerTabInputStream.h"

const wxUint16 OldRehearsalSign::DEFAULT_SYSTEM = 0;
const wxUint8 OldRehearsalSign::DEFAULT_POSITION = 0;
const wxUint32 OldRehearsalSign::DEFAULT_DATA = 0;
const wxInt8 OldRehearsalSign::DEFAULT_LETTER = 65;
const wxChar* OldRehearsalSign::DEFAULT_DESCRIPTION = wxT("");

OldRehearsalSign::OldRehearsalSign()
    : system(DEFAULT_SYSTEM), position(DEFAULT_POSITION), data(DEFAULT_DATA), letter(DEFAULT_LETTER),
      description(DEFAULT_DESCRIPTION) {}

// Delegating to the default constructor first gives every field a defined value before the
// assignment copies them.
OldRehearsalSign::OldRehearsalSign(const OldRehearsalSign& other) : OldRehearsalSign() { *this = other; }

OldRehearsalSign::~OldRehearsalSign() = default;

const OldRehearsalSign& OldRehearsalSign::operator=(const OldRehearsalSign& other) {
    if (this != &other) {
        system = other.system;
        position = other.position;
        data = other.data;
        letter = other.letter;
        description = other.description;
    }
    return *this;
}

bool OldRehearsalSign::operator==(const OldRehearsalSign& other) const {
    return system == other.system && position == other.position && data == other.data && letter == other.letter &&
           description == other.description;
}

bool OldRehearsalSign::operator!=(const OldRehearsalSign& other) const { return !operator==(other); }

bool OldRehearsalSign::DoDeserialize(PowerTabInputStream& stream, wxUint16 /*version*/) {
    stream >> system >> position >> data >> letter;
    // Checking the state here stops the string read from running on a stream that has already
    // failed.
    if (!stream.CheckState())
        return false;
    stream.ReadMFCString(description);
    return stream.CheckState();
}

bool OldRehearsalSign::ConstructRehearsalSign(RehearsalSign& rehearsalSign) const {
    // A rejected letter returns false before the description is touched.
    if (!rehearsalSign.SetLetter(letter))
        return false;
    return rehearsalSign.SetDescription(description.wc_str());
}
