#pragma once
// The factor of the test's time limit (QUARVEL_TEST_TIMEOUT_SCALE, set by ctest: above 1
// under the sanitizers, which run the code several times slower). A wait inside a test
// stretches by it too.
#include <cstdlib>

namespace quarvel::test {

inline long timeoutScale() {
    const char* text = std::getenv("QUARVEL_TEST_TIMEOUT_SCALE");
    const long scale = text != nullptr ? std::strtol(text, nullptr, 10) : 1;
    return scale >= 1 ? scale : 1;
}

} // namespace quarvel::test
