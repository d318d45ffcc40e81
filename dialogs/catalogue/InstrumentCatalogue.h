#pragma once
// The instruments and tuning presets a user can pick from. Constant data without any GUI:
// the instrument selector fills its lists from it, and tests check it headless.
// Rows are found by exact, case-sensitive comparison of their whole text.
#include <cstdint>
#include <string_view>

class Instrument;

namespace quarvel::catalogue {

// The row that stands between groups in both lists; never a valid choice.
inline constexpr const char* kSeparator = "-------------------";
inline constexpr int kNumInstrumentRows = 26;
inline constexpr int kMaxCatalogueStrings = 10;

// A tuning row: a preset (its label and one open-string MIDI note per string, lowest
// string first) or a separator (no notes).
struct TuningRow {
    const char* label;
    int numNotes;
    std::uint8_t notes[kMaxCatalogueStrings];

    bool isSeparator() const { return numNotes == 0; }
};

// An instrument row: its text, string count, the fret counts it offers (every count from
// minFrets to maxFrets), its default fret count and its tuning rows in list order.
// A separator row has no strings and no tuning rows.
struct InstrumentRow {
    const char* text;
    int numStrings;
    int minFrets;
    int maxFrets;
    int defaultFrets;
    const TuningRow* tunings;
    int numTunings;

    bool isSeparator() const { return numStrings == 0; }
};

// The 26 rows of the instrument list, in order.
extern const InstrumentRow kInstrumentRows[kNumInstrumentRows];

bool isSeparatorText(std::string_view text);
// The instrument row with exactly this text; nullptr for a separator or an unknown text.
const InstrumentRow* findInstrument(std::string_view text);
// The preset of instrument with exactly this label; nullptr for a separator or an
// unknown label.
const TuningRow* findPreset(const InstrumentRow& instrument, std::string_view label);

} // namespace quarvel::catalogue
