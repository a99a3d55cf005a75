#!/usr/bin/env bash
# On the current X display, which the caller sets up as a high-DPI screen, saves a screenshot of
# the whole screen with the program's window open, for a person to look at, and checks what can
# be measured: the window is RATIO times as wide as unscaled at 96 dpi, and lies wholly on the
# screen. The program has to end with status 0 once its window is closed.
#   highdpi-screenshot.sh PROGRAM RATIO SCREENSHOT
set -euo pipefail
program=$1
ratio=$2
screenshot=$3

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

open_window() {
  env "$@" "$program" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --classname biocompat |
    head -n 1) || true
  if [ -z "$window" ]; then
    kill "$pid"
    echo "FAIL: no window within 20 s" >&2
    exit 1
  fi
}

close_window() {
  wmctrl -i -c "$window"
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || fail "the program ended with status $?"
      return
    fi
    sleep 0.1
  done
  kill "$pid"
  fail "the program still runs 10 s after its window was closed"
}

# Left, top, width and height of the window's inside, in screen pixels.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

open_window -u QT_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=96
read -r _ _ unscaled_width _ < <(geometry "$window")
close_window

open_window
# Give the first paint time to reach the screen.
sleep 1
mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"
read -r left top width height < <(geometry "$window")
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 }
  /Height:/ { h = $2 } END { print w, h }')
close_window

echo "== ${width}x${height} at $left,$top on a ${screen_width}x${screen_height} screen;" \
  "${unscaled_width} wide unscaled; saved $screenshot"
# Within 2 pixels, for the rounding of the window manager's frame.
awk -v w="$width" -v u="$unscaled_width" -v r="$ratio" \
  'BEGIN { d = w - u * r; exit !(d * d <= 4) }' ||
  fail "the window is $width wide, not $ratio times $unscaled_width"
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le "$screen_width" ] &&
  [ $((top + height)) -le "$screen_height" ] || fail "the window runs off the screen"
exit $status
