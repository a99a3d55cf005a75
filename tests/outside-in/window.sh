# shellcheck shell=bash
# Functions for the tests that drive the program from outside, as a person does, through the
# X server and the window manager: source this file. They work alike for the Linux program
# and for the Windows program (.exe) under Wine.

# shellcheck source=../../scripts/program-window.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/program-window.sh"

# fail MESSAGE: reports a failed check, stops the program if it runs, and ends the test.
fail() {
  echo "FAIL: $*" >&2
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
  exit 1
}

# open_program PROGRAM: starts the program, waits for its window and for the window to take
# the keyboard, so that keys typed next go to it.
open_program() {
  program=$1
  start_program "$program" || fail "the program did not open its window"
  xdotool windowactivate --sync "$program_window" >/dev/null 2>&1 ||
    fail "the window did not become active"
  wait_for_keyboard "$program_window" 10
  # Its first activation moves the focus to the first tab stop, which the program then draws.
  wait_for_settled_screen
}

# wait_for_keyboard WINDOW SECONDS: waits up to SECONDS for the X window WINDOW to have the
# keyboard.
wait_for_keyboard() {
  for _ in $(seq $(($2 * 10))); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "window $1 did not get the keyboard within $2 s"
}

# framed_geometry: the window's place and size with frame and title bar, as "X,Y WxH".
framed_geometry() {
  local info left top width height extents
  info=$(xwininfo -id "$program_window")
  left=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
  top=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
  width=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
  height=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
  # Left, right, top, bottom of the window manager's frame; none where the program draws its
  # own frame (Wine, as Windows does).
  extents=$(xprop -id "$program_window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
  IFS=, read -r e_left e_right e_top e_bottom <<<"${extents:-0,0,0,0}"
  echo "$((left - e_left)),$((top - e_top)) $((width + e_left + e_right))x$((height + e_top + e_bottom))"
}

# client_origin: the screen position of the top left corner of the window's client area, where
# the controls' positions start, as "X Y". The Linux program's window is its client area; under
# Wine the window holds the frame that Wine draws as Windows' default theme does: a 4 pixel
# sizing border and a 19 pixel title bar.
client_origin() {
  local info left top
  info=$(xwininfo -id "$program_window")
  left=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
  top=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
  case "$program" in
    *.exe) echo "$((left + 4)) $((top + 23))" ;;
    *) echo "$left $top" ;;
  esac
}

# click_client X Y: clicks the left mouse button at a point of the client area.
click_client() {
  local origin_x origin_y
  read -r origin_x origin_y < <(client_origin)
  xdotool mousemove --sync "$((origin_x + $1))" "$((origin_y + $2))" click 1
}

# keys KEY...: types keys (xdotool names) into the window that has the keyboard.
keys() {
  xdotool key --clearmodifiers --delay 50 "$@"
}

# shortcut MODIFIER KEY: a window manager's shortcut (alt F4) as a person types it, the
# modifier held down first. Typed as one xdotool chord, 25 ms apart, openbox's binding
# missed the key in about one start of twelve on a loaded machine, and it went to the
# program as a plain key; held 0.2 s first, it missed none of 240.
shortcut() {
  xdotool keydown "$1"
  # A fixed wait: nothing on the screen tells when openbox has seen the modifier go down.
  sleep 0.2
  xdotool key "$2"
  xdotool keyup "$1"
}

# wait_for_window_withdrawn: waits up to 5 s for the program's window to leave the screen, as
# it does at once when the program takes a request to close; false if it is still shown.
wait_for_window_withdrawn() {
  for _ in $(seq 50); do
    xwininfo -id "$program_window" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

# screenshot FILE: saves what the screen shows, frames and all, once the window manager and the
# program have finished drawing.
screenshot() {
  settled_screenshot "$1"
}

# settled_screenshot FILE [CHECK...]: saves what the screen shows once the program has drawn
# the state asked for: the same picture twice in a row 0.2 s apart, for which CHECK FILE, if
# given, holds. A field's blinking text cursor (17 pixels) does not count as a change: under
# load the two pictures are often half a second apart, and it would seldom look settled.
# Fails after 10 s, keeping the last picture in FILE.
settled_screenshot() {
  local file=$1 previous differing=unknown
  shift
  mkdir -p "$(dirname "$file")"
  previous=$(mktemp --suffix=.png)
  for _ in $(seq 50); do
    import -window root "$file" || fail "no screenshot $file"
    if [ -s "$previous" ]; then
      # The number of pixels that differ; the exit status only tells whether any do.
      differing=$(compare -metric AE "$previous" "$file" null: 2>&1 || true)
      differing=${differing%% *}
    fi
    if [[ $differing =~ ^[0-9]+$ ]] && [ "$differing" -le 20 ] &&
      { [ $# -eq 0 ] || "$@" "$file"; }; then
      rm -f "$previous"
      echo "saved $file"
      return 0
    fi
    cp "$file" "$previous"
    sleep 0.2
  done
  rm -f "$previous"
  fail "no settled screen${1:+ for which $* holds} within 10 s (the last picture: $file)"
}

# wait_for_settled_screen: waits until the screen has settled, as settled_screenshot does.
wait_for_settled_screen() {
  local picture
  picture=$(mktemp --suffix=.png)
  settled_screenshot "$picture" >/dev/null
  rm -f "$picture"
}

# pixel FILE X Y: the colour at a point of the client area in a screenshot, as "R,G,B".
pixel() {
  local origin_x origin_y
  read -r origin_x origin_y < <(client_origin)
  convert "$1" -format "%[fx:int(255*p{$((origin_x + $2)),$((origin_y + $3))}.r)],%[fx:int(255*p{$((origin_x + $2)),$((origin_y + $3))}.g)],%[fx:int(255*p{$((origin_x + $2)),$((origin_y + $3))}.b)]" info:
}

# red_pixels FILE X Y W H: how many pixels of a client area rectangle are pure red, the colour
# of the result texts.
red_pixels() {
  local origin_x origin_y
  read -r origin_x origin_y < <(client_origin)
  convert "$1" -crop "$4x$5+$((origin_x + $2))+$((origin_y + $3))" +repage \
    -fill black +opaque '#FF0000' -fill white -opaque '#FF0000' -format '%[fx:int(mean*w*h+0.5)]' info:
}

# boxes: the message boxes on screen: shown windows captioned with the application title and
# big enough to read (a program may also have a tiny window of that name for its taskbar
# button).
boxes() {
  local window width height
  for window in $(xdotool search --onlyvisible --name '^biocompat$' 2>/dev/null); do
    width=$(xwininfo -id "$window" 2>/dev/null | awk '/^ *Width:/ { print $2 }')
    height=$(xwininfo -id "$window" 2>/dev/null | awk '/^ *Height:/ { print $2 }')
    if [ "${width:-0}" -ge 60 ] && [ "${height:-0}" -ge 40 ]; then
      echo "$window"
    fi
  done
}

# find_box SECONDS: waits up to SECONDS for a message box and sets box_window, empty if none
# came.
find_box() {
  box_window=
  for _ in $(seq $(($1 * 10))); do
    box_window=$(boxes | head -n 1)
    [ -n "$box_window" ] && break
    sleep 0.1
  done
}

# boxes_gone: waits up to 5 s for every message box to go; returns 1 if one stays.
boxes_gone() {
  for _ in $(seq 50); do
    [ -z "$(boxes)" ] && return 0
    sleep 0.1
  done
  return 1
}

# wait_for_box: waits up to 10 s for a message box, and sets box_window.
wait_for_box() {
  wait_for_box_within 10
}

# wait_for_box_within SECONDS: as wait_for_box, for a box that may take longer.
wait_for_box_within() {
  find_box "$1"
  [ -n "$box_window" ] || fail "no box captioned \"biocompat\" within $1 s"
  xdotool windowactivate --sync "$box_window" >/dev/null 2>&1 || true
  # Keys typed next are for the box, which may take as long again: under load, a box of
  # 131,072 characters under Wine still had not the keyboard 5 s after it showed.
  wait_for_keyboard "$box_window" "$1"
}

# box_stop_icon_pixels FILE: how many pixels of the box in a screenshot are red as a stop
# icon's: the error box shows one, the reminder box no icon at all.
box_stop_icon_pixels() {
  local geometry
  geometry=$(xwininfo -id "$box_window" |
    awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
         /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h "+" x "+" y }')
  convert "$1" -crop "$geometry" +repage -fx '(r > 0.7 && g < 0.35 && b < 0.35) ? 1 : 0' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# close_box: presses Enter in the box (its one OK button) and checks that it goes away while
# the main window stays.
close_box() {
  keys Return
  boxes_gone || fail "the box is still there after Enter"
  xwininfo -id "$program_window" | grep -q 'IsViewable' || fail "the main window went away"
  xdotool windowactivate --sync "$program_window" >/dev/null 2>&1 || true
  wait_for_keyboard "$program_window" 10
}
