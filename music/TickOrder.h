#pragma once
// Tempo and meter maps in tick order. A format-1 file gives its changes track by track, so a
// meter a later track repeats at tick 0 would otherwise come after a change the first track
// made later, and undo it for everything that walks the map.
#include <algorithm>
#include <cstddef>
#include <vector>

// Puts entries (anything with a `tick`) in tick order. Of several entries at one tick only
// the one given last stays: at one moment the last change read is the one in force.
template <class Entry>
void putInTickOrder(std::vector<Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.tick < b.tick; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (kept > 0 && entries[kept - 1].tick == entries[i].tick)
            entries[kept - 1] = entries[i];
        else
            entries[kept++] = entries[i];
    }
    entries.resize(kept);
}
