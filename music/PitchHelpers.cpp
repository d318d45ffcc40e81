#include "music/PitchHelpers.h"

#include <cmath>

const char* const MIDINotes[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

int getNoteOctave(char note) {
    return static_cast<unsigned char>(note) / 12 - 1;
}

const char* getNoteName(char note) {
    return MIDINotes[static_cast<unsigned char>(note) % 12];
}

wxString getNoteFullName(char note) {
    return wxString::Format("%s%i", getNoteName(note), getNoteOctave(note));
}

char toMIDINote(int pitchClass, int octave) {
    // Unsigned arithmetic keeps the wrap-around well defined for any input.
    const unsigned sum = static_cast<unsigned>(pitchClass) + 12u * static_cast<unsigned>(octave) + 12u;
    return static_cast<char>(static_cast<unsigned char>(sum & 0xFFu));
}

bool fEqual(float a, float b) {
    // The difference of the two single-precision values, compared in extended precision.
    const long double difference = std::fabs(static_cast<long double>(a) - static_cast<long double>(b));
    return difference < static_cast<long double>(0.01f);
}
