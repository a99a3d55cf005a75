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

# window_shot FILE [MIN_RED [NOT_RED]]: the window alone, cut from the screen at its framed
# place, once it has taken the last key or wheel turn: at least MIN_RED pure red pixels (the
# verdict texts' colour), a count other than NOT_RED (the last verdict's), and the same picture
# twice in a row 0.2 s apart, within 10 s. Sets shot_red to the picture's count.
window_shot() {
  local min_red=${2:--1} not_red=${3:--1} place size previous="" picture
  read -r place size < <(framed_geometry)
  xdotool mousemove 0 0
  for _ in $(seq 50); do
    import -window root -crop "${size}+${place/,/+}" +repage "$folder/window.png"
    picture=$(convert "$folder/window.png" rgb:- | md5sum)
    shot_red=$(convert "$folder/window.png" -fill black +opaque '#FF0000' -fill white \
      -opaque '#FF0000' -format '%[fx:int(mean*w*h+0.5)]' info:)
    if [ "$picture" = "$previous" ] && [ "$shot_red" -ge "$min_red" ] &&
      [ "$shot_red" -ne "$not_red" ]; then
      mv "$folder/window.png" "$1"
      echo "saved $1"
      return 0
    fi
    previous=$picture
    sleep 0.2
  done
  fail "no settled window for $1 within 10 s ($shot_red red pixels, wanted $min_red or more," \
    "not $not_red; the last picture: $folder/window.png)"
}

# The verdict is in view at 96 dpi, where the whole layout fits; at more, only scrolled down.
verdict_red=-1
[ "$dpi" -gt 96 ] || verdict_red=1000

open_program "$1"
window_shot "$folder/opened.png"
keys Return
window_shot "$folder/harmony.png" "$verdict_red"
harmony_red=$shot_red
read -r origin_x origin_y < <(client_origin)
xdotool mousemove "$((origin_x + 300))" "$((origin_y + 100))" click --repeat 5 5
window_shot "$folder/scrolled.png" 1000
xdotool mousemove "$((origin_x + 300))" "$((origin_y + 100))" click --repeat 5 4
# Partner 2 born a day after partner 1: no cycle.
keys Tab Tab Tab Tab 0 9 Tab 0 2 Tab 1 9 5 5 Tab Tab Return
if [ "$verdict_red" -gt 0 ]; then
  window_shot "$folder/no-harmony.png" "$verdict_red" "$harmony_red"
else
  window_shot "$folder/no-harmony.png"
fi
wmctrl -i -c "$program_window"
wait_for_program_end || fail "the program did not end with status 0"
