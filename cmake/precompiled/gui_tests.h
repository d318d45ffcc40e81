// Headers that most GUI test files include: parsed once per build.
#pragma once

#include "cmake/precompiled/gui.h"

#include <gtest/gtest.h>
