#pragma once
// The threads that the program's own code started and that still run: the toolkit and
// GLib name theirs ("gmain", "gdbus", "pool-..."), ours keep the program's name, which a
// new thread inherits. Read from /proc (Linux), so it needs no hook in the code under test.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <string>

#include <dirent.h>
#include <unistd.h>

#include "tests/support/WaitUntil.h"

namespace quarvel::test {

inline std::string threadName(const std::string& taskDir) {
    std::ifstream in(taskDir + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

// Thread ids of the running threads with the program's name, the main thread left out.
inline std::set<long> ownThreads() {
    std::set<long> ids;
    const std::string programName = threadName("/proc/self");
    const long main = static_cast<long>(getpid());
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return ids;
    while (const dirent* entry = readdir(tasks)) {
        const std::string id = entry->d_name;
        if (id.empty() || id[0] == '.') continue;
        const long tid = std::stol(id);
        if (tid != main && threadName("/proc/self/task/" + id) == programName) ids.insert(tid);
    }
    closedir(tasks);
    return ids;
}

// Waits (a bound far above a thread's last steps, times the test's scale) until every own
// thread that runs now ran already at `before`; false when one still runs.
inline bool ownThreadsEndedSince(const std::set<long>& before) {
    return waitUntil(
        [&before] {
            const std::set<long> now = ownThreads();
            return std::includes(before.begin(), before.end(), now.begin(), now.end());
        },
        std::chrono::seconds(10));
}

} // namespace quarvel::test
