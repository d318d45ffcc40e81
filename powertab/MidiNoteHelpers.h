#pragma once
// Validators and texts for MIDI values, used by the tuning and the rest of the model.
#include <cstdint>

#include <wx/string.h>

bool wxIsValidMidiChannel(std::uint8_t channel);             // 0..15
bool wxIsValidMidiChannelVolume(std::uint8_t volume);        // 0..127
bool wxIsValidMidiChannelEffectLevel(std::uint8_t level);    // 0..127
bool wxIsValidMidiNote(std::uint8_t note);                   // 0..127
bool wxIsValidMidiNoteVolume(std::uint8_t volume);           // 0..127
bool wxIsValidMidiPreset(std::uint8_t preset);               // 0..127
bool wxIsValidMidiPercussionPreset(std::uint8_t preset);     // 0..46
bool wxIsValidMidiNoteKey(std::uint8_t key);                 // 0..11, a pitch class

// Pitch class of the note (0 = C).
std::uint8_t wxGetMidiNotePitch(std::uint8_t note);
// Octave of the note: 60 is in octave 4, 0..11 in octave -1.
int wxGetMidiNoteOctave(std::uint8_t note);
// note + offset, clamped to 0..127.
std::uint8_t wxOffsetMidiNote(std::uint8_t note, std::int8_t offset);
// Pitch-class name without octave, spelled with sharps or flats; "" above 127.
wxString wxGetMidiNoteText(std::uint8_t note, bool sharps);
