#!/usr/bin/env bash
# Installs what is missing, builds Quarvel (Release) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build/release" -DCMAKE_BUILD_TYPE=Release -DQUARVEL_BUILD_TESTS=OFF
cmake --build "$here/build/release" -j"$(nproc)"
exe="$here/build/release/app/quarvel"
if [ ! -x "$exe" ]; then
  echo "The build did not produce the program ($exe)." >&2
  exit 1
fi
exec "$exe" "$@"
