/*
 * Implements a time signature packed into one 32-bit word plus a separate pulse count. The word
 * holds beats per measure minus one, the beat amount as a power-of-two code, a four-beat beaming
 * pattern and the common and cut time flags. Getters check the common and cut flags before the
 * stored fields, so either flag overrides them. SetMeter is the usual entry: it stores the meter,
 * then derives a default beaming pattern and pulse count from it.
 */
#include "powertab/TimeSignature2.h"

#include "powertab/PowerTabInputStream.h"
#include "powertab/PowerTabOutputStream.h"

namespace {

// Durations in the class are counted in 1/2880 of a whole note.
const std::uint32_t wholeNote = 2880;

// Zero packs to 0, and a beat b of 2 or more packs to b-1. A field f unpacks to f+1, except that 0
// unpacks to 0. A beat of 1, if accepted, also packs to 0 and reads back as 0.
std::uint32_t packLaterBeat(std::uint8_t beat) { return beat == 0 ? 0u : static_cast<std::uint32_t>(beat - 1); }
std::uint8_t unpackLaterBeat(std::uint32_t field) { return field == 0 ? 0 : static_cast<std::uint8_t>(field + 1); }

} // namespace

// If the beat amount is refused, beats per measure is already stored, and no beaming pattern or
// pulses are set.
TimeSignature2::TimeSignature2(std::uint8_t beatsPerMeasure, std::uint8_t beatAmount) {
    SetMeter(beatsPerMeasure, beatAmount);
}

// Copies only the packed word and the pulse count.
TimeSignature2& TimeSignature2::operator=(const TimeSignature2& other) {
    if (this != &other) {
        data_ = other.data_;
        pulses_ = other.pulses_;
    }
    return *this;
}

bool TimeSignature2::DoSerialize(PowerTabOutputStream& stream) {
    // The word comes before the pulse count; reading uses the same order and ignores the version.
    stream << data_ << pulses_;
    return stream.CheckState();
}

bool TimeSignature2::DoDeserialize(PowerTabInputStream& stream, std::uint16_t /*version*/) {
    stream >> data_ >> pulses_;
    return stream.CheckState();
}

// Default first beaming beat: for amounts up to 8 it is 4 in 4/4 and otherwise basic beat / 360.
// For 16 it is basic beat / 180, and for anything else basic beat / 90. Pulses are measure total /
// basic beat. Example 6/8: basic beat 1080, beat1 3, total 2160, pulses 2. Example 3/4: basic beat
// 720, beat1 2, pulses 3.
bool TimeSignature2::SetMeter(std::uint8_t beatsPerMeasure, std::uint8_t beatAmount) {
    if (!SetBeatsPerMeasure(beatsPerMeasure)) return false;
    if (!SetBeatAmount(beatAmount)) return false;

    // The setters above cleared the common and cut flags, so these getters return the stored
    // values.
    const std::uint8_t amount = GetBeatAmount();
    const std::uint32_t basicBeat = GetBasicBeat();
    std::uint8_t beat1 = 0;
    if (amount <= 8) {
        beat1 = (GetBeatsPerMeasure() == 4 && amount == 4) ? 4 : static_cast<std::uint8_t>(basicBeat / 360);
    } else if (amount == 16) {
        beat1 = static_cast<std::uint8_t>(basicBeat / 180);
    } else {
        beat1 = static_cast<std::uint8_t>(basicBeat / 90);
    }
    SetBeamingPattern(beat1, 0, 0, 0);
    SetPulses(static_cast<std::uint8_t>(GetMeasureTotal() / basicBeat));
    return true;
}

void TimeSignature2::GetMeter(std::uint8_t& beatsPerMeasure, std::uint8_t& beatAmount) const {
    beatsPerMeasure = GetBeatsPerMeasure();
    beatAmount = GetBeatAmount();
}

// Three is excluded, so 3/4 and 3/8 stay simple while 6, 9 and 12 beats count as compound.
bool TimeSignature2::IsCompoundTime() const {
    const std::uint8_t beats = GetBeatsPerMeasure();
    return beats % 3 == 0 && beats != 3;
}

// Twelve counts as four groups of three.
bool TimeSignature2::IsQuadrupleTime() const {
    const std::uint8_t beats = GetBeatsPerMeasure();
    return beats == 4 || beats == 12;
}

// Example 7/8: (2880/8)*7 = 2520.
std::uint32_t TimeSignature2::GetMeasureTotal() const {
    // A beat amount that only a file can bring may read as 1, 64 or 128; none is 0.
    return (wholeNote / GetBeatAmount()) * GetBeatsPerMeasure();
}

// Compound time groups three beat units: 6/8 gives 3*2880/8 = 1080, while simple 3/4 gives 720.
std::uint32_t TimeSignature2::GetBasicBeat() const {
    const std::uint32_t amount = GetBeatAmount();
    return IsCompoundTime() ? (wholeNote * 3) / amount : wholeNote / amount;
}

// Clearing the common and cut flags lets the getters read the stored field. The value is stored as
// beats-1 from bit 27, so 12 becomes 11<<27.
bool TimeSignature2::SetBeatsPerMeasure(std::uint8_t beatsPerMeasure) {
    if (!IsValidBeatsPerMeasure(beatsPerMeasure)) return false;
    ClearFlag(commonTime);
    ClearFlag(cutTime);
    data_ = (data_ & ~beatsPerMeasureMask) | (static_cast<std::uint32_t>(beatsPerMeasure - 1) << 27);
    return true;
}

std::uint8_t TimeSignature2::GetBeatsPerMeasure() const {
    if (IsCommonTime()) return 4;
    if (IsCutTime()) return 2;
    return static_cast<std::uint8_t>(((data_ & beatsPerMeasureMask) >> 27) + 1);
}

// Finds the smallest code with 2^code at least beatAmount, so 8 gives code 3, stored from bit 24.
// A non-power of two rounds up: 6 gives 3 and reads back as 8, if the validator lets it through.
bool TimeSignature2::SetBeatAmount(std::uint8_t beatAmount) {
    if (!IsValidBeatAmount(beatAmount)) return false;
    ClearFlag(commonTime);
    ClearFlag(cutTime);
    std::uint32_t code = 0;
    while ((1u << code) < beatAmount) ++code;
    data_ = (data_ & ~beatAmountMask) | (code << 24);
    return true;
}

std::uint8_t TimeSignature2::GetBeatAmount() const {
    if (IsCommonTime()) return 4;
    if (IsCutTime()) return 2;
    return static_cast<std::uint8_t>(1u << ((data_ & beatAmountMask) >> 24));
}

// Beat 1 is stored as beat1-1 from bit 15, and the later beats go through packLaterBeat into 5-bit
// fields at bits 10, 5 and 0. Example (3,3,0,0): (2<<15)|(2<<10) = 0x10800.
bool TimeSignature2::SetBeamingPattern(std::uint8_t beat1, std::uint8_t beat2, std::uint8_t beat3, std::uint8_t beat4) {
    if (!IsValidBeamingPatternBeat(beat1, true) || !IsValidBeamingPatternBeat(beat2, false) ||
        !IsValidBeamingPatternBeat(beat3, false) || !IsValidBeamingPatternBeat(beat4, false))
        return false;
    const std::uint32_t pattern = (static_cast<std::uint32_t>(beat1 - 1) << 15) | (packLaterBeat(beat2) << 10) |
                                  (packLaterBeat(beat3) << 5) | packLaterBeat(beat4);
    data_ = (data_ & ~beamingPatternMask) | pattern;
    return true;
}

void TimeSignature2::GetBeamingPattern(std::uint8_t& beat1, std::uint8_t& beat2, std::uint8_t& beat3,
                                       std::uint8_t& beat4) const {
    beat1 = static_cast<std::uint8_t>(((data_ & beamingPatternBeat1Mask) >> 15) + 1);
    beat2 = unpackLaterBeat((data_ & beamingPatternBeat2Mask) >> 10);
    beat3 = unpackLaterBeat((data_ & beamingPatternBeat3Mask) >> 5);
    beat4 = unpackLaterBeat(data_ & beamingPatternBeat4Mask);
}

// Beat 1 is the low byte and beat 4 the high byte, so 0x00000303 becomes (3,3,0,0).
bool TimeSignature2::SetBeamingPatternFromwxUint32(std::uint32_t beamingPattern) {
    return SetBeamingPattern(static_cast<std::uint8_t>(beamingPattern & 0xFF),
                             static_cast<std::uint8_t>((beamingPattern >> 8) & 0xFF),
                             static_cast<std::uint8_t>((beamingPattern >> 16) & 0xFF),
                             static_cast<std::uint8_t>((beamingPattern >> 24) & 0xFF));
}

std::uint32_t TimeSignature2::GetBeamingPatternAswxUint32() const {
    std::uint8_t beat1 = 0, beat2 = 0, beat3 = 0, beat4 = 0;
    GetBeamingPattern(beat1, beat2, beat3, beat4);
    return static_cast<std::uint32_t>(beat1) | (static_cast<std::uint32_t>(beat2) << 8) |
           (static_cast<std::uint32_t>(beat3) << 16) | (static_cast<std::uint32_t>(beat4) << 24);
}

// Common and cut time exclude each other: setting one clears the other before the flag is OR-ed
// in.
bool TimeSignature2::SetFlag(std::uint32_t flag) {
    if (!IsValidFlag(flag)) return false;
    if (flag & commonTime) data_ &= ~static_cast<std::uint32_t>(cutTime);
    if (flag & cutTime) data_ &= ~static_cast<std::uint32_t>(commonTime);
    data_ |= flag;
    return true;
}

bool TimeSignature2::ClearFlag(std::uint32_t flag) {
    if (!IsValidFlag(flag)) return false;
    data_ &= ~flag;
    return true;
}

bool TimeSignature2::IsFlagSet(std::uint32_t flag) const {
    if (!IsValidFlag(flag)) return false;
    // When flag has several bits, every one of them must be set.
    return (data_ & flag) == flag;
}

// SetMeter clears both flags, so the flag must be set after it; the stored fields then also hold
// 4/4.
bool TimeSignature2::SetCommonTime() {
    SetMeter(4, 4);
    return SetFlag(commonTime);
}

bool TimeSignature2::SetCutTime() {
    SetMeter(2, 2);
    return SetFlag(cutTime);
}

bool TimeSignature2::SetPulses(std::uint8_t pulses) {
    if (!IsValidPulses(pulses)) return false;
    pulses_ = pulses;
    return true;
}

// Any textType other than the two single-part kinds returns the full text, such as "6/8".
wxString TimeSignature2::GetText(std::uint32_t textType) const {
    if (textType == textBeatsPerMeasure) return wxString::Format(wxS("%d"), GetBeatsPerMeasure());
    if (textType == textBeatAmount) return wxString::Format(wxS("%d"), GetBeatAmount());
    return wxString::Format(wxS("%d/%d"), GetBeatsPerMeasure(), GetBeatAmount());
}
