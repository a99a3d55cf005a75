#!/usr/bin/env bash
# Opens the Windows program under Wine with the screen's text size set to DPI (Windows'
# display scale: 144 is 150 %), checks that the window keeps its designed place and outer size
# (only the layout inside it scales, with scroll bars for what no longer fits) and saves a
# screenshot.
#   highdpi-screenshot.sh PROGRAM.exe DPI SCREENSHOT
set -euo pipefail
# shellcheck source=../outside-in/window.sh
source "$(dirname "$0")/../outside-in/window.sh"
dpi=$2
picture=$3

wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
  fail "cannot set the text size"
# The setting counts from the next start of Wine.
wineserver -w

open_program "$1"
geometry=$(framed_geometry)
[ "$geometry" = "196,114 845x380" ] || fail "framed geometry $geometry at $dpi dpi"
settled_screenshot "$picture"
wmctrl -i -c "$program_window"
wait_for_program_end || fail "the program did not end with status 0"
echo "at $dpi dpi the window opened at $geometry"
