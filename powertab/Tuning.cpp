/*
 * Implements a guitar tuning: a name, a one-byte field packing the sharps flag with a signed
 * music-notation offset, and one MIDI note per open string. Notes enter through AddTuningNotes,
 * which checks every note before it replaces the list. The constructor, SetTuning,
 * SetTuningFromString and IsSameTuning all go through AddTuningNotes. SetNote can only overwrite
 * strings that already exist. Serialization writes the name, the packed byte, a one-byte note
 * count and the notes, in that order, and deserialization reads them back in the same order.
 */
#include "platform/LeadingInt.h"
#include "powertab/Tuning.h"

#include <algorithm>

#include "powertab/MidiNoteHelpers.h"
#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"
#include "powertab/PowerTabTextHelpers.h"

const wchar_t* const Tuning::DEFAULT_NAME = L"";

Tuning::Tuning(const wchar_t* name, std::int8_t musicNotationOffset, bool sharps, std::uint8_t note1,
               std::uint8_t note2, std::uint8_t note3, std::uint8_t note4, std::uint8_t note5, std::uint8_t note6,
               std::uint8_t note7) {
    if (name != nullptr) name_ = name;
    SetSharps(sharps);
    SetMusicNotationOffset(musicNotationOffset);
    AddTuningNotes(note1, note2, note3, note4, note5, note6, note7);
}

// Copies all three members. The copy constructor relies on this operator, so a new member must be
// added here as well.
Tuning& Tuning::operator=(const Tuning& other) {
    if (this != &other) {
        name_ = other.name_;
        data_ = other.data_;
        notes_ = other.notes_;
    }
    return *this;
}

bool Tuning::operator==(const Tuning& other) const {
    return notes_ == other.notes_ && name_ == other.name_ && data_ == other.data_;
}

// Stops at the first failed write, so a short stream ends right after the last good field.
bool Tuning::DoSerialize(PowerTabOutputStream& stream) {
    stream.WriteMFCString(name_);
    if (!stream.CheckState()) return false;
    stream << data_;
    if (!stream.CheckState()) return false;
    stream << static_cast<std::uint8_t>(notes_.size());
    if (!stream.CheckState()) return false;
    for (std::uint8_t note : notes_) {
        stream << note;
        if (!stream.CheckState()) return false;
    }
    return stream.CheckState();
}

// The version is ignored. The name and packed byte are already overwritten when a later read
// fails, and the note list may then hold only part of the notes.
bool Tuning::DoDeserialize(PowerTabInputStream& stream, std::uint16_t /*version*/) {
    stream.ReadMFCString(name_);
    if (!stream.CheckState()) return false;
    stream >> data_;
    if (!stream.CheckState()) return false;
    notes_.clear();
    std::uint8_t count = 0;
    stream >> count;
    if (!stream.CheckState()) return false;
    // Appended as they arrive: nothing is set aside for a count the file has not backed.
    for (std::uint8_t i = 0; i < count; ++i) {
        std::uint8_t note = 0;
        stream >> note;
        if (!stream.CheckState()) return false;
        notes_.push_back(note);
    }
    return true;
}

bool Tuning::SetTuning(const wchar_t* name, std::int8_t musicNotationOffset, bool sharps, std::uint8_t note1,
                       std::uint8_t note2, std::uint8_t note3, std::uint8_t note4, std::uint8_t note5,
                       std::uint8_t note6, std::uint8_t note7) {
    // Returns early on a null name. If the offset is out of range, the sharps flag has already
    // been changed and the notes are left as they were.
    if (!SetName(name)) return false;
    SetSharps(sharps);
    if (!SetMusicNotationOffset(musicNotationOffset)) return false;
    return AddTuningNotes(note1, note2, note3, note4, note5, note6, note7);
}

// Reads comma-separated fields: name, sharps (1 means sharps), music-notation offset, then up to
// seven notes. For example "Drop,0,-2,64,59,55" gives three strings with a -2 offset. The name and
// sharps are stored before any later field can fail.
bool Tuning::SetTuningFromString(const wchar_t* text) {
    if (text == nullptr) return false;

    wxString field;
    wxExtractSubString(field, text, 0, L',');
    SetName(field.wc_str());

    wxExtractSubString(field, text, 1, L',');
    SetSharps((quarvel::parseLeadingInt(field) & 0xFF) == 1);

    wxExtractSubString(field, text, 2, L',');
    if (!SetMusicNotationOffset(static_cast<std::int8_t>(quarvel::parseLeadingInt(field)))) return false;

    std::uint8_t notes[7] = {NO_NOTE, NO_NOTE, NO_NOTE, NO_NOTE, NO_NOTE, NO_NOTE, NO_NOTE};
    for (std::uint32_t i = 0; i < 7; ++i) {
        // Stops at the first missing field; the slots after it keep NO_NOTE, which ends the string
        // list.
        if (!wxExtractSubString(field, text, i + 3, L',')) break;
        notes[i] = static_cast<std::uint8_t>(quarvel::parseLeadingInt(field) & 0xFF);
    }
    return AddTuningNotes(notes[0], notes[1], notes[2], notes[3], notes[4], notes[5], notes[6]);
}

bool Tuning::IsSameTuning(const Tuning& other) const { return notes_ == other.notes_; }

bool Tuning::IsSameTuning(std::uint8_t note1, std::uint8_t note2, std::uint8_t note3, std::uint8_t note4,
                          std::uint8_t note5, std::uint8_t note6, std::uint8_t note7) const {
    // Builds a scratch tuning so the arguments are cut short at the first NO_NOTE exactly as a
    // stored tuning would be. Only the notes are compared, not the name or flags.
    Tuning temporary;
    temporary.AddTuningNotes(note1, note2, note3, note4, note5, note6, note7);
    return IsSameTuning(temporary);
}

bool Tuning::SetName(const wchar_t* name) {
    if (name == nullptr) return false;
    name_ = name;
    return true;
}

void Tuning::SetSharps(bool set) {
    // Changes only bit 0, so the offset bits survive.
    data_ = static_cast<std::uint8_t>(set ? (data_ | sharpsMask) : (data_ & ~sharpsMask));
}

// Keeps the sharps bit, stores the magnitude shifted up one bit, and sets the sign bit for
// negatives. For example, -3 with sharps on gives 0x01 | (3 << 1) | 0x80 = 0x87.
bool Tuning::SetMusicNotationOffset(std::int8_t offset) {
    if (!IsValidMusicNotationOffset(offset)) return false;
    const int magnitude = offset < 0 ? -offset : offset;
    std::uint8_t data = static_cast<std::uint8_t>(data_ & sharpsMask);
    data |= static_cast<std::uint8_t>(magnitude << 1);
    if (offset < 0) data |= musicNotationOffsetSignMask;
    data_ = data;
    return true;
}

std::int8_t Tuning::GetMusicNotationOffset() const {
    // Reverses the packing: (0x87 & 0x7E) >> 1 = 3, and the sign bit then makes it -3.
    const int magnitude = (data_ & musicNotationOffsetValueMask) >> 1;
    return static_cast<std::int8_t>((data_ & musicNotationOffsetSignMask) ? -magnitude : magnitude);
}

bool Tuning::SetNote(std::uint32_t string, std::uint8_t note) {
    if (!IsValidString(string) || !wxIsValidMidiNote(note)) return false;
    // Only an existing string can be overwritten; this never adds a string.
    notes_[string] = note;
    return true;
}

std::uint8_t Tuning::GetNote(std::uint32_t string, bool applyMusicNotationOffset) const {
    if (!IsValidString(string)) return 60; // middle C stands in for a string that does not exist
    const std::uint8_t note = notes_[string];
    return applyMusicNotationOffset ? wxOffsetMidiNote(note, GetMusicNotationOffset()) : note;
}

wxString Tuning::GetNoteText(std::uint32_t string) const {
    if (!IsValidString(string)) return wxString();
    return wxGetMidiNoteText(notes_[string], UsesSharps());
}

bool Tuning::IsOpenStringNote(std::uint8_t note) const {
    return std::any_of(notes_.begin(), notes_.end(),
                       [note](std::uint8_t stored) { return stored != NO_NOTE && stored == note; });
}

// Lowest is the lowest open note plus the capo; highest is the highest open note plus the capo
// plus 24. For notes 64 and 40 with capo 2, that gives 42 and 90. With no notes the result stays
// at 255 and 0.
TuningNoteRange Tuning::GetNoteRange(std::uint8_t capo) const {
    int lowest = 255;
    int highest = 0;
    for (std::uint8_t note : notes_) {
        if (note == NO_NOTE) continue;
        lowest = std::min(lowest, note + capo);
        highest = std::max(highest, note + capo + 24);
    }
    TuningNoteRange range;
    range.width = lowest;
    range.height = highest;
    return range;
}

bool Tuning::AddTuningNotes(std::uint8_t note1, std::uint8_t note2, std::uint8_t note3, std::uint8_t note4,
                            std::uint8_t note5, std::uint8_t note6, std::uint8_t note7) {
    const std::uint8_t required[3] = {note1, note2, note3};
    const std::uint8_t optional[4] = {note4, note5, note6, note7};
    // Every note is checked before notes_ is touched, so a rejected call leaves the old tuning in
    // place.
    for (std::uint8_t note : required)
        if (!wxIsValidMidiNote(note)) return false;
    for (std::uint8_t note : optional)
        if (!wxIsValidMidiNote(note) && note != NO_NOTE) return false;

    notes_.assign(required, required + 3);
    for (std::uint8_t note : optional) {
        // A NO_NOTE ends the list, so notes after a gap are dropped: (64, 59, 55, NO_NOTE, 45)
        // keeps three strings.
        if (note == NO_NOTE) break;
        notes_.push_back(note);
    }
    return true;
}

wxString Tuning::GetSpelling() const {
    wxString spelling;
    bool first = true;
    // Walks from the last stored string back to the first and joins the note names with single
    // spaces.
    for (std::uint32_t string = GetStringCount(); string-- > 0;) {
        if (!first) spelling += wxS(" ");
        spelling += wxString::Format(wxS("%s"), GetNoteText(string));
        first = false;
    }
    return spelling;
}
