/*
 * Declares the tuning object and the range pair it reports. Tuning keeps its string notes in a
 * vector whose size is the string count. The music-notation offset and sharps flag share one byte,
 * laid out by Flags. Three to seven strings count as valid, but the vector can hold any number,
 * and IsValid reports whether it is in range.
 */
#pragma once
// The tuning of one guitar: a name, the music-notation offset and sharps flag packed into
// one byte, and the MIDI note of each open string, highest-pitched string first.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "powertab/PowerTabObject.h"

// A pair of MIDI notes: width is the lowest, height the highest (the toolkit's size layout).
struct TuningNoteRange {
    int width = 0;
    int height = 0;
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool operator==(const TuningNoteRange& other) const { return width == other.width && height == other.height; }
};

class Tuning : public PowerTabObject {
public:
    static const wchar_t* const DEFAULT_NAME;
    static constexpr std::uint8_t DEFAULT_DATA = 0;
    static constexpr std::int8_t MIN_MUSIC_NOTATION_OFFSET = -12;
    static constexpr std::int8_t MAX_MUSIC_NOTATION_OFFSET = 12;
    static constexpr std::uint32_t MIN_STRING_COUNT = 3;
    static constexpr std::uint32_t MAX_STRING_COUNT = 7;
    // Stands for a missing string in the seven-note arguments.
    static constexpr std::uint8_t NO_NOTE = 255;

    // Bit 0 is the sharps flag, bits 1 to 6 the offset magnitude and bit 7 its sign. The largest
    // allowed magnitude, 12, packs to 0x18, well inside the 0x7E field.
    enum Flags : std::uint8_t { sharpsMask = 0x01, musicNotationOffsetValueMask = 0x7E, musicNotationOffsetSignMask = 0x80 };

    Tuning() = default;
    Tuning(const wchar_t* name, std::int8_t musicNotationOffset, bool sharps, std::uint8_t note1, std::uint8_t note2,
           std::uint8_t note3, std::uint8_t note4 = NO_NOTE, std::uint8_t note5 = NO_NOTE,
           std::uint8_t note6 = NO_NOTE, std::uint8_t note7 = NO_NOTE);
    // The members are default-initialized first and then overwritten by operator=.
    Tuning(const Tuning& other) : PowerTabObject() { *this = other; }
    Tuning& operator=(const Tuning& other);
    bool operator==(const Tuning& other) const;
    bool operator!=(const Tuning& other) const { return !operator==(other); }

    PowerTabObject* CloneObject() const override { return new Tuning(*this); }
    wxString GetMFCClassName() const override { return wxS("CTuning"); }
    std::uint16_t GetMFCClassSchema() const override { return 1; }
    bool DoSerialize(PowerTabOutputStream& stream) override;
    bool DoDeserialize(PowerTabInputStream& stream, std::uint16_t version) override;

    bool SetTuning(const wchar_t* name, std::int8_t musicNotationOffset, bool sharps, std::uint8_t note1,
                   std::uint8_t note2, std::uint8_t note3, std::uint8_t note4 = NO_NOTE,
                   std::uint8_t note5 = NO_NOTE, std::uint8_t note6 = NO_NOTE, std::uint8_t note7 = NO_NOTE);
    bool SetTuningFromString(const wchar_t* text);
    bool IsSameTuning(const Tuning& other) const;
    bool IsSameTuning(std::uint8_t note1, std::uint8_t note2, std::uint8_t note3, std::uint8_t note4 = NO_NOTE,
                      std::uint8_t note5 = NO_NOTE, std::uint8_t note6 = NO_NOTE,
                      std::uint8_t note7 = NO_NOTE) const;

    bool SetName(const wchar_t* name);
    wxString GetName() const { return name_; }

    void SetSharps(bool set = true);
    // True only when bit 0 is set; the offset bits do not affect it.
    bool UsesSharps() const { return (data_ & sharpsMask) == sharpsMask; }

    static bool IsValidMusicNotationOffset(std::int8_t offset) {
        return offset >= MIN_MUSIC_NOTATION_OFFSET && offset <= MAX_MUSIC_NOTATION_OFFSET;
    }
    bool SetMusicNotationOffset(std::int8_t offset);
    std::int8_t GetMusicNotationOffset() const;

    // Three to seven inclusive. DeleteNoteArrayContents leaves zero strings, which fails this
    // check.
    static bool IsValidStringCount(std::uint32_t count) { return count >= MIN_STRING_COUNT && count <= MAX_STRING_COUNT; }
    std::uint32_t GetStringCount() const { return static_cast<std::uint32_t>(notes_.size()); }
    // Every stored index from 0 to size - 1 is valid, even when the count is outside 3 to 7.
    bool IsValidString(std::uint32_t string) const { return string < GetStringCount(); }
    bool IsValid() const { return IsValidStringCount(GetStringCount()); }

    bool SetNote(std::uint32_t string, std::uint8_t note);
    std::uint8_t GetNote(std::uint32_t string, bool applyMusicNotationOffset = false) const;
    wxString GetNoteText(std::uint32_t string) const;
    bool IsOpenStringNote(std::uint8_t note) const;
    TuningNoteRange GetNoteRange(std::uint8_t capo) const;
    bool AddTuningNotes(std::uint8_t note1, std::uint8_t note2, std::uint8_t note3, std::uint8_t note4 = NO_NOTE,
                        std::uint8_t note5 = NO_NOTE, std::uint8_t note6 = NO_NOTE, std::uint8_t note7 = NO_NOTE);
    void DeleteNoteArrayContents() { notes_.clear(); }

    wxString GetSpelling() const;

    // The raw packed byte, laid out as in Flags.
    std::uint8_t GetData() const { return data_; }

private:
    wxString name_;
    // Starts at 0: flats, with an offset of 0.
    std::uint8_t data_ = DEFAULT_DATA;
    std::vector<std::uint8_t> notes_;
};
