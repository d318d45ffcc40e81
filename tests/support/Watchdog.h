#pragma once
// Ends the test program with a message when a scope has not ended after `seconds`: the
// guard against an operation that never returns (a read that blocks on a FIFO, a worker
// that is never woken). The bound is far above what the operation takes even on a slow,
// loaded machine, and stretches with the test's time limit under the sanitizers, so it fails
// only on a hang, never on a busy day.
#include <csignal>
#include <cstring>
#include <unistd.h>

#include "tests/support/TimeoutScale.h"

namespace quarvel::test {

class Watchdog {
public:
    static constexpr unsigned kGenerousSeconds = 60;

    explicit Watchdog(const char* what, unsigned seconds = kGenerousSeconds) {
        what_() = what;
        previous_ = std::signal(SIGALRM, &Watchdog::expired);
        alarm(seconds * static_cast<unsigned>(timeoutScale()));
    }
    ~Watchdog() {
        alarm(0);
        std::signal(SIGALRM, previous_);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    static const char*& what_() {
        static const char* what = "";
        return what;
    }
    // Only async-signal-safe calls here.
    static void expired(int) {
        static const char prefix[] = "\nwatchdog: this never returned: ";
        const char* what = what_();
        (void)!write(STDERR_FILENO, prefix, sizeof prefix - 1);
        (void)!write(STDERR_FILENO, what, std::strlen(what));
        (void)!write(STDERR_FILENO, "\n", 1);
        _exit(1);
    }

    void (*previous_)(int) = SIG_DFL;
};

} // namespace quarvel::test
