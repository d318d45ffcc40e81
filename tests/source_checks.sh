#!/usr/bin/env bash
# Checks of the sources that a compiler does not make. Run by ctest (label core).
set -u
root=${1:?source directory}
status=0
# wxDynamicCast converts the pointer to the target type before it asks whether the object is
# one: undefined for any other object, and the sanitizer build stops there.
if found=$(grep -rn --include='*.cpp' --include='*.h' 'wxDynamicCast' "$root" --exclude-dir=build --exclude-dir='build-*' \
           | grep -v '^[^:]*:[0-9]*: *//'); then
  echo "Use dynamic_cast instead of wxDynamicCast:"
  echo "$found"
  status=1
fi
exit $status
