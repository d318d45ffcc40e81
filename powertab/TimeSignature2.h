/*
 * Holds a bar's time signature as one packed 32-bit word plus a separate pulses-per-measure byte.
 * The meter, the common/cut-time, brackets and shown flags, and a four-beat beaming pattern each
 * sit in their own bit field of that word. The static validators check values before the setters
 * store them. Equality, copying and serialization all work on the packed word and the pulses byte
 * together.
 */
#pragma once
// The time signature of a bar line: meter, beaming pattern, common/cut time, shown flag
// (one packed 32-bit word) and the pulses per measure.
#include <cstdint>

#include <wx/string.h>

#include "powertab/PowerTabObject.h"

class TimeSignature2 : public PowerTabObject {
public:
    // Bit pattern of a fresh signature; it is read through the masks in Flags like any stored
    // word.
    static constexpr std::uint32_t DEFAULT_DATA = 0x1A018000;
    static constexpr std::uint8_t DEFAULT_PULSES = 4;
    static constexpr std::uint8_t MIN_BEATSPERMEASURE = 1;
    static constexpr std::uint8_t MAX_BEATSPERMEASURE = 32;
    static constexpr std::uint8_t MIN_BEATAMOUNT = 2;
    static constexpr std::uint8_t MAX_BEATAMOUNT = 32;
    static constexpr std::uint8_t MIN_PULSES = 0;
    static constexpr std::uint8_t MAX_PULSES = 32;

    // Layout of the packed word. Beats per measure uses the top five bits and beat amount the next
    // three, and meterMask covers both. Bits 20 to 23 hold the four flags. The low 20 bits hold
    // four 5-bit beaming fields, beat 1 highest. The last three values are GetText selectors, not
    // bits of the word.
    enum Flags : std::uint32_t {
        beatsPerMeasureMask = 0xF8000000,
        beatAmountMask = 0x07000000,
        meterMask = 0xFF000000,
        cutTime = 0x00800000,
        commonTime = 0x00400000,
        brackets = 0x00200000,
        show = 0x00100000,
        beamingPatternBeat1Mask = 0x000F8000,
        beamingPatternBeat2Mask = 0x00007C00,
        beamingPatternBeat3Mask = 0x000003E0,
        beamingPatternBeat4Mask = 0x0000001F,
        beamingPatternMask = 0x000FFFFF,
        textBeatsPerMeasure = 0,
        textBeatAmount = 1,
        textFull = 2,
    };

    TimeSignature2() = default;
    TimeSignature2(std::uint8_t beatsPerMeasure, std::uint8_t beatAmount);
    // Copies only the packed word and the pulses; the base part starts fresh rather than copied.
    TimeSignature2(const TimeSignature2& other) : PowerTabObject(), data_(other.data_), pulses_(other.pulses_) {}
    TimeSignature2& operator=(const TimeSignature2& other);
    // Two signatures are equal only if every packed bit matches, so a hidden copy of a shown meter
    // compares unequal.
    bool operator==(const TimeSignature2& other) const { return data_ == other.data_ && pulses_ == other.pulses_; }
    bool operator!=(const TimeSignature2& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new TimeSignature2(*this); }
    wxString GetMFCClassName() const override { return wxS("CTimeSignature22"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    static bool IsValidBeatsPerMeasure(std::uint8_t beatsPerMeasure) {
        return beatsPerMeasure >= MIN_BEATSPERMEASURE && beatsPerMeasure <= MAX_BEATSPERMEASURE;
    }
    static bool IsValidBeatAmount(std::uint8_t beatAmount) {
        // Only powers of two from 2 to 32 pass; for example 2, 4 and 8 pass and 6 fails.
        return beatAmount == 2 || beatAmount == 4 || beatAmount == 8 || beatAmount == 16 || beatAmount == 32;
    }
    // Zero is allowed for beats 2 to 4 but never for the first beat; any beat above 32 fails.
    static bool IsValidBeamingPatternBeat(std::uint8_t beat, bool firstBeat) {
        return beat <= 32 && !(firstBeat && beat == 0);
    }
    // A range test over the flag bits: show alone (0x00100000) passes and so does the OR of all
    // four flags, while a beaming-pattern bit such as 0x1 falls below show and fails.
    static bool IsValidFlag(std::uint32_t flag) { return flag >= show && flag <= (cutTime | commonTime | brackets | show); }
    static bool IsValidPulses(std::uint8_t pulses) { return pulses <= MAX_PULSES; }

    bool SetMeter(std::uint8_t beatsPerMeasure, std::uint8_t beatAmount);
    void GetMeter(std::uint8_t& beatsPerMeasure, std::uint8_t& beatAmount) const;
    bool IsCompoundTime() const;
    bool IsQuadrupleTime() const;
    std::uint32_t GetMeasureTotal() const;
    std::uint32_t GetBasicBeat() const;

    bool SetBeatsPerMeasure(std::uint8_t beatsPerMeasure);
    std::uint8_t GetBeatsPerMeasure() const;
    bool SetBeatAmount(std::uint8_t beatAmount);
    std::uint8_t GetBeatAmount() const;

    bool SetBeamingPattern(std::uint8_t beat1, std::uint8_t beat2 = 0, std::uint8_t beat3 = 0, std::uint8_t beat4 = 0);
    void GetBeamingPattern(std::uint8_t& beat1, std::uint8_t& beat2, std::uint8_t& beat3, std::uint8_t& beat4) const;
    bool SetBeamingPatternFromwxUint32(std::uint32_t beamingPattern);
    std::uint32_t GetBeamingPatternAswxUint32() const;

    bool SetFlag(std::uint32_t flag);
    bool ClearFlag(std::uint32_t flag);
    bool IsFlagSet(std::uint32_t flag) const;
    bool Show() { return SetFlag(show); }
    bool Hide() { return ClearFlag(show); }
    bool IsShown() const { return IsFlagSet(show); }
    bool SetCommonTime();
    bool IsCommonTime() const { return IsFlagSet(commonTime); }
    bool SetCutTime();
    bool IsCutTime() const { return IsFlagSet(cutTime); }

    bool SetPulses(std::uint8_t pulses);
    std::uint8_t GetPulses() const { return pulses_; }

    wxString GetText(std::uint32_t textType) const;

    std::uint32_t GetData() const { return data_; }
    // Stores the word as given, with none of the checks the field setters apply.
    void SetData(std::uint32_t data) { data_ = data; }

private:
    std::uint32_t data_ = DEFAULT_DATA;
    // Kept outside the packed word, so it is compared, copied and serialized separately from
    // data_.
    std::uint8_t pulses_ = DEFAULT_PULSES;
};
