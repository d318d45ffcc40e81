#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. headless tests, 2. GUI tests under Xvfb, 3. headless and GUI tests again with
#   ASan and UBSan, 4. the tests labelled "threads" with ThreadSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$here/scripts/install-deps.sh"
# Every stage's X server. -noreset: by default the server resets when its last client
# closes, and that drops every connection still being opened; a test program or window
# manager starting just as the test before it ends would fail to open the display.
xvfb=(xvfb-run -a -s "-screen 0 1366x768x24 -noreset")
# GTK keeps its settings in memory: without a session bus, dconf would warn at every write
# and bury a failing test's own lines.
export GSETTINGS_BACKEND=memory
sanitizers="$here/tests/sanitizers"
# Each stage says when it starts, in seconds since the run began.
stage() { echo "== $1 (at ${SECONDS} s)"; }

# The sanitizer builds run in the background beside the tests of the build before them: the
# GUI tests run one at a time and leave cores idle. Not at a lower priority: any other load on
# the machine would then starve the build. A build's output goes to its log, printed when the
# build has finished; a failed build ends the run. Each build runs in a process group of its
# own, so that a run that stops early stops its builds too.
background_builds=()
trap 'for pid in "${background_builds[@]}"; do kill -- -"$pid" 2>/dev/null || true; done' EXIT
background_build() {  # <log> <command...>
  local log=$1
  shift
  set -m
  "$@" > "$log" 2>&1 &
  background_pid=$!
  set +m
  background_builds+=("$background_pid")
}
finish_build() {  # <name> <pid, empty when nothing was built> <log>
  local result=0
  [ -z "$2" ] || wait "$2" || result=$?
  stage "$1: finished, its output follows"
  cat "$3"
  if [ $result -ne 0 ]; then
    stage "end: FAILED (the $1 failed)"
    exit $result
  fi
}

# Line tables only (-g1): enough for the sanitizers' reports and a debugger's backtrace,
# and much less for the compiler and the linker to write.
stage "build for the tests"
cmake -S "$here" -B "$here/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_BUILD_TESTS=ON \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build "$here/build/test" -j"$jobs"

stage "build with AddressSanitizer and UndefinedBehaviorSanitizer (in the background)"
asan_log="$here/build/asan-build.log"
mkdir -p "$here/build"
background_build "$asan_log" sh -c '
  cmake -S "$1" -B "$1/build/asan" -DCMAKE_BUILD_TYPE=Debug -DQUARVEL_BUILD_TESTS=ON \
        -DQUARVEL_BUILD_GUI=ON -DQUARVEL_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG="-g1" &&
  cmake --build "$1/build/asan" -j"$2"' sh "$here" "$jobs"
asan_build=$background_pid

# ctest passes a label that no test has: with --no-tests=error a stage whose tests were not
# registered fails instead of passing without testing.
status=0
stage "headless tests"
ctest --no-tests=error --test-dir "$here/build/test" -L core --output-on-failure -j"$jobs" || status=1
stage "GUI tests under Xvfb"
"${xvfb[@]}" ctest --no-tests=error --test-dir "$here/build/test" -L gui --output-on-failure -j1 || status=1
finish_build "build with AddressSanitizer and UndefinedBehaviorSanitizer" $asan_build "$asan_log"

stage "build with ThreadSanitizer (in the background)"
# The ThreadSanitizer build holds only the programs of the tests labelled "threads".
cmake -S "$here" -B "$here/build/tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_BUILD_TESTS=ON \
      -DQUARVEL_SANITIZE_THREADS=ON \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
mapfile -t thread_tests < <(ctest --test-dir "$here/build/tsan" -N -L threads | sed -n 's/^ *Test *#[0-9]*: *//p')
tsan_log="$here/build/tsan-build.log"
# With no test labelled "threads" there is nothing to build, and the stage fails for running
# no test.
tsan_build=""
if [ ${#thread_tests[@]} -gt 0 ]; then
  background_build "$tsan_log" cmake --build "$here/build/tsan" -j"$jobs" --target "${thread_tests[@]}"
  tsan_build=$background_pid
else
  echo "no test is labelled threads: nothing to build" > "$tsan_log"
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:suppressions="$sanitizers/asan.supp"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
stage "headless tests with AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --no-tests=error --test-dir "$here/build/asan" -L core --output-on-failure -j"$jobs" || status=1
stage "GUI tests under Xvfb with AddressSanitizer and UndefinedBehaviorSanitizer"
# NO_AT_BRIDGE: GTK's accessibility bridge would keep a bus connection to the end.
NO_AT_BRIDGE=1 LSAN_OPTIONS=suppressions="$sanitizers/lsan-gui.supp":print_suppressions=0 \
  "${xvfb[@]}" ctest --no-tests=error --test-dir "$here/build/asan" -L gui --output-on-failure -j1 || status=1
unset ASAN_OPTIONS UBSAN_OPTIONS
finish_build "build with ThreadSanitizer" "$tsan_build" "$tsan_log"

stage "tests labelled threads with ThreadSanitizer (${#thread_tests[@]})"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions="$sanitizers/tsan.supp" \
  "${xvfb[@]}" ctest --no-tests=error --test-dir "$here/build/tsan" -L threads --output-on-failure -j"$jobs" || status=1
stage "end: $([ $status -eq 0 ] && echo passed || echo FAILED)"
exit $status
