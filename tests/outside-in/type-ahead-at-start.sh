#!/usr/bin/env bash
# Starts the program STARTS times and, the moment its window first becomes active, types
# Tab 8 space Shift+Tab Enter on the X server's keyboard with no delay: "8 " into partner 1's
# day field, then a run from the start button, which must show the error box. A key lost or
# handled out of order gives no box (a run with the default dates, or the exit button).
# Counts the starts that lose keys; fails if any does.
#   type-ahead-at-start.sh PROGRAM STARTS
set -uo pipefail
here=$(dirname "$0")
# shellcheck source=window.sh
source "$here/window.sh"
starts=$2
lost=0

for start in $(seq "$starts"); do
  start_program "$1" || fail "start $start: the program did not open its window"
  for _ in $(seq 2000); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$program_window" ] && break
    sleep 0.005
  done
  xdotool key --delay 0 Tab 8 space shift+Tab Return
  find_box 5
  if [ -z "$box_window" ]; then
    lost=$((lost + 1))
    echo "start $start: no error box: keys were lost"
  fi
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
done
echo "$lost of $starts starts lost keys typed as the window first became active"
[ "$lost" -eq 0 ]
