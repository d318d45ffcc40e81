#pragma once
// The meter in force where the page and the Power Tab export begin: both start at tick 0 (a
// late first note follows rests), under the last entry of the meter map at or before it;
// entry 0 when none is (an empty map has no entry to choose: 0 then too).
#include <cstddef>

template <class TickOf>
std::size_t meterAtStart(std::size_t count, TickOf tickOf) {
    std::size_t entry = 0;
    while (entry + 1 < count && tickOf(entry + 1) <= 0) ++entry;
    return entry;
}
