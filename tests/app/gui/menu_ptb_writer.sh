#!/bin/bash
# The writer for tests/powertab/tuxguitar_check.sh that exports through the main window:
# runs the GUI test that drives "Power Tab (.ptb)" from the menu into OUTDIR, with the facts
# the importer must read. Usage: menu_ptb_writer.sh OUTDIR [ignored...]
# QUARVEL_APP_GUI_TESTS names the GUI test program; a display must be there (Xvfb).
set -eu
out=$1
QUARVEL_MENU_PTB_DIR="$out" "$QUARVEL_APP_GUI_TESTS" --gtest_filter='FileCommandsTest.PowerTabExportForTheImporterCheck' >/dev/null
[ -s "$out/menu_export.ptb" ] && [ -s "$out/menu_export.expected" ]
