#pragma once
#include <cstdint>

#include "music/InstrString.h"

// A fretted string instrument. String 0 is the lowest (the bass side of the neck), the
// last one the highest; every string carries the instrument's fret count. Instruments
// are not copied as objects: see quarvel::copyInstrument().
class Instrument {
public:
    Instrument(const Instrument&) = delete;
    Instrument& operator=(const Instrument&) = delete;

    // The largest instrument the program's files (tablatures, settings) accept: more
    // than any catalogue instrument, small enough that gene codes cannot overflow.
    static constexpr int kMaxStrings = 12;
    static constexpr int kMaxFrets = 36;

    // One open-string note per string, numStrings of them, string 0 first.
    virtual void setTuning(int firstOpenNote, ...) = 0;
    // Index outside 0 .. numStrings - 1: nothing.
    virtual void setIndividualTuning(int stringIndex, char openNote) = 0;
    // Index outside 0 .. numStrings - 1: 0.
    virtual std::uint8_t getIndividualTuning(int stringIndex) const = 0;
    virtual int getNumStrings() const { return numStrings; }
    virtual int getNumFrets() const { return numFrets; }
    // Sets the count of the instrument and of every string.
    virtual void setNumFrets(int frets);
    // No range check: callers pass 0 .. getNumStrings() - 1.
    virtual InstrString* getString(int stringIndex) const { return &strings[stringIndex]; }

    virtual ~Instrument();

protected:
    Instrument(int stringCount, int fretCount);

    InstrString* strings = nullptr;
    int numStrings = 0;
    int numFrets = 0;
};

// Every instrument of the program (bass, lute and mandolin included) is a Guitar with its
// own number of strings and frets. New strings have open note 48 until tuned.
class Guitar : public Instrument {
public:
    Guitar() : Guitar(6, 22) {}
    explicit Guitar(int stringCount) : Guitar(stringCount, 22) {}
    Guitar(int stringCount, int fretCount) : Instrument(stringCount, fretCount) {}

    void setTuning(int firstOpenNote, ...) override;
    void setIndividualTuning(int stringIndex, char openNote) override;
    std::uint8_t getIndividualTuning(int stringIndex) const override;
};

namespace quarvel {

// The program's way of copying an instrument: a new Guitar with the source's string and
// fret counts and each string's open note (per-string fret counts are not kept).
// The caller owns the result.
Instrument* copyInstrument(const Instrument& source);

} // namespace quarvel
