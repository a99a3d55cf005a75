#!/usr/bin/env bash
# Starts the program and checks what the window manager and a person see of its window as it
# opens: its place and size with the frame, its caption, an empty result area; saves a
# screenshot as startup.png in the folder given.
#   opens-as-designed.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
# shellcheck source=window.sh
source "$(dirname "$0")/window.sh"
folder=$2

open_program "$1"
geometry=$(framed_geometry)
[ "$geometry" = "196,114 845x380" ] || fail "framed geometry $geometry, not 196,114 845x380"
# xprop escapes what is not ASCII unless its locale is UTF-8, and a new machine may have none set.
caption=$(LC_ALL=C.UTF-8 xprop -id "$program_window" _NET_WM_NAME | sed -n 's/.* = "\(.*\)"$/\1/p')
[ "$caption" = "Совместимость" ] || fail "caption \"$caption\""
case "$program" in
  # The desktop groups the window under the launcher by this class.
  *.exe) ;;
  *)
    wm_class=$(xprop -id "$program_window" WM_CLASS)
    [ "$wm_class" = 'WM_CLASS(STRING) = "biocompat", "biocompat"' ] || fail "$wm_class"
    ;;
esac

screenshot "$folder/startup.png"
# shellcheck source=result-area.sh
source "$(dirname "$0")/result-area.sh"
[ "$(result_area "$folder/startup.png")" = empty ] ||
  fail "the result area shows $(result_area "$folder/startup.png") at start"

wmctrl -i -c "$program_window"
wait_for_program_end || fail "the program did not end with status 0"
echo "opened at $geometry as \"$caption\" with an empty result area"
