#pragma once
// What this process has read so far, as the kernel counts it (/proc/self/io): bytes that
// read calls returned and the number of read calls. Tests count a reader's work with it
// instead of timing the reader: a file refused before it is read costs no bytes, a
// buffered reader few calls.
#include <fstream>
#include <string>

namespace quarvel::test {

// Fewer bytes than this read while a file was refused: nothing of the file was read (the
// counters' own reads of /proc and the like stay far below it).
constexpr long long kNothingRead = 64 * 1024;

struct ReadCounters {
    long long bytes = -1;  // rchar
    long long calls = -1;  // syscr

    bool known() const { return bytes >= 0 && calls >= 0; }

    static ReadCounters now() {
        ReadCounters counters;
        std::ifstream io("/proc/self/io");
        std::string key;
        long long value = 0;
        while (io >> key >> value) {
            if (key == "rchar:") counters.bytes = value;
            if (key == "syscr:") counters.calls = value;
        }
        return counters;
    }

    ReadCounters since(const ReadCounters& before) const { return {bytes - before.bytes, calls - before.calls}; }
};

} // namespace quarvel::test
