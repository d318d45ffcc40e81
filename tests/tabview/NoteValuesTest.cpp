#include <gtest/gtest.h>

#include <climits>

#include "music/Instrument.h"
#include "tabview/NoteValues.h"

using namespace quarvel::NoteValues;

namespace {

struct FitCase {
    float argument;
    float notes;  // getBiggestFit
    float rests;  // getBiggestFitForRests
};

TEST(NoteValues, BiggestFitCutsIntoTheLargestValueThatFits) {
    const FitCase cases[] = {
        {1.0f, 1.0f, 1.0f},
        {1.2f, 1.0f, 1.0f},
        {2.0f, 1.5f, 1.0f},          // the dotted whole is no rest value
        {1.5f, 1.5f, 1.0f},
        {0.74f, 0.75f, 0.75f},        // within the tolerance the value may exceed the argument
        {0.7f, 2.0f / 3.0f, 2.0f / 3.0f},
        {0.3f, 0.25f, 0.25f},         // more than 0.01 below 1/3
        {0.33f, 1.0f / 3.0f, 1.0f / 3.0f},
        {0.1f, 0.09375f, 1.0f / 12.0f},  // the dotted sixteenth is no rest value
        {0.0625f, 0.0625f, 0.0625f},
        {0.015f, 1.0f / 48.0f, 1.0f / 48.0f},
        {0.005f, 0.005f, 0.005f},     // below every value: the argument itself
        {0.0f, 0.0f, 0.0f},
        {-0.5f, -0.5f, -0.5f},
    };
    for (const FitCase& c : cases) {
        EXPECT_FLOAT_EQ(getBiggestFit(c.argument), c.notes) << "notes, x = " << c.argument;
        EXPECT_FLOAT_EQ(getBiggestFitForRests(c.argument), c.rests) << "rests, x = " << c.argument;
    }
    // The thirds are the nearest floats.
    EXPECT_EQ(getBiggestFit(0.7f), 0.6666667f);
    EXPECT_EQ(getBiggestFit(0.021f), 0.020833334f);
}

TEST(NoteValues, CuttingAnyLengthEndsWithinTheTolerance) {
    // The layout subtracts the fit until nothing is left; every value it meets must have a glyph.
    for (float length = 0.02f; length < 4.0f; length += 0.013f) {
        float left = length;
        int pieces = 0;
        while (left > 0.0108f && pieces < 100) {
            const float piece = getBiggestFit(left);
            EXPECT_NE(getNoteSymbol(piece), 0) << "piece " << piece << " of " << length;
            left -= piece;
            ++pieces;
        }
        EXPECT_LT(pieces, 100);
        EXPECT_GT(left, -0.0101f);
    }
}

struct ClassCase {
    float value;
    bool triplet;
    bool dotted;
    int note;
    int rest;
};

TEST(NoteValues, ClassesAndGlyphsOfEveryValue) {
    const ClassCase cases[] = {
        {1.5f, false, true, 'R', 0},
        {1.0f, false, false, 'w', 'W'},
        {0.75f, false, true, 'd', 'D'},
        {2.0f / 3.0f, true, false, 'w', 0},
        {0.5f, false, false, 'h', 'H'},
        {0.375f, false, true, 'j', 'J'},
        {1.0f / 3.0f, true, false, 'h', 0},
        {0.25f, false, false, 'q', 'Q'},
        {0.1875f, false, true, 'i', 'I'},
        {1.0f / 6.0f, true, false, 'q', 0},
        {0.125f, false, false, 'e', 'E'},
        {0.09375f, false, true, 'f', 0},
        {1.0f / 12.0f, true, false, 'e', 0},
        {0.0625f, false, false, 's', 'S'},
        {1.0f / 24.0f, true, false, 's', 0},
        {0.03125f, false, false, 'r', 'P'},
        {1.0f / 48.0f, true, false, 'r', 0},
        {0.6f, false, false, 0, 0},
        {0.33f, true, false, 'h', 0},   // tolerance 0.01
        {0.38f, false, true, 'j', 'J'},
        {2.0f, false, false, 0, 0},
    };
    for (const ClassCase& c : cases) {
        EXPECT_EQ(isNoteTriplet(c.value), c.triplet) << c.value;
        EXPECT_EQ(isNoteDotted(c.value), c.dotted) << c.value;
        EXPECT_EQ(getNoteSymbol(c.value), c.note) << c.value;
        EXPECT_EQ(getRestSymbol(c.value), c.rest) << c.value;
    }
}

TEST(NoteValues, UndoDotAndTriplet) {
    EXPECT_FLOAT_EQ(unDotNote(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(unDotNote(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(unDotNote(0.09375f), 0.0625f);
    EXPECT_FLOAT_EQ(unTripletNote(1.0f / 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(unTripletNote(2.0f / 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(unTripletNote(1.0f / 48.0f), 0.03125f);
}

TEST(NoteValues, RestLengthFollowsTheTimeDivision) {
    EXPECT_FLOAT_EQ(getRestLength(0, 960, 480), 0.5f);
    EXPECT_FLOAT_EQ(getRestLength(480, 600, 480), 0.0625f);
    EXPECT_FLOAT_EQ(getRestLength(960, 0, 480), -0.5f);
    EXPECT_EQ(getRestLength(0, 960, -1), 0.0f);
    EXPECT_EQ(getRestLength(0, 960, 0), 0.0f);
    EXPECT_EQ(getRestLength(0, 960, INT_MAX), 0.0f);
}

TEST(NoteValues, StaffPositionsAndSharpsOfPitches) {
    struct PitchCase {
        int pitch;
        int y;  // relative to baseY
        bool sharp;
    } const cases[] = {
        {40, 48, false},   // E2: lowest guitar string
        {41, 44, false},   // F2
        {42, 44, true},    // F#2 shares the line of F
        {64, -8, false},   // E4
        {60, 0, false},    // C4
        {61, 0, true},     // C#4
        {71, -24, false},  // B4
        {72, -28, false},  // C5
        {52, 20, false},   // E3: written E4, the bottom staff line (top + 182 = base + 63, glyph 43 above)
        {65, -12, false},  // F4: written F5, the top line
    };
    for (const PitchCase& c : cases) {
        EXPECT_EQ(noteYForPitch(c.pitch, 119) - 119, c.y) << c.pitch;
        EXPECT_EQ(isPitchSharp(c.pitch), c.sharp) << c.pitch;
    }
    for (int pitch = 0; pitch < 128; ++pitch)
        EXPECT_EQ(isPitchSharp(pitch), pitch % 12 == 1 || pitch % 12 == 3 || pitch % 12 == 6 ||
                                           pitch % 12 == 8 || pitch % 12 == 10);
    // A negative pitch (a corrupt fret) gives a position, not a crash.
    EXPECT_EQ(noteYForPitch(-1, 0), noteYForPitch(11, 0) + 28);
}

TEST(NoteValues, AnyFretOfACorruptFileGivesAPositionWithoutOverflow) {
    // A tab file can carry any 32-bit fret; the staff arithmetic must stay defined for it.
    Guitar guitar(6, 22);
    guitar.setTuning(40, 45, 50, 55, 59, 64);
    for (int fret : {INT_MAX, INT_MAX - 30, INT_MIN, INT_MIN + 1}) {
        TabNote note;
        note.stringNum = 5;
        note.fretNum = fret;
        const int y = getNoteY(note, 119, guitar);
        EXPECT_EQ(y > 119, fret < 0) << fret;  // far below the staff, or far above it
        isNoteSharp(note, guitar);
    }
    for (int pitch : {INT_MAX, INT_MIN}) EXPECT_EQ(noteYForPitch(pitch, 0) > 0, pitch < 0) << pitch;
}

TEST(NoteValues, NotesAreCutWhereTheNextColumnStarts) {
    struct Case { long start, end; float length; long cut; long endAfter; float lengthAfter; };
    const Case cases[] = {
        {0, 960, 0.5f, 480, 480, 0.25f},     // lasts a quarter past the next column
        {0, 1440, 0.75f, 960, 960, 0.5f},
        {0, 480, 0.25f, 480, 480, 0.25f},    // ends where the next begins: unchanged
        {0, 240, 0.125f, 480, 240, 0.125f},  // ends before it (a rest follows): unchanged
        {480, 960, 0.25f, 480, 960, 0.25f},  // a column at the same tick cuts nothing
        {480, 960, 0.25f, -1, 960, 0.25f},   // no column follows
        {0, 960, 0.3f, 480, 480, 0.15f},     // a stored length is kept in proportion
    };
    for (const Case& c : cases) {
        TabNote note;
        note.startTick = c.start;
        note.endTick = c.end;
        note.length = c.length;
        note.fretNum = 7;
        const TabNote cut = cutAtTick(note, c.cut);
        EXPECT_EQ(cut.startTick, c.start);
        EXPECT_EQ(cut.endTick, c.endAfter) << c.start << "-" << c.end << " cut at " << c.cut;
        EXPECT_FLOAT_EQ(cut.length, c.lengthAfter) << c.start << "-" << c.end << " cut at " << c.cut;
        EXPECT_EQ(cut.fretNum, 7);
    }
}

TEST(NoteValues, AColumnLastsAsLongAsItsLongestNote) {
    TabEntity column;
    const long ends[] = {240, 960, 480};  // a staccato eighth, a half held past the next column, a quarter
    for (long end : ends) {
        TabNote note;
        note.endTick = end;
        note.length = float(end) / 1920.0f;
        column.addNote(note);
    }
    const TabEntity drawn = drawnColumn(column, 480);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(drawn.notes[k].endTick, 480) << k;
        EXPECT_FLOAT_EQ(drawn.notes[k].length, 0.25f) << k;
    }
    EXPECT_EQ(column.notes[0].endTick, 240);  // the stored column is untouched
    // Without a later column, the longest note's own end holds.
    EXPECT_EQ(drawnColumn(column, -1).notes[0].endTick, 960);
    EXPECT_EQ(drawnColumn(TabEntity(), 480).getNumNotes(), 0);
}

} // namespace
