/*
 * Tests get the source tree's root from QUARVEL_SOURCE_DIR, or the working directory when it is
 * unset, and fresh directories made by mkdtemp, which a static registry deletes with their
 * contents at process exit.
 */
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace quarvel::test {

std::string sourceDir() {
    const char* dir = std::getenv("QUARVEL_SOURCE_DIR");
    return dir ? dir : ".";
}

namespace {
struct TempDirs {
    std::vector<std::filesystem::path> dirs;
    ~TempDirs() {
        std::error_code ignored;
        for (const auto& d : dirs) std::filesystem::remove_all(d, ignored);
    }
};
} // namespace

std::string makeTempDir() {
    // Built on the first call, so its destructor runs at exit; remove errors are ignored.
    static TempDirs owned;
    std::string pattern = (std::filesystem::temp_directory_path() / "quarvel-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    // When mkdtemp fails, the caller gets an empty string and nothing is recorded for removal.
    if (!made) return std::string();
    owned.dirs.emplace_back(made);
    return made;
}

} // namespace quarvel::test
