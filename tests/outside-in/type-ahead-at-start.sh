#!/usr/bin/env bash
# Starts the program STARTS times and, the moment its window first becomes active, types
# Tab 8 space Shift+Tab Enter on the X server's keyboard with no delay: "8 " into partner 1's
# day field, then a run from the start button, which must show the error box. A key lost or
# handled out of order gives no box (a run with the default dates, or the exit button).
# Counts the starts that lose keys; fails if any does.
# The window manager, not the program, makes a new window active; under Wine, with 4 to 6 busy
# loops on the machine, it once failed to in 2 starts of 135. A window not active within 10 s
# is activated as a person would from the taskbar, said as such, and the keys are typed the
# moment it is active.
#   type-ahead-at-start.sh PROGRAM STARTS
set -uo pipefail
here=$(dirname "$0")
# shellcheck source=window.sh
source "$here/window.sh"
starts=$2
lost=0
not_activated=0

# became_active SECONDS: waits up to SECONDS for the program's window to be the active one,
# looking every 5 ms; false if it is not.
became_active() {
  local deadline=$((SECONDS + $1))
  while [ "$SECONDS" -le "$deadline" ]; do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$program_window" ] && return 0
    sleep 0.005
  done
  return 1
}

for start in $(seq "$starts"); do
  start_program "$1" || fail "start $start: the program did not open its window"
  if ! became_active 10; then
    echo "start $start: the window was not made active within 10 s (the active window:" \
      "$(xdotool getactivewindow 2>/dev/null), the keyboard's: $(xdotool getwindowfocus)," \
      "the program's: $program_window); activating it"
    not_activated=$((not_activated + 1))
    xdotool windowactivate "$program_window" 2>/dev/null
    became_active 10 || fail "start $start: the window did not become active when asked"
  fi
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
echo "$lost of $starts starts lost keys typed as the window first became active" \
  "($not_activated of them activated by the test)"
[ "$lost" -eq 0 ]
