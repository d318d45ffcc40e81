/*
 * Writes test bytes to a file in one temporary folder per test run and hands back its path as a
 * wxString.
 */
#include "tests/music/SmfBuilder.h"

#include <fstream>

#include "tests/support/TestPaths.h"

namespace quarvel::test {

wxString writeTempFile(const Bytes& bytes, const std::string& name) {
    // The static local creates the folder once, on the first call.
    static const std::string dir = makeTempDir();
    const std::string path = dir + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return wxString::FromUTF8(path.c_str());
}

} // namespace quarvel::test
