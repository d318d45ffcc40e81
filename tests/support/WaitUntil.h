#pragma once
// Waiting for another thread to get somewhere: polls until condition holds or the bound has
// passed. The bound is far above what it takes even on a slow, loaded machine; the caller
// asserts the condition afterwards, so a worker that never gets there fails the test. It
// stretches with the test's time limit (the sanitizers run the code slower).
#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/TimeoutScale.h"

namespace quarvel::test {

inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::steady_clock::duration bound = std::chrono::seconds(60)) {
    const auto until = std::chrono::steady_clock::now() + bound * timeoutScale();
    while (!condition() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return condition();
}

} // namespace quarvel::test
