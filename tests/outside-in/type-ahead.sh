#!/usr/bin/env bash
# Keys typed ahead through the X server's keyboard, with no delay, are handled in the order
# they were typed: the key that starts a run from the start button, then Tab and "8 " into
# partner 1's day field. The run must see the default dates (harmony, no box), and the field
# then holds "8 ", which the next run from the start button finds wrong (the error box).
# Saves type-ahead-CASE.png in the folder given.
#   type-ahead.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=window.sh
source "$here/window.sh"
# shellcheck source=result-area.sh
source "$here/result-area.sh"
folder=$2

# run_or_box SCREENSHOT: whether the screenshot shows a run's result, or a box is open.
run_or_box() {
  [ -n "$(boxes)" ] || [ "$(result_area "$1")" != empty ]
}

# check NAME XDOTOOL_ARGUMENTS...
check() {
  local name=$1
  shift
  open_program "$PROGRAM"
  xdotool "$@"
  # The keys are handled once the screen has settled on a run's result, or a box shows.
  settled_screenshot "$folder/type-ahead-$name.png" run_or_box
  [ -z "$(boxes)" ] || fail "$name: a box opened: the keys came out of order"
  [ "$(result_area "$folder/type-ahead-$name.png")" = harmony ] ||
    fail "$name: the run shows $(result_area "$folder/type-ahead-$name.png")"
  keys shift+Tab Return
  wait_for_box
  close_box
  wmctrl -i -c "$program_window"
  wait_for_program_end || fail "$name: the program did not end with status 0"
  echo "$name: the run, then \"8 \" in the field"
}

PROGRAM=$1
check enter-then-tab key --delay 0 Return Tab 8 space
check enter-held-over-tab keydown Return keydown Tab keyup Return keyup Tab key --delay 0 8 space
check space-then-tab key --delay 0 space Tab 8 space
check space-held-over-tab keydown space keydown Tab keyup space keyup Tab key --delay 0 8 space
