#pragma once

// An entry of the tempo map.
struct Tempo {
    float bpm = 120.0f;  // quarter notes per minute
    long tick = 0;       // absolute tick of the change within its track
};

// An entry of the time-signature map.
struct TimeSignature {
    int numerator = 4;
    int denominator = 4;  // the note value itself (4 = quarter)
    long tick = 0;
};

// Whether two entries give one meter (numerator and note value), wherever they change.
inline bool sameMeter(const TimeSignature& a, const TimeSignature& b) {
    return a.numerator == b.numerator && a.denominator == b.denominator;
}
