/*
 * Implements the MIDI range checks and note helpers with plain arithmetic on note numbers.
 */
#include "powertab/MidiNoteHelpers.h"

bool wxIsValidMidiChannel(std::uint8_t channel) { return channel <= 15; }
bool wxIsValidMidiChannelVolume(std::uint8_t volume) { return volume <= 127; }
bool wxIsValidMidiChannelEffectLevel(std::uint8_t level) { return level <= 127; }
bool wxIsValidMidiNote(std::uint8_t note) { return note <= 127; }
bool wxIsValidMidiNoteVolume(std::uint8_t volume) { return volume <= 127; }
bool wxIsValidMidiPreset(std::uint8_t preset) { return preset <= 127; }
bool wxIsValidMidiPercussionPreset(std::uint8_t preset) { return preset <= 46; }
bool wxIsValidMidiNoteKey(std::uint8_t key) { return key <= 11; }

// Example: 61 % 12 gives 1, the pitch class that wxGetMidiNoteText names C# or Db.
std::uint8_t wxGetMidiNotePitch(std::uint8_t note) { return static_cast<std::uint8_t>(note % 12); }

// Integer division; e.g. 127 / 12 - 1 gives octave 9.
int wxGetMidiNoteOctave(std::uint8_t note) { return note / 12 - 1; }

std::uint8_t wxOffsetMidiNote(std::uint8_t note, std::int8_t offset) {
    // Added in int so results outside a byte clamp instead of wrapping: 120 + 20 gives 127, and 5
    // - 10 gives 0.
    int result = note + offset;
    if (result < 0) result = 0;
    if (result > 127) result = 127;
    return static_cast<std::uint8_t>(result);
}

wxString wxGetMidiNoteText(std::uint8_t note, bool sharps) {
    if (!wxIsValidMidiNote(note)) return wxString();
    // Both tables are indexed by pitch class 0..11.
    static const char* const sharpNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    static const char* const flatNames[12] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    const std::uint8_t pitch = wxGetMidiNotePitch(note);
    return wxString(sharps ? sharpNames[pitch] : flatNames[pitch]);
}
