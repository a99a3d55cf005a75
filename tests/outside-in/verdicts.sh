#!/usr/bin/env bash
# Runs the default dates with Enter on the focused start button, then dates in harmony in no
# cycle typed in with the keyboard, and checks the result area after each; saves screenshots
# as default-verdict.png and no-harmony.png in the folder given.
#   verdicts.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=window.sh
source "$here/window.sh"
# shellcheck source=result-area.sh
source "$here/result-area.sh"
folder=$2

open_program "$1"
# The start button has the focus.
keys Return
screenshot "$folder/default-verdict.png"
[ "$(result_area "$folder/default-verdict.png")" = harmony ] ||
  fail "after the default dates the result area shows $(result_area "$folder/default-verdict.png")"
[ "$(red_pixels "$folder/default-verdict.png" 128 272 400 33)" -gt 0 ] || fail "no heading text"
[ "$(red_pixels "$folder/default-verdict.png" 536 272 300 33)" -gt 0 ] || fail "no result line"

# Partner 2 born on 9.2.1955, a day after partner 1: no cycle. Tab goes from the start button
# through Edit1, Edit2 and Edit3 to Edit5; entering a field selects its text.
keys Tab Tab Tab Tab 0 9 Tab 0 2 Tab 1 9 5 5
# From Edit7 through the exit button back to the start button.
keys Tab Tab Return
screenshot "$folder/no-harmony.png"
[ "$(result_area "$folder/no-harmony.png")" = no-harmony ] ||
  fail "after 9.2.1955 the result area shows $(result_area "$folder/no-harmony.png")"
[ "$(red_pixels "$folder/no-harmony.png" 136 272 670 33)" -gt 0 ] || fail "no no-harmony text"

wmctrl -i -c "$program_window"
wait_for_program_end || fail "the program did not end with status 0"
echo "the default dates give the harmony verdict, 9.2.1955 the no-harmony message"
