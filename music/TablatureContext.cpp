/*
 * Gives each context its own heap instrument: the default builds a six-string guitar, copying and
 * assignment take a copyInstrument copy, and the destructor deletes it. Transposition changes are
 * held within kMaxTransposition of zero and of the contained transposition.
 */
#include "music/TablatureContext.h"

#include <algorithm>
#include <climits>

TablatureContext::TablatureContext()
    : instrumentName("Guitar (6 strings)"),
      tuningName("Standard tuning - EADGBE"),
      timeDivision(INT_MAX) {
    auto* guitar = new Guitar(6, 22);
    // As MIDI notes these are E2 A2 D3 G3 B3 E4, matching the tuning name.
    guitar->setTuning(40, 45, 50, 55, 59, 64);
    instrument = guitar;
}

TablatureContext::TablatureContext(const TablatureContext& other)
    : filename(other.filename),
      instrumentName(other.instrumentName),
      tuningName(other.tuningName),
      trackNum(other.trackNum),
      instrument(quarvel::copyInstrument(*other.instrument)),
      transpositionValue(other.transpositionValue),
      containedTransposition(other.containedTransposition),
      timeDivision(other.timeDivision),
      state(other.state) {}

TablatureContext& TablatureContext::operator=(const TablatureContext& other) {
    if (this == &other) return *this;
    // setInstrument copies before it deletes, so the other context's instrument is never freed
    // here.
    setInstrument(other.instrument);
    filename = other.filename;
    instrumentName = other.instrumentName;
    tuningName = other.tuningName;
    trackNum = other.trackNum;
    transpositionValue = other.transpositionValue;
    containedTransposition = other.containedTransposition;
    timeDivision = other.timeDivision;
    state = other.state;
    return *this;
}

TablatureContext::~TablatureContext() {
    delete instrument;
}

void TablatureContext::setInstrument(const Instrument* source) {
    if (!source) return;
    // Copy first: source may be the instrument held now.
    Instrument* copy = quarvel::copyInstrument(*source);
    delete instrument;
    instrument = copy;
}

void TablatureContext::addTransposition(int semitones) {
    // The amount still to apply beyond the columns stays within the same bound, so that
    // the tab's file can hold it.
    const long sum = static_cast<long>(transpositionValue) + semitones;
    // E.g. contained 100, value 120, adding 20: sum 140, lowest max(-127, -27) = -27, highest
    // min(127, 227) = 127, so the result is 127.
    const long lowest = std::max<long>(-kMaxTransposition, static_cast<long>(containedTransposition) - kMaxTransposition);
    const long highest = std::min<long>(kMaxTransposition, static_cast<long>(containedTransposition) + kMaxTransposition);
    transpositionValue = static_cast<int>(std::clamp<long>(sum, lowest, highest));
}
