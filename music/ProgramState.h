#pragma once
#include <cstdint>

// State of one tab; the main window's commands decide by it what they may do.
enum ProgramState : std::int32_t {
    STATE_EMPTY = 0,       // nothing converted or loaded
    STATE_MIDI = 1,        // a MIDI track was converted into the tab
    STATE_TABLATURE = 2,   // loaded from a tablature file, or an isolated or split part
    STATE_IMPOSSIBLE = 3,  // the last conversion gave up: too many notes out of range
};
