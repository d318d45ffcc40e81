#pragma once
#include <cstdint>

// One placed note of a tablature, copied by value. Every field starts at zero/false so a
// note that nobody filled never carries stale values.
struct TabNote {
    bool impossible = false;   // no string of the instrument can play it
    bool converted = false;    // moved by whole octaves into the instrument's range
    bool rest = false;         // a rest entry made by the drawing; stored notes have it false
    int stringNum = 0;         // 0 = the lowest string
    int fretNum = 0;           // 0 = open string
    float length = 0.0f;       // fraction of a whole note (0.25 = quarter)
    std::uint32_t velocity = 0;
    long startTick = 0;
    long endTick = 0;
};
