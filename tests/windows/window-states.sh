#!/usr/bin/env bash
# Opens the Windows program under Wine at DPI dots per inch and saves its window, frame and all,
# in the states a user sees: as it opens, after a run of the default dates, the same scrolled
# down by the mouse wheel (where the screen is too small for the window's layout), and after a
# run without harmony, as opened.png, harmony.png, scrolled.png and no-harmony.png in FOLDER.
#   window-states.sh PROGRAM.exe DPI FOLDER
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=../outside-in/window.sh
source "$here/../outside-in/window.sh"
dpi=$2
folder=$3
mkdir -p "$folder"

wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
  fail "cannot set the text size"
wineserver -w

# window_shot FILE: the window alone, cut from the screen at its framed place.
window_shot() {
  local place size
  read -r place size < <(framed_geometry)
  xdotool mousemove 0 0
  screenshot "$folder/screen.png" >/dev/null
  convert "$folder/screen.png" -crop "${size}+${place/,/+}" +repage "$1"
  rm -f "$folder/screen.png"
  echo "saved $1"
}

open_program "$1"
window_shot "$folder/opened.png"
keys Return
window_shot "$folder/harmony.png"
read -r origin_x origin_y < <(client_origin)
xdotool mousemove "$((origin_x + 300))" "$((origin_y + 100))" click --repeat 5 5
window_shot "$folder/scrolled.png"
xdotool mousemove "$((origin_x + 300))" "$((origin_y + 100))" click --repeat 5 4
# Partner 2 born a day after partner 1: no cycle.
keys Tab Tab Tab Tab 0 9 Tab 0 2 Tab 1 9 5 5 Tab Tab Return
window_shot "$folder/no-harmony.png"
wmctrl -i -c "$program_window"
wait_for_program_end || fail "the program did not end with status 0"
