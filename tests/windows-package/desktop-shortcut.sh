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
# The first page lists the components: the desktop shortcut's box is the second line.
sleep 1
xdotool mousemove --window "$setup_window" 189 185 click 1
sleep 0.5
# On to the folder page, then install.
xdotool key Return
sleep 0.5
xdotool key Return

desktop_shortcut="$WINEPREFIX/drive_c/users/Public/Desktop/$shortcut_name.lnk"
for _ in $(seq 100); do
  [ -n "$(entry_value UninstallString)" ] && break
  sleep 0.2
done
[ -n "$(entry_value UninstallString)" ] || fail "not installed within 20 s"
# The last page, once the desktop shortcut is made too: finish.
sleep 1
xdotool key Return
timeout 15 tail --pid="$setup_pid" -f /dev/null || fail "the setup program did not end"
wait_for_wine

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
