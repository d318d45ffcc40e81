#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. headless tests, 2. GUI tests under Xvfb, 3. headless tests again with ASan and UBSan.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$here/scripts/install-deps.sh"

cmake -S "$here" -B "$here/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_BUILD_TESTS=ON
cmake --build "$here/build/test" -j"$jobs"

cmake -S "$here" -B "$here/build/asan" -DCMAKE_BUILD_TYPE=Debug -DQUARVEL_BUILD_TESTS=ON \
      -DQUARVEL_BUILD_GUI=OFF -DQUARVEL_SANITIZE=ON
cmake --build "$here/build/asan" -j"$jobs"

status=0
echo "== headless tests"
ctest --test-dir "$here/build/test" -L core --output-on-failure -j"$jobs" || status=1
echo "== GUI tests under Xvfb"
xvfb-run -a -s "-screen 0 1366x768x24" \
  ctest --test-dir "$here/build/test" -L gui --output-on-failure -j1 || status=1
echo "== headless tests with AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$here/build/asan" -L core --output-on-failure -j"$jobs" || status=1
exit $status
