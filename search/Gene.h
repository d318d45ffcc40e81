#pragma once
#include <cstdint>

class Instrument;
namespace quarvel { class RandomSource; }

// The placement of one note: string and fret packed into one code
// (string * (numFrets + 1) + fret), with the flags the search and the tab need.
// String 0 is the lowest-sounding string.
class Gene {
public:
    // Placeholder for gene arrays: string 0, fret 0, impossible and converted.
    Gene() = default;
    // String 0, fret 0 of the instrument, all flags false.
    explicit Gene(Instrument* instrument);
    // Note the order: the converted flag comes before the impossible flag.
    Gene(Instrument* instrument, int string, int fret, bool converted, bool impossible);

    // Moves the gene to string/fret when both lie on the instrument; otherwise keeps its place.
    void encode(int string, int fret) {
        if (string < numStrings && fret <= numFrets) {
            code = static_cast<unsigned>(string * (numFrets + 1) + fret);
            fretOfCode = static_cast<std::uint8_t>(code % static_cast<unsigned>(numFrets + 1));
        }
    }
    void setGeneInfo(int string, int fret) { encode(string, fret); }

    int decodeString() const { return static_cast<int>(code / static_cast<unsigned>(numFrets + 1)); }
    // The fret is kept beside the code (the cost function reads it for every gene of every
    // chromosome); a neck too long for the byte decodes it.
    int decodeFret() const {
        return numFrets < 256 ? fretOfCode : static_cast<int>(code % static_cast<unsigned>(numFrets + 1));
    }
    int getStringNum() const { return decodeString(); }
    int getFretNum() const { return decodeFret(); }
    unsigned getCode() const { return code; }

    void setFixed(bool value) { fixed = value; }
    bool getFixed() const { return fixed; }
    bool isImpossible() const { return impossible; }
    bool isConverted() const { return converted; }

private:
    unsigned code = 0;
    int numStrings = 0;
    int numFrets = 0;
    bool fixed = false;
    bool impossible = true;
    bool converted = true;
    std::uint8_t fretOfCode = 0;   // code % (numFrets + 1), set with the code
};

// Starts a new random stream at one of the search's reseed points (each new chromosome,
// each selection). The stream belongs to the worker that runs the search.
void srand2(quarvel::RandomSource& random);
