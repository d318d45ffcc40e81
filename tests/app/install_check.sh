#!/bin/sh
# Installs the build into a scratch prefix and checks the files a desktop expects there.
# Usage: install_check.sh BUILD_DIR PREFIX
set -eu
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/quarvel"
test -s "$prefix/share/quarvel/quarvel.html"
for lang in EN FR DE; do
  pdfinfo "$prefix/share/quarvel/UserManual_$lang.pdf" >/dev/null
done
desktop-file-validate "$prefix/share/applications/quarvel.desktop"
echo "installed into $prefix"
