/*
 * Builds genes whose packed string and fret code is set through encode, and reseeds a random
 * source at the search's reseed points.
 */
#include "search/Gene.h"

#include "music/Instrument.h"
#include "platform/RandomSource.h"

Gene::Gene(Instrument* instrument)
    : numStrings(instrument->getNumStrings()), numFrets(instrument->getNumFrets()),
      impossible(false), converted(false) {
    // Code 0 is string 0, fret 0.
    encode(0, 0);
}

Gene::Gene(Instrument* instrument, int string, int fret, bool isConverted, bool isImpossible)
    : numStrings(instrument->getNumStrings()), numFrets(instrument->getNumFrets()),
      impossible(isImpossible), converted(isConverted) {
    // A string or fret off the instrument leaves code 0, string 0 and fret 0, because encode then
    // keeps the gene where it is.
    encode(string, fret);
}

void srand2(quarvel::RandomSource& random) {
    random.reseed();
}
