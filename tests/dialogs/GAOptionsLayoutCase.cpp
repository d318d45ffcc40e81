/*
 * Registers the GA options dialog, made without a parent, for the layout sanity test.
 */
#include "search/gui/GAOptionsDialogDlg.h"
#include "tests/dialogs/LayoutCases.h"

QUARVEL_LAYOUT_CASE(GAOptions, "GAOptionsDialogDlg", [] { return new GAOptionsDialogDlg(nullptr); });
