/*
 * Registers the transpose dialog, built with three null arguments, as a layout case.
 */
#include "dialogs/TransposeScreenFrm.h"
#include "tests/dialogs/LayoutCases.h"

QUARVEL_LAYOUT_CASE(Transpose, "TransposeScreenFrm", [] { return new TransposeScreenFrm(nullptr, nullptr, nullptr); });
