#!/usr/bin/env bash
# Goes through the setup program's pages as a user does, ticking the desktop shortcut, and
# checks that the shortcut is made and points at the program, and that uninstalling removes it.
#   desktop-shortcut.sh SETUP_EXE SCRATCH_DIR
set -euo pipefail
setup=$1 scratch=$2
# shellcheck source=windows-install.sh
source "$(dirname "$0")/windows-install.sh"

new_wine_prefix "$scratch/prefix"
wine "$setup" &
setup_pid=$!
setup_window=$(timeout 30 xdotool search --sync --onlyvisible --name "$shortcut_name" |
  head -n 1) || fail "no setup window within 30 s"

# Each step waits for the page it acts on to be drawn: a click or a key that comes before the
# page can be lost, and setup goes on without it. What tells the pages apart, in the window's own
# pixels: the components list's second line, the desktop shortcut, has a teal tick box that a
# click ticks in green; the folder page shows the folder's name selected in blue; the last page
# has a navy picture on its left.
box=13x13+182+178
components_page_shown() {
  window_shows "$setup_window" "$box" '#008080' 48 &&
    window_shows "$setup_window" "$box" '#21A521' 0 0
}
box_ticked() {
  window_shows "$setup_window" "$box" '#21A521' 20
}
folder_page_shown() {
  window_shows "$setup_window" "$box" '#008080' 0 0 &&
    window_shows "$setup_window" 300x16+40+235 '#3096FA' 500
}
last_page_shown() {
  window_shows "$setup_window" 100x100+30+150 '#000080' 5000
}

wait_until 30 "components page with the desktop shortcut unticked" components_page_shown
xdotool mousemove --window "$setup_window" 188 184 click 1
wait_until 10 "tick in the desktop shortcut's box after clicking it" box_ticked
# On to the folder page, then install; the last page comes once the desktop shortcut is made
# too: finish.
xdotool key Return
wait_until 30 "folder page after Return" folder_page_shown
xdotool key Return
wait_until 30 "last page after installing" last_page_shown
xdotool key Return
timeout 15 tail --pid="$setup_pid" -f /dev/null || fail "the setup program did not end"
wait_for_wine

desktop_shortcut="$WINEPREFIX/drive_c/users/Public/Desktop/$shortcut_name.lnk"
[ -f "$desktop_shortcut" ] || fail "no desktop shortcut:
$(program_files_named)"
actual_shortcut=$("$here/read-shortcut.py" "$desktop_shortcut")
windows_exe='C:\Program Files\biocompat\biocompat.exe'
[ "$(sed -n 's/^target=//p; s/^icon=//p' <<<"$actual_shortcut")" = "$windows_exe
$windows_exe" ] || fail "the desktop shortcut holds
$actual_shortcut"

timeout 60 wine 'C:\Program Files\biocompat\uninstall.exe' /S || fail "the uninstaller ended with $?"
wait_for_wine
left=$(program_files_named)
[ -z "$left" ] || fail "left after uninstalling:
$left"
remove_wine_prefix
echo "the ticked desktop shortcut was made, and went with the program"
