// Headers that most headless test files include: parsed once per build.
#pragma once

#include "cmake/precompiled/core.h"

#include <gtest/gtest.h>
