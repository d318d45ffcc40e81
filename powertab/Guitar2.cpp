/*
 * Defines the Guitar2 members: constructors that fill every setting, field-by-field copy and
 * comparison, stream reading and writing in one fixed order, two checked setters, and the legend
 * line that joins number, description and tuning spelling. DoSerialize and DoDeserialize must list
 * the fields in the same order for a saved guitar to read back.
 */
#include "powertab/Guitar2.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"
#include "powertab/PowerTabTextHelpers.h"

const wchar_t* const Guitar2::DEFAULT_DESCRIPTION = L"Untitled";

Guitar2::Guitar2() : description_(DEFAULT_DESCRIPTION) {}

// The numeric settings are stored as given; a null description becomes an empty string rather than
// DEFAULT_DESCRIPTION, and the tuning keeps its default-constructed value.
Guitar2::Guitar2(std::uint8_t number, const wchar_t* description, std::uint8_t preset, std::uint8_t initialVolume,
                 std::uint8_t pan, std::uint8_t reverb, std::uint8_t chorus, std::uint8_t tremolo,
                 std::uint8_t phaser, std::uint8_t capo)
    : number_(number), description_(description != nullptr ? description : L""), preset_(preset),
      initialVolume_(initialVolume), pan_(pan), reverb_(reverb), chorus_(chorus), tremolo_(tremolo),
      phaser_(phaser), capo_(capo) {}

// Every field must appear here, since the copy constructor and CloneObject copy through this
// operator; a field left out would keep its default in copies.
Guitar2& Guitar2::operator=(const Guitar2& other) {
    if (this != &other) {
        number_ = other.number_;
        description_ = other.description_;
        preset_ = other.preset_;
        initialVolume_ = other.initialVolume_;
        tuning_ = other.tuning_;
        pan_ = other.pan_;
        reverb_ = other.reverb_;
        chorus_ = other.chorus_;
        tremolo_ = other.tremolo_;
        phaser_ = other.phaser_;
        capo_ = other.capo_;
    }
    return *this;
}

bool Guitar2::operator==(const Guitar2& other) const {
    return number_ == other.number_ && description_ == other.description_ && preset_ == other.preset_ &&
           initialVolume_ == other.initialVolume_ && tuning_ == other.tuning_ && pan_ == other.pan_ &&
           reverb_ == other.reverb_ && chorus_ == other.chorus_ && tremolo_ == other.tremolo_ &&
           phaser_ == other.phaser_ && capo_ == other.capo_;
}

// Writes number, description, the eight one-byte playback and capo settings, then the tuning,
// stopping at the first stream failure.
bool Guitar2::DoSerialize(PowerTabOutputStream& stream) {
    stream << number_;
    if (!stream.CheckState()) return false;
    stream.WriteMFCString(description_);
    if (!stream.CheckState()) return false;
    stream << preset_ << initialVolume_ << pan_ << reverb_ << chorus_ << tremolo_ << phaser_ << capo_;
    if (!stream.CheckState()) return false;
    if (!tuning_.Serialize(stream)) return false;
    return stream.CheckState();
}

bool Guitar2::DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) {
    stream >> number_;
    if (!stream.CheckState()) return false;
    stream.ReadMFCString(description_);
    if (!stream.CheckState()) return false;
    stream >> preset_ >> initialVolume_ >> pan_ >> reverb_ >> chorus_ >> tremolo_ >> phaser_ >> capo_;
    if (!stream.CheckState()) return false;
    if (!tuning_.Deserialize(stream, version)) return false;
    return stream.CheckState();
}

// A null pointer returns false and keeps the old description; an empty string is accepted.
bool Guitar2::SetDescription(const wchar_t* description) {
    if (description == nullptr) return false;
    description_ = description;
    return true;
}

// A tuning that fails IsValid is rejected and the current tuning is kept.
bool Guitar2::SetTuning(const Tuning& tuning) {
    if (!tuning.IsValid()) return false;
    tuning_ = tuning;
    return true;
}

// number_ counts from 0, so guitar 0 passes 1 to wxArabicToRoman.
wxString Guitar2::GetLegendText() const {
    return wxString::Format(wxS("Gtr. %s - %s - %s"), wxArabicToRoman(number_ + 1, true), description_,
                            GetTuningSpelling());
}
