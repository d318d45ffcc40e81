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

# True while the process is running (a child that has ended but is not yet reaped is not).
running() {
  kill -0 "$1" 2>/dev/null && [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)" != Z ]
}

# When a process this check started has ended, says so with its exit status and its own
# words, and fails: waiting on for what it would have done only ends at the deadline.
# Arguments: the pid (empty before the process is started), its name, its output file, what
# the check was waiting for.
ended() {
  [ -n "$1" ] && ! running "$1" || return 1
  wait "$1"
  echo "$2 ended (exit status $?) while the check waited for $4; it printed:"
  cat "$3"
  return 0
}

# Fails at once when openbox or the program has ended.
helpers_ended() {
  ended "$wm" "the window manager" "$work/openbox.txt" "$1" ||
    ended "$app" "the program" "$work/stderr.txt" "$1"
}

# True while the check may go on waiting for something (the argument). Otherwise says why it
# stops and fails: with 1 when the deadline has passed, with 2 as soon as a process the
# check started has ended.
keep_waiting() {
  helpers_ended "$1" && return 2
  if [ "$(date +%s)" -ge $deadline ]; then
    gave_up "$1"
    return 1
  fi
}

# Polls a command (each try bounded, so that a stuck X server cannot hold the check) until
# it succeeds; fails as keep_waiting does, saying what it waited for (the first argument).
wait_for() {
  what=$1
  shift
  until timeout 5 "$@" >/dev/null 2>&1; do
    keep_waiting "$what" || return
    sleep 0.1
  done
}

# True while the window is shown with a title that matches the pattern.
still_shown() {  # <window id> <title pattern>
  timeout 5 xdotool search --onlyvisible --name "$2" 2>/dev/null | grep -qx "$1"
}

# Presses Return in a message box (its id) until the box is gone. The key goes to the window
# that has the keyboard focus, which the window manager gives a new window in its own time:
# the key waits for the box to have it (and asks the window manager for it after a second),
# and is pressed again when the box is still there a while later.
answer_with_return() {  # <what> <window id> <title pattern>
  while still_shown "$2" "$3"; do
    asked=$(date +%s)
    until [ "$(timeout 5 xdotool getwindowfocus 2>/dev/null)" = "$2" ]; do
      keep_waiting "$1 to have the keyboard focus" || return
      if [ "$(date +%s)" -gt $((asked + 1)) ]; then
        timeout 5 xdotool windowactivate "$2" >/dev/null 2>&1
        asked=$(date +%s)
      fi
      sleep 0.1
    done
    timeout 5 xdotool key --clearmodifiers Return
    pressed=$(date +%s)
    while still_shown "$2" "$3" && [ "$(date +%s)" -lt $((pressed + 3 * scale)) ]; do
      keep_waiting "$1 to close" || return
      sleep 0.1
    done
  done
}

openbox >"$work/openbox.txt" 2>&1 &
wm=$!
wait_for "the window manager to start" wmctrl -m || exit 1
"$program" >"$work/stderr.txt" 2>&1 &
app=$!
# A first start says that there is no settings file yet; answer it.
box_title='^Message$|^Error$'
wait_for "the first start's message box" xdotool search --onlyvisible --name "$box_title" || exit 1
box=$(timeout 5 xdotool search --onlyvisible --name "$box_title" | head -n 1)
answer_with_return "the first start's message box" "$box" "$box_title" || exit 1
wait_for "the main window to appear" sh -c "wmctrl -l | grep -q 'Quarvel v1.0'" || exit 1
# Width of the main window as the window manager has it.
width_of() { wmctrl -l -G | grep 'Quarvel v1.0' | awk '{print $5}'; }
screen_width=$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1]}')
wait_for "the main window to be maximised" \
  sh -c "[ \"\$(wmctrl -l -G | grep 'Quarvel v1.0' | awk '{print \$5}')\" -ge $((screen_width - 20)) ]"
case $? in
  1) echo "the window was not maximised (width $(width_of))" ;;
  2) exit 1 ;;
esac
wmctrl -r "Quarvel v1.0" -b remove,maximized_vert,maximized_horz
# The window manager restores the size in its own time: wait for it to settle.
previous=""
settled=no
until [ $settled = yes ] || [ "$(date +%s)" -ge $deadline ]; do
  helpers_ended "the un-maximised window to settle" && exit 1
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
