#!/bin/sh
# Starts the program named by QUARVEL_SLOW_START after QUARVEL_SLOW_START_SECONDS: a
# machine too busy to start it in time, for the checks that must then say what they
# waited for. Ended while it sleeps, it ends its sleep too.
set -u
sleep "${QUARVEL_SLOW_START_SECONDS:-600}" &
pause=$!
trap 'kill $pause 2>/dev/null; exit 1' TERM INT
wait $pause
exec "$QUARVEL_SLOW_START"
