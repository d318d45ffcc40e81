/*
 * Linear lookups over the constant catalogue by exact text. Separators never match, so callers get
 * nullptr for them just as for an unknown text.
 */
#include "dialogs/catalogue/InstrumentCatalogue.h"

namespace quarvel::catalogue {

bool isSeparatorText(std::string_view text) { return text == kSeparator; }

const InstrumentRow* findInstrument(std::string_view text) {
    for (const InstrumentRow& row : kInstrumentRows)
        if (!row.isSeparator() && text == row.text) return &row;
    return nullptr;
}

const TuningRow* findPreset(const InstrumentRow& instrument, std::string_view label) {
    // The loop is bounded by numTunings, so a separator instrument (no tuning rows, count 0) gives
    // nullptr without reading tunings.
    for (int i = 0; i < instrument.numTunings; ++i) {
        const TuningRow& row = instrument.tunings[i];
        if (!row.isSeparator() && label == row.label) return &row;
    }
    return nullptr;
}

} // namespace quarvel::catalogue
