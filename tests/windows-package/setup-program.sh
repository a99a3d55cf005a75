#!/usr/bin/env bash
# Installs the program silently with its setup program in a fresh Wine prefix, checks the
# installed files, the Start-menu shortcut and the uninstall entry, starts the program from the
# shortcut's target and saves a screenshot of it, then uninstalls silently with the entry's own
# command and checks that nothing is left.
#   setup-program.sh SETUP_EXE PROGRAM_EXE VERSION SCRATCH_DIR SCREENSHOT
set -euo pipefail
setup=$1 program=$2 version=$3 scratch=$4 screenshot=$5
# shellcheck source=windows-install.sh
source "$(dirname "$0")/windows-install.sh"

new_wine_prefix "$scratch/prefix"
install "$setup"

install_dir="$program_files/biocompat"
shortcut="$start_menu/$shortcut_name.lnk"
expected_files=$(printf '%s\n' "$install_dir" "$install_dir/biocompat.exe" "$shortcut" | sort)
[ "$(program_files_named)" = "$expected_files" ] ||
  fail "installed files (no desktop shortcut unless asked for):
$(program_files_named)"
cmp "$program" "$install_dir/biocompat.exe" || fail "the installed program is not the built one"
[ -f "$install_dir/uninstall.exe" ] || fail "no uninstaller"

windows_exe='C:\Program Files\biocompat\biocompat.exe'
expected_shortcut="target=$windows_exe
arguments=
working_dir=C:\\Program Files\\biocompat
icon=$windows_exe
icon_index=0
name=Оценка совместимости двух партнеров по шести биоритмическим циклам"
actual_shortcut=$("$here/read-shortcut.py" "$shortcut")
[ "$actual_shortcut" = "$expected_shortcut" ] || fail "the shortcut holds
$actual_shortcut"

expected_entry='"DisplayIcon"="C:\\Program Files\\biocompat\\biocompat.exe,0"
"DisplayName"="Совместимость"
"DisplayVersion"="'$version'"
"InstallLocation"="C:\\Program Files\\biocompat"
"NoModify"=dword:00000001
"NoRepair"=dword:00000001
"Publisher"="The biocompat developers"
"QuietUninstallString"="\"C:\\Program Files\\biocompat\\uninstall.exe\" /S"
"UninstallString"="\"C:\\Program Files\\biocompat\\uninstall.exe\""'
actual_entry=$(program_entry | grep -v '^"EstimatedSize"=')
[ "$actual_entry" = "$expected_entry" ] || fail "the uninstall entry holds
$actual_entry"
# Kilobytes, as Apps & features shows them: the two installed files.
size_hex=$(program_entry | sed -n 's/^"EstimatedSize"=dword://p')
[ -n "$size_hex" ] || fail "the uninstall entry has no EstimatedSize"
size_kb=$((16#$size_hex))
files_bytes=$(cat "$install_dir"/*.exe | wc -c)
difference=$((size_kb * 1024 - files_bytes))
if [ "$difference" -le -2048 ] || [ "$difference" -ge 2048 ]; then
  fail "EstimatedSize $size_kb KB for $files_bytes bytes"
fi

# What the Start menu starts.
target=$(sed -n 's/^target=//p' <<<"$actual_shortcut")
start_program "$target"
# The picture once the window is drawn: the form's blue and the exit button's green figure on
# the screen, unchanged since the last look.
screen="$(xdotool getdisplaygeometry | tr ' ' x)+0+0"
program_drawn() {
  window_shows root "$screen" '#3296FA' 200000 && window_shows root "$screen" '#00FF00' 50 &&
    window_unchanged root
}
wait_until 30 "program window drawn" program_drawn
mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"
close_program

uninstall_leaving_nothing
remove_wine_prefix
echo "installed, started from the Start menu's shortcut, and uninstalled without leftovers"
