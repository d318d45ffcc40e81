/*
 * Copies, writes and reads a chord text: one position byte, then the chord name in place through
 * its own Serialize and Deserialize. The stream is checked after each step, so a failure stops the
 * rest.
 */
#include "powertab/ChordText.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

ChordText& ChordText::operator=(const ChordText& other) {
    if (this != &other) {
        position_ = other.position_;
        chordName_ = other.chordName_;
    }
    return *this;
}

bool ChordText::DoSerialize(PowerTabOutputStream& stream) {
    stream << position_;
    if (!stream.CheckState()) return false;
    if (!chordName_.Serialize(stream)) return false;
    return stream.CheckState();
}

bool ChordText::DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) {
    stream >> position_;
    if (!stream.CheckState()) return false;
    if (!chordName_.Deserialize(stream, version)) return false;
    return stream.CheckState();
}
