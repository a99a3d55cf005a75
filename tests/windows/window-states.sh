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

# red_count FILE: how many pixels of a picture are pure red, the verdict texts' colour.
red_count() {
  convert "$1" -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# verdict_shown MIN_RED NOT_RED FILE: whether the picture shows at least MIN_RED red pixels, a
# count other than NOT_RED (the last verdict's).
verdict_shown() {
  local count
  count=$(red_count "$3")
  [ "$count" -ge "$1" ] && [ "$count" -ne "$2" ]
}

# window_shot FILE [CHECK...]: the window alone, cut from the screen at its framed place, once
# the screen has settled (and CHECK holds, see settled_screenshot).
window_shot() {
  local place size
  read -r place size < <(framed_geometry)
  xdotool mousemove 0 0
  settled_screenshot "$folder/screen.png" "${@:2}" >/dev/null
  convert "$folder/screen.png" -crop "${size}+${place/,/+}" +repage "$1"
  rm -f "$folder/screen.png"
  echo "saved $1"
}

# The verdict is in view at 96 dpi, where the whole layout fits; at more, only scrolled down.
verdict_red=-1
[ "$dpi" -gt 96 ] || verdict_red=1000

open_program "$1"
window_shot "$folder/opened.png"
keys Return
if [ "$verdict_red" -gt 0 ]; then
  window_shot "$folder/harmony.png" verdict_shown "$verdict_red" -1
else
  window_shot "$folder/harmony.png"
fi
harmony_red=$(red_count "$folder/harmony.png")
read -r origin_x origin_y < <(client_origin)
xdotool mousemove "$((origin_x + 300))" "$((origin_y + 100))" click --repeat 5 5
window_shot "$folder/scrolled.png" verdict_shown 1000 -1
xdotool mousemove "$((origin_x + 300))" "$((origin_y + 100))" click --repeat 5 4
# Partner 2 born a day after partner 1: no cycle.
keys Tab Tab Tab Tab 0 9 Tab 0 2 Tab 1 9 5 5 Tab Tab Return
if [ "$verdict_red" -gt 0 ]; then
  window_shot "$folder/no-harmony.png" verdict_shown "$verdict_red" "$harmony_red"
else
  window_shot "$folder/no-harmony.png"
fi
wmctrl -i -c "$program_window"
wait_for_program_end || fail "the program did not end with status 0"
