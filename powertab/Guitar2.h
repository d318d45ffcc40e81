/*
 * Declares Guitar2 with its default and range constants, inline getters, the PowerTabObject
 * overrides used for cloning and stream I/O, and Guitar2Array; the out-of-line members are in
 * Guitar2.cpp. Only description and tuning have setters, so the other settings change only through
 * the constructor, copying or DoDeserialize.
 */
#pragma once
// One instrument of a score: number, description, MIDI playback settings, capo and tuning.
#include <cstdint>

#include <wx/string.h>

#include "powertab/PowerTabObject.h"
#include "powertab/Tuning.h"

class Guitar2 : public PowerTabObject {
public:
    // Defaults used by the in-class field initializers; the preset, volume, pan and effect values
    // all lie in 0..127.
    static constexpr std::uint8_t DEFAULT_NUMBER = 0;
    static const wchar_t* const DEFAULT_DESCRIPTION;
    static constexpr std::uint8_t DEFAULT_PRESET = 25;
    static constexpr std::uint8_t DEFAULT_INITIAL_VOLUME = 104;
    // Pan runs from 0 at hard left through 64 at center to 127 at hard right.
    static constexpr std::uint8_t PAN_HARD_LEFT = 0;
    static constexpr std::uint8_t PAN_CENTER = 64;
    static constexpr std::uint8_t PAN_HARD_RIGHT = 127;
    static constexpr std::uint8_t DEFAULT_PAN = PAN_CENTER;
    static constexpr std::uint8_t DEFAULT_REVERB = 0;
    static constexpr std::uint8_t DEFAULT_CHORUS = 0;
    static constexpr std::uint8_t DEFAULT_TREMOLO = 0;
    static constexpr std::uint8_t DEFAULT_PHASER = 0;
    static constexpr std::uint8_t DEFAULT_CAPO = 0;
    // Ranges for each setting; capo stops at 12 while the other settings use 0..127.
    static constexpr std::uint8_t MIN_PRESET = 0;
    static constexpr std::uint8_t MAX_PRESET = 127;
    static constexpr std::uint8_t MIN_INITIAL_VOLUME = 0;
    static constexpr std::uint8_t MAX_INITIAL_VOLUME = 127;
    static constexpr std::uint8_t MIN_PAN = 0;
    static constexpr std::uint8_t MAX_PAN = 127;
    static constexpr std::uint8_t MIN_REVERB = 0;
    static constexpr std::uint8_t MAX_REVERB = 127;
    static constexpr std::uint8_t MIN_CHORUS = 0;
    static constexpr std::uint8_t MAX_CHORUS = 127;
    static constexpr std::uint8_t MIN_TREMOLO = 0;
    static constexpr std::uint8_t MAX_TREMOLO = 127;
    static constexpr std::uint8_t MIN_PHASER = 0;
    static constexpr std::uint8_t MAX_PHASER = 127;
    static constexpr std::uint8_t MIN_CAPO = 0;
    static constexpr std::uint8_t MAX_CAPO = 12;

    Guitar2();
    Guitar2(std::uint8_t number, const wchar_t* description, std::uint8_t preset, std::uint8_t initialVolume,
            std::uint8_t pan, std::uint8_t reverb, std::uint8_t chorus, std::uint8_t tremolo, std::uint8_t phaser,
            std::uint8_t capo);
    // Delegates to the default constructor, then copies through operator=, so that operator
    // decides what a copy holds.
    Guitar2(const Guitar2& other) : Guitar2() { *this = other; }
    Guitar2& operator=(const Guitar2& other);
    bool operator==(const Guitar2& other) const;
    bool operator!=(const Guitar2& other) const { return !operator==(other); }

    // Returns a new heap copy made through the copy constructor.
    PowerTabObject* CloneObject() const override { return new Guitar2(*this); }
    // Class name and schema number returned to PowerTabObject callers; both are constants for
    // every Guitar2.
    wxString GetMFCClassName() const override { return wxS("CGuitar"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    // number_ counts from 0; GetLegendText adds 1 for display.
    std::uint8_t GetNumber() const { return number_; }
    bool SetDescription(const wchar_t* description);
    wxString GetDescription() const { return description_; }
    std::uint8_t GetPreset() const { return preset_; }
    std::uint8_t GetInitialVolume() const { return initialVolume_; }
    std::uint8_t GetPan() const { return pan_; }
    std::uint8_t GetReverb() const { return reverb_; }
    std::uint8_t GetChorus() const { return chorus_; }
    std::uint8_t GetTremolo() const { return tremolo_; }
    std::uint8_t GetPhaser() const { return phaser_; }
    std::uint8_t GetCapo() const { return capo_; }

    bool SetTuning(const Tuning& tuning);
    const Tuning& GetTuning() const { return tuning_; }
    wxString GetTuningSpelling() const { return tuning_.GetSpelling(); }

    wxString GetLegendText() const;

private:
    // Initialized from the DEFAULT constants; description_ has no initializer and is set by each
    // constructor.
    std::uint8_t number_ = DEFAULT_NUMBER;
    wxString description_;
    std::uint8_t preset_ = DEFAULT_PRESET;
    std::uint8_t initialVolume_ = DEFAULT_INITIAL_VOLUME;
    std::uint8_t pan_ = DEFAULT_PAN;
    std::uint8_t reverb_ = DEFAULT_REVERB;
    std::uint8_t chorus_ = DEFAULT_CHORUS;
    std::uint8_t tremolo_ = DEFAULT_TREMOLO;
    std::uint8_t phaser_ = DEFAULT_PHASER;
    std::uint8_t capo_ = DEFAULT_CAPO;
    // Changed only by SetTuning, which checks IsValid, or wholesale by operator= and
    // DoDeserialize.
    Tuning tuning_;
};

// The score's owning list of Guitar2 objects.
class Guitar2Array : public PowerTabObjectArray<Guitar2> {};
