#!/usr/bin/env bash
# Fills partner 1's day field with a text far too long for any box, as a person would (typed,
# then copied and pasted onto itself until long enough), starts a run, and checks that the
# error box fits the screen, shows its wording and closes: by Enter, by Escape, by a click on
# OK, or by its close box (the window manager's close request). Saves a screenshot of each box
# as long-box-NAME.png in the folder given.
#   long-boxes.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=window.sh
source "$here/window.sh"
folder=$2

# geometry_of WINDOW: "X Y W H" of a window, frame included where the window manager adds one.
geometry_of() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  IFS=, read -r e_left e_right e_top e_bottom <<<"${extents:-0,0,0,0}"
  xwininfo -id "$1" | awk -v l="$e_left" -v r="$e_right" -v t="$e_top" -v b="$e_bottom" '
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
    END { print x - l, y - t, w + l + r, h + t + b }'
}

# fill_field PIECE DOUBLINGS: types PIECE into the field with the focus, then doubles the
# field's text DOUBLINGS times by select all, copy and paste twice.
fill_field() {
  # xdotool reads the text in the locale's encoding, and a new machine may have none set.
  LC_ALL=C.UTF-8 xdotool type --delay 20 "$1"
  for _ in $(seq "$2"); do
    xdotool key --clearmodifiers --delay 30 ctrl+a ctrl+c ctrl+v ctrl+v
  done
  # The field has taken the text once it is drawn for good.
  wait_for_settled_screen
}

# check_box NAME CLOSE: starts a run, checks the box on the screen and closes it.
check_box() {
  local name=$1 close=$2 x y w h screen_w screen_h
  keys shift+Tab Return  # back to the start button, and a run
  # A field this long takes the program a while (Wine's edit control most).
  wait_for_box_within 60
  screenshot "$folder/long-box-$name.png"
  read -r x y w h < <(geometry_of "$box_window")
  read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
  echo "$name: the box is at $x,$y, ${w}x$h on a ${screen_w}x$screen_h screen"
  if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$screen_w" ] ||
    [ $((y + h)) -gt "$screen_h" ]; then
    fail "$name: the box ${w}x$h at $x,$y is not on the screen"
  fi
  [ "$h" -le $((screen_h * 3 / 4 + 120)) ] || fail "$name: the box is ${h} pixels high"
  case "$close" in
    enter) keys Return ;;
    escape) keys Escape ;;
    # OK is the one button, in the middle of the box's bottom row.
    click) xdotool mousemove --sync $((x + w / 2)) $((y + h - 22)) click 1 ;;
    close-box) wmctrl -i -c "$box_window" ;;
  esac
  boxes_gone || fail "$name: the box is still there after $close"
  xdotool windowactivate --sync "$program_window" >/dev/null 2>&1 || true
  wait_for_keyboard "$program_window" 10
  # Back in the field, its text selected, for the next one.
  keys Tab
}

open_program "$1"
keys Tab
fill_field 88888 13  # 40,960 digits
check_box 40000-digits enter
fill_field '     ' 13  # 40,960 blanks
check_box 40000-blanks click
fill_field '1234567😀' 14  # 131,072 characters, one in eight an emoji
check_box 100000-emoji escape
fill_field '12 34 56 ' 12  # 36,864 characters in words
check_box 40000-words close-box
wmctrl -i -c "$program_window"
wait_for_program_end || fail "the program did not end with status 0"
echo "every long box fitted the screen and closed"
