/*
 * Builds instruments as an owned array of strings sized once by the constructor, pushes fret
 * counts down to every string, and copies an instrument into a new Guitar string by string.
 */
#include "music/Instrument.h"

#include <cstdarg>

Instrument::Instrument(int stringCount, int fretCount)
    : numStrings(stringCount > 0 ? stringCount : 0), numFrets(fretCount) {
    // At least one element is allocated even with no strings, and a negative string count is taken
    // as 0.
    strings = new InstrString[static_cast<unsigned>(numStrings > 0 ? numStrings : 1)];
    for (int i = 0; i < numStrings; ++i) strings[i].setNumFrets(numFrets);
}

Instrument::~Instrument() {
    delete[] strings;
}

void Instrument::setNumFrets(int frets) {
    numFrets = frets;
    for (int i = 0; i < numStrings; ++i) strings[i].setNumFrets(frets);
}

void Guitar::setTuning(int firstOpenNote, ...) {
    if (numStrings <= 0) return;
    strings[0].setTuning(static_cast<char>(firstOpenNote));
    va_list notes;
    va_start(notes, firstOpenNote);
    // Reads numStrings - 1 further int arguments after the first, so the caller must pass exactly
    // that many.
    for (int i = 1; i < numStrings; ++i) strings[i].setTuning(static_cast<char>(va_arg(notes, int)));
    va_end(notes);
}

void Guitar::setIndividualTuning(int stringIndex, char openNote) {
    if (stringIndex >= 0 && stringIndex < numStrings) strings[stringIndex].setTuning(openNote);
}

std::uint8_t Guitar::getIndividualTuning(int stringIndex) const {
    if (stringIndex >= 0 && stringIndex < numStrings) return strings[stringIndex].getTuning();
    return 0;
}

namespace quarvel {

Instrument* copyInstrument(const Instrument& source) {
    const int stringCount = source.getNumStrings();
    auto* copy = new Guitar(stringCount, source.getNumFrets());
    for (int i = 0; i < stringCount; ++i)
        copy->setIndividualTuning(i, static_cast<char>(source.getString(i)->getTuning()));
    return copy;
}

} // namespace quarvel
