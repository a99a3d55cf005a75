#!/usr/bin/env bash
# Drives the program on a private Xvfb screen through RUNS alternating runs and error boxes
# (2400 by default) and prints its resident memory every 100; fails if the memory grows by more
# than 2 MB after the first 100, where caches have filled. Not part of the tests: it takes
# several minutes.
#   bench/endurance.sh PROGRAM [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
runs=${2:-2400}

if [ -z "${ENDURANCE_ON_XVFB:-}" ]; then
  ENDURANCE_ON_XVFB=1 QT_QPA_PLATFORM=xcb exec "$here/../scripts/with-xvfb.sh" -- "$0" "$program" "$runs"
fi
# shellcheck source=../scripts/program-window.sh
source "$here/../scripts/program-window.sh"

resident_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status"
}

wait_for_focus_back() {
  for _ in $(seq 200); do
    [ "$(xdotool getwindowfocus)" = "$program_window" ] && return
    sleep 0.01
  done
  echo "FAIL: the window did not get the focus back after the box" >&2
  exit 1
}

start_program "$program"
sleep 0.5
xdotool windowactivate --sync "$program_window"
baseline=""
for i in $(seq 1 "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then
    # A run on the default dates (the start button has the focus).
    xdotool key --delay 2 Return
  else
    # Partner 1's day becomes "x": the run's error box, which Enter closes; then "08" again.
    # As a user would, it waits for the box, and for the window to have the focus again.
    xdotool key --delay 2 Tab x shift+Tab Return
    xdotool search --sync --onlyvisible --name '^biocompat$' >/dev/null
    xdotool key Return
    wait_for_focus_back
    xdotool key --delay 2 Tab 0 8 shift+Tab
  fi
  if [ $((i % 100)) -eq 0 ]; then
    kb=$(resident_kb)
    echo "after $i: VmRSS $kb kB"
    [ "$i" -eq 100 ] && baseline=$kb
  fi
done
sleep 0.5
if xdotool search --onlyvisible --name '^biocompat$' >/dev/null; then
  echo "FAIL: a box is still open at the end" >&2
  exit 1
fi
final=$(resident_kb)
wmctrl -i -c "$program_window"
wait_for_program_end
growth=$((final - baseline))
echo "growth after the first 100: $growth kB"
[ "$growth" -le 2048 ]
