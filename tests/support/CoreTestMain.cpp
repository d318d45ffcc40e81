// Main of the headless tests: wxBase initialised, message boxes captured.
#include <clocale>

#include <gtest/gtest.h>
#include <wx/init.h>

#include "tests/support/CapturingMessageSink.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer;
    if (!initializer.IsOk()) return 2;
    quarvel::setMessageSink(&quarvel::test::capturedMessages());
    return RUN_ALL_TESTS();
}
