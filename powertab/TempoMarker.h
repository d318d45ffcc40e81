/*
 * Declares TempoMarker, a SystemSymbol whose data word packs kind, beat type, listesso beat type,
 * triplet feel and beats per minute into the separate bit ranges named in Masks. The description
 * is a wide string held outside the word. Each getter masks and shifts out its range. Each setter
 * checks the value with a static validator and returns false, changing nothing, on refusal. Copy,
 * assignment and equality extend the base's with the description.
 */
#pragma once
// A tempo indication: a standard marker (beat type, beats per minute, triplet feel), a
// listesso (one beat type equals another) or an alteration of pace, with a description.
#include <cstdint>

#include <wx/string.h>

#include "powertab/SystemSymbol.h"

class TempoMarker : public SystemSymbol {
public:
    // In BeatTypes, 2 is quarter.
    static constexpr std::uint8_t DEFAULT_BEAT_TYPE = 2;
    // IsValidBeatsPerMinute accepts 40 to 300 inclusive.
    static constexpr std::uint32_t MIN_BEATS_PER_MINUTE = 40;
    static constexpr std::uint32_t MAX_BEATS_PER_MINUTE = 300;
    static constexpr std::uint32_t DEFAULT_BEATS_PER_MINUTE = 120;
    static const wchar_t* const DEFAULT_DESCRIPTION;

    // Stored in 2 bits, values 0 to 3.
    enum Types : std::uint8_t { notShown = 0, standardMarker = 1, listesso = 2, alterationOfPace = 3 };
    // Ten codes, 0 to 9, in a 4-bit field; the listesso beat type uses the same codes.
    enum BeatTypes : std::uint8_t {
        half = 0, halfDotted, quarter, quarterDotted, eighth, eighthDotted,
        sixteenth, sixteenthDotted, thirtySecond, thirtySecondDotted
    };
    // Five values, 0 to 4, held in a 3-bit field.
    enum TripletFeelTypes : std::uint8_t {
        noTripletFeel = 0, tripletFeelEighth, tripletFeelSixteenth, tripletFeelEighthOff, tripletFeelSixteenthOff
    };
    // For alteration-of-pace markers, these values are stored in the beat type field.
    enum AlterationOfPaceTypes : std::uint8_t { accelerando = 0, ritardando = 1 };
    // The fields do not overlap: bits 27-28, 23-26, 19-22, 16-18 and 0-15. Bits 29-31 belong to no
    // mask.
    enum Masks : std::uint32_t {
        typeMask = 0x18000000,
        beatTypeMask = 0x07800000,
        listessoBeatTypeMask = 0x00780000,
        tripletFeelTypeMask = 0x00070000,
        beatsPerMinuteMask = 0x0000FFFF,
    };

    TempoMarker();
    TempoMarker(std::uint32_t system, std::uint32_t position, std::uint8_t beatType, std::uint32_t beatsPerMinute,
                const wchar_t* description, std::uint8_t tripletFeelType);
    TempoMarker(std::uint32_t system, std::uint32_t position, std::uint8_t beatType, std::uint8_t listessoBeatType,
                const wchar_t* description);
    TempoMarker(std::uint32_t system, std::uint32_t position, bool accelerando);
    // Copies the base fields and the description.
    TempoMarker(const TempoMarker& other) : SystemSymbol(other), description_(other.description_) {}
    TempoMarker& operator=(const TempoMarker& other);
    bool operator==(const TempoMarker& other) const {
        return SystemSymbol::operator==(other) && description_ == other.description_;
    }
    bool operator!=(const TempoMarker& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new TempoMarker(*this); }
    wxString GetMFCClassName() const override { return wxS("CTempoMarker"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    // The arguments are unsigned, so each check needs only an upper bound.
    static bool IsValidType(std::uint8_t type) { return type <= alterationOfPace; }
    static bool IsValidBeatType(std::uint8_t beatType) { return beatType <= thirtySecondDotted; }
    static bool IsValidTripletFeelType(std::uint8_t tripletFeelType) { return tripletFeelType <= tripletFeelSixteenthOff; }
    static bool IsValidBeatsPerMinute(std::uint32_t beatsPerMinute) {
        return beatsPerMinute >= MIN_BEATS_PER_MINUTE && beatsPerMinute <= MAX_BEATS_PER_MINUTE;
    }

    // Each builder returns false on a bad argument without touching the marker, except
    // SetAlterationOfPace, which always succeeds.
    bool SetStandardMarker(std::uint8_t beatType, std::uint32_t beatsPerMinute, const wchar_t* description,
                           std::uint8_t tripletFeelType = noTripletFeel);
    bool SetListesso(std::uint8_t beatType, std::uint8_t listessoBeatType, const wchar_t* description);
    bool SetAlterationOfPace(bool accelerando);

    bool SetType(std::uint8_t type);
    std::uint8_t GetType() const { return static_cast<std::uint8_t>((data_ & typeMask) >> 27); }
    bool IsAlterationOfPace() const { return GetType() == alterationOfPace; }
    bool SetBeatType(std::uint8_t beatType);
    std::uint8_t GetBeatType() const { return static_cast<std::uint8_t>((data_ & beatTypeMask) >> 23); }
    bool SetListessoBeatType(std::uint8_t beatType);
    std::uint8_t GetListessoBeatType() const { return static_cast<std::uint8_t>((data_ & listessoBeatTypeMask) >> 19); }
    bool SetTripletFeelType(std::uint8_t tripletFeelType);
    std::uint8_t GetTripletFeelType() const { return static_cast<std::uint8_t>((data_ & tripletFeelTypeMask) >> 16); }
    bool SetBeatsPerMinute(std::uint32_t beatsPerMinute);
    std::uint32_t GetBeatsPerMinute() const { return data_ & beatsPerMinuteMask; }
    bool SetDescription(const wchar_t* description);
    wxString GetDescription() const { return description_; }

private:
    // Kept out of the data word and streamed after it as an MFC string.
    wxString description_;
};

// The score's owning list of TempoMarker objects.
class TempoMarkerArray : public PowerTabObjectArray<TempoMarker> {};
