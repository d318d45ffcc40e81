#!/bin/sh
# The program ignores SIGXFSZ from its start, so that a save past a file-size limit fails
# like a full disk (a message, the old file kept) instead of ending the program halfway:
# the signal shows in the ignored-signal mask of the running program.
# Usage: start_signals_check.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
app=""
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config"

"$program" >"$work/stderr.txt" 2>&1 &
app=$!
# SIGXFSZ is signal 25: bit 24 of the mask, in its last seven hex digits. A loaded machine
# is slow to start a program: up to 60 seconds times the test's scale (its limit is 90 times
# the scale).
scale=${QUARVEL_TEST_TIMEOUT_SCALE:-1}
case $scale in '' | *[!0-9]*) scale=1 ;; esac
mask=""
deadline=$(($(date +%s) + 60 * scale))
while [ "$(date +%s)" -lt $deadline ]; do
  mask=$(awk '/^SigIgn:/ {print $2}' "/proc/$app/status" 2>/dev/null)
  if [ -n "$mask" ]; then
    low=${mask#"${mask%???????}"}
    if [ $(( (0x$low >> 24) & 1 )) -eq 1 ]; then
      echo "SIGXFSZ is ignored (SigIgn $mask)"
      exit 0
    fi
  fi
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"
    echo "the program ended (exit status $?) before it was seen to ignore SIGXFSZ; it printed:"
    cat "$work/stderr.txt"
    exit 1
  fi
  sleep 0.1
done
echo "the program does not ignore SIGXFSZ (SigIgn $mask)"
exit 1
