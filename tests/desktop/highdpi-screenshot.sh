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

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# shellcheck source=../../scripts/program-window.sh
source "$(dirname "$0")/../../scripts/program-window.sh"

close_window() {
  wmctrl -i -c "$program_window"
  wait_for_program_end || fail "the program ended with status $? or did not end"
}

# Left, top, width and height of the window's inside, in screen pixels.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

start_program "$program" -u QT_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=96
read -r _ _ unscaled_width _ < <(geometry "$program_window")
close_window

start_program "$program"
# Give the first paint time to reach the screen.
sleep 1
mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"
read -r left top width height < <(geometry "$program_window")
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 }
  /Height:/ { h = $2 } END { print w, h }')
close_window

echo "== ${width}x${height} at $left,$top on a ${screen_width}x${screen_height} screen;" \
  "${unscaled_width} wide unscaled; saved $screenshot"
# Within 2 pixels, for the rounding of the window manager's frame.
awk -v w="$width" -v u="$unscaled_width" -v r="$ratio" \
  'BEGIN { d = w - u * r; exit !(d * d <= 4) }' ||
  fail "the window is $width wide, not $ratio times $unscaled_width"
if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ $((left + width)) -gt "$screen_width" ] ||
  [ $((top + height)) -gt "$screen_height" ]; then
  fail "the window runs off the screen"
fi
exit $status
