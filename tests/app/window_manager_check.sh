#!/bin/sh
# The main window under a real window manager (openbox on a private Xvfb display): it
# starts without GTK warnings, and un-maximising restores its normal size instead of
# shrinking it to a strip.
# Usage: window_manager_check.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
app=""
wm=""
trap 'kill $app $wm 2>/dev/null; rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config"

# All waits share one deadline: 45 seconds times the scale (a loaded machine is slow to
# start a program; the sanitizers run it slower), well inside the test's limit of 90 times
# the scale, so that a slow start ends with this script's own word on what it waited for.
# QUARVEL_WM_CHECK_SECONDS, when set, is the whole time instead, to check that word.
scale=${QUARVEL_TEST_TIMEOUT_SCALE:-1}
case $scale in '' | *[!0-9]*) scale=1 ;; esac
allowed=${QUARVEL_WM_CHECK_SECONDS:-$((45 * scale))}
case $allowed in '' | *[!0-9]*) allowed=$((45 * scale)) ;; esac
started=$(date +%s)
deadline=$((started + allowed))

# Says what the check waited for when its time ran out.
gave_up() {
  echo "gave up waiting for $1: $(($(date +%s) - started)) s passed, the check allows $allowed s"
}

# Polls a command (each try bounded, so that a stuck X server cannot hold the check) until
# it succeeds or the deadline passes; then says what it waited for (the first argument).
wait_for() {
  what=$1
  shift
  until timeout 5 "$@" >/dev/null 2>&1; do
    if [ "$(date +%s)" -ge $deadline ]; then
      gave_up "$what"
      return 1
    fi
    sleep 0.1
  done
}

openbox >"$work/openbox.txt" 2>&1 &
wm=$!
wait_for "the window manager to start" wmctrl -m || { cat "$work/openbox.txt"; exit 1; }
"$program" >"$work/stderr.txt" 2>&1 &
app=$!
# A first start says that there is no settings file yet; answer it.
wait_for "the first start's message box" xdotool search --name '^Message$|^Error$' || exit 1
xdotool key --clearmodifiers Return
wait_for "the main window to appear" sh -c "wmctrl -l | grep -q 'Quarvel v1.0'" || exit 1
# Width of the main window as the window manager has it.
width_of() { wmctrl -l -G | grep 'Quarvel v1.0' | awk '{print $5}'; }
screen_width=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1]}')
wait_for "the main window to be maximised" \
  sh -c "[ \"\$(wmctrl -l -G | grep 'Quarvel v1.0' | awk '{print \$5}')\" -ge $((screen_width - 20)) ]" ||
  echo "the window was not maximised (width $(width_of))"
wmctrl -r "Quarvel v1.0" -b remove,maximized_vert,maximized_horz
# The window manager restores the size in its own time: wait for it to settle.
previous=""
settled=no
until [ $settled = yes ] || [ "$(date +%s)" -ge $deadline ]; do
  sleep 0.2
  current=$(wmctrl -l -G | grep 'Quarvel v1.0')
  [ -n "$previous" ] && [ "$current" = "$previous" ] && [ "$(width_of)" -lt "$screen_width" ] && settled=yes
  previous=$current
done
[ $settled = yes ] || gave_up "the un-maximised window to settle"
geometry=$(wmctrl -l -G | grep 'Quarvel v1.0')
echo "un-maximised: $geometry"
width=$(echo "$geometry" | awk '{print $5}')
height=$(echo "$geometry" | awk '{print $6}')
status=0
if [ "${width:-0}" -lt 800 ] || [ "${height:-0}" -lt 500 ]; then
  echo "un-maximising shrank the window to ${width}x${height}"
  status=1
fi
if grep -q 'Gtk-' "$work/stderr.txt"; then
  echo "GTK printed warnings:"
  cat "$work/stderr.txt"
  status=1
fi
exit $status
