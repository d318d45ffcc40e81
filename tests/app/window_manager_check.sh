#!/bin/sh
# The main window under a real window manager (openbox on a private Xvfb display): it
# starts without GTK warnings, and un-maximising restores its normal size instead of
# shrinking it to a strip.
# Usage: window_manager_check.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'kill $app $wm 2>/dev/null; rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config"

# The waits stretch like the test's time limit (the sanitizers run the program slower).
scale=${QUARVEL_TEST_TIMEOUT_SCALE:-1}
case $scale in '' | *[!0-9]*) scale=1 ;; esac

# Polls a command for up to 30 seconds times the scale (a loaded machine is slow to start a
# program).
wait_for() {
  i=0
  until "$@" >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -gt $((300 * scale)) ] && return 1
    sleep 0.1
  done
}

openbox >"$work/openbox.txt" 2>&1 &
wm=$!
wait_for wmctrl -m || { echo "no window manager"; cat "$work/openbox.txt"; exit 1; }
"$program" >"$work/stderr.txt" 2>&1 &
app=$!
# A first start says that there is no settings file yet; answer it.
wait_for xdotool search --name '^Message$|^Error$' && xdotool key --clearmodifiers Return
wait_for sh -c "wmctrl -l | grep -q 'Quarvel v1.0'" || { echo "the main window did not appear"; exit 1; }
# Width of the main window as the window manager has it.
width_of() { wmctrl -l -G | grep 'Quarvel v1.0' | awk '{print $5}'; }
screen_width=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1]}')
wait_for sh -c "[ \"\$(wmctrl -l -G | grep 'Quarvel v1.0' | awk '{print \$5}')\" -ge $((screen_width - 20)) ]" ||
  echo "the window was not maximised (width $(width_of))"
wmctrl -r "Quarvel v1.0" -b remove,maximized_vert,maximized_horz
# The window manager restores the size in its own time: wait for it to settle.
previous=""
i=0
while [ $i -lt $((30 * scale)) ]; do
  sleep 0.2
  current=$(wmctrl -l -G | grep 'Quarvel v1.0')
  [ -n "$previous" ] && [ "$current" = "$previous" ] && [ "$(width_of)" -lt "$screen_width" ] && break
  previous=$current
  i=$((i + 1))
done
geometry=$(wmctrl -l -G | grep 'Quarvel v1.0')
echo "un-maximised: $geometry"
width=$(echo "$geometry" | awk '{print $5}')
height=$(echo "$geometry" | awk '{print $6}')
status=0
if [ "$width" -lt 800 ] || [ "$height" -lt 500 ]; then
  echo "un-maximising shrank the window to ${width}x${height}"
  status=1
fi
if grep -q 'Gtk-' "$work/stderr.txt"; then
  echo "GTK printed warnings:"
  cat "$work/stderr.txt"
  status=1
fi
exit $status
