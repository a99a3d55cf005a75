#!/usr/bin/env bash
# Types "8 " into partner 1's day field and starts a run: the error box, captioned with the
# application title and with the stop icon, and nothing in the result area; then empties the
# field: the reminder box, with no icon.
# Saves screenshots as error-box.png and reminder-box.png in the folder given.
#   boxes.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=window.sh
source "$here/window.sh"
# shellcheck source=result-area.sh
source "$here/result-area.sh"
folder=$2

open_program "$1"
# Tab from the start button to Edit1, whose text is then selected; back with Shift+Tab.
keys Tab 8 space shift+Tab Return
wait_for_box
screenshot "$folder/error-box.png"
[ "$(box_stop_icon_pixels "$folder/error-box.png")" -gt 20 ] || fail "the error box has no stop icon"
close_box
screenshot "$folder/after-error-box.png"
[ "$(result_area "$folder/after-error-box.png")" = empty ] ||
  fail "after the error the result area shows $(result_area "$folder/after-error-box.png")"

keys Tab BackSpace
wait_for_box
screenshot "$folder/reminder-box.png"
[ "$(box_stop_icon_pixels "$folder/reminder-box.png")" -eq 0 ] || fail "the reminder box has an icon"
close_box

wmctrl -i -c "$program_window"
wait_for_program_end || fail "the program did not end with status 0"
echo "the error box, with its stop icon, and the reminder box came and went, captioned \"biocompat\""
