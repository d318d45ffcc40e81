/*
 * Checks the pitch helpers against tables of expected results: octave and note names for a note
 * byte, building a note from pitch class and octave with wraparound past 255, the round trip
 * between the two over every byte value, and the tolerance of the float comparison.
 */
#include <gtest/gtest.h>

#include "music/PitchHelpers.h"

TEST(PitchHelpers, OctaveAndName) {
    struct Case { int note; int octave; const char* name; const char* fullName; };
    const Case cases[] = {
        {0, -1, "C", "C-1"},  {3, -1, "D#", "D#-1"}, {11, -1, "B", "B-1"}, {12, 0, "C", "C0"},
        {59, 3, "B", "B3"},   {60, 4, "C", "C4"},    {61, 4, "C#", "C#4"}, {70, 4, "A#", "A#4"},
        {127, 9, "G", "G9"},  {255, 20, "D#", "D#20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const char note = static_cast<char>(c.note);
        EXPECT_EQ(getNoteOctave(note), c.octave);
        EXPECT_STREQ(getNoteName(note), c.name);
        EXPECT_EQ(getNoteFullName(note), c.fullName);
    }
}

TEST(PitchHelpers, ToMIDINoteWrapsToEightBits) {
    struct Case { int pitchClass; int octave; int note; };
    const Case cases[] = {{0, 4, 60}, {4, 2, 40}, {0, 3, 48}, {11, 3, 59}, {7, 3, 55},
                          {2, 3, 50}, {9, 2, 45}, {0, 20, 252}, {0, 21, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(static_cast<unsigned char>(toMIDINote(c.pitchClass, c.octave)), c.note);
    }
}

TEST(PitchHelpers, ToMIDINoteInvertsOctaveAndPitchClass) {
    for (int n = 0; n < 256; ++n) {
        const char note = static_cast<char>(n);
        EXPECT_EQ(static_cast<unsigned char>(toMIDINote(n % 12, getNoteOctave(note))), n);
    }
}

TEST(PitchHelpers, FEqualToleratesOneHundredth) {
    struct Case { float a; float b; bool equal; };
    // A difference of 0.0075 must count as equal and one of 0.0125 must not; the 0.01 difference
    // is expected equal in both argument orders.
    const Case cases[] = {{0.25f, 0.2575f, true}, {0.25f, 0.2625f, false}, {0.375f, 0.375f, true},
                          {0.25f, 0.26f, true},   {0.26f, 0.25f, true},    {1.0f, 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(fEqual(c.a, c.b), c.equal);
    }
}
