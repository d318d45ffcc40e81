#pragma once
#include <string>

namespace quarvel::test {

// The source tree's root (QUARVEL_SOURCE_DIR, set by ctest).
std::string sourceDir();
// A fresh, empty directory for one test; removed at process exit.
std::string makeTempDir();

} // namespace quarvel::test
