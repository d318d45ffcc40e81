#pragma once
// Pango, cairo and fontconfig keep font caches for the life of the process. A test program
// that draws text includes this header: the caches are released when its tests end, so that
// the leak checker of the sanitizer build sees only our own memory.
#include <gtest/gtest.h>

#include "tabview/PageText.h"

namespace quarvel::test {

class FontCacheRelease final : public ::testing::Environment {
public:
    void TearDown() override { releaseFontCaches(); }
};

// Registered once per program, however many of its files include this header.
inline const ::testing::Environment* const kFontCacheRelease =
    ::testing::AddGlobalTestEnvironment(new FontCacheRelease);

} // namespace quarvel::test
