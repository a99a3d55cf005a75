#!/usr/bin/env bash
# Starts the program on the current X display and checks that its window belongs to the
# launcher: the class part of its WM_CLASS is the launcher's StartupWMClass, by which desktops
# group the window under the launcher's icon, and the icons the window carries are the installed
# icons pixel for pixel. Then closes the window and expects exit status 0.
#   window-matches-launcher.sh PROGRAM DESKTOP_FILE ICON_FOLDER SCRATCH
# ICON_FOLDER holds the installed pictures as MAINICON-<size>.png.
set -euo pipefail
program=$1
desktop=$2
icon_folder=$3
scratch=$4
here=$(dirname "$0")

rm -rf "$scratch"
mkdir -p "$scratch"
# shellcheck source=checks.sh
source "$here/checks.sh"

# shellcheck source=../../scripts/program-window.sh
source "$here/../../scripts/program-window.sh"
start_program "$program"
window=$program_window

window_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
launcher_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
echo "== WM_CLASS class \"$window_class\", StartupWMClass \"$launcher_class\""
if [ -z "$window_class" ] || [ "$window_class" != "$launcher_class" ]; then
  fail "the window's class \"$window_class\" is not the launcher's \"$launcher_class\""
fi

xprop -id "$window" -notype 32c _NET_WM_ICON >"$scratch/net-wm-icon"
for size in 32 48; do
  if ! awk -v size="$size" -f "$here/net-wm-icon-to-txt.awk" "$scratch/net-wm-icon" \
    >"$scratch/window-icon-$size.txt"; then
    fail "the window carries no ${size}x${size} icon"
    continue
  fi
  differing=$("$here/same-picture.sh" "$icon_folder/MAINICON-$size.png" \
    "txt:$scratch/window-icon-$size.txt") ||
    fail "the window's ${size}x${size} icon differs from MAINICON-$size.png in $differing pixels"
done

wmctrl -i -c "$window"
wait_for_program_end || fail "the program ended with status $? or did not end"
[ $status -eq 0 ] && echo "== The window matches its launcher."
exit $status
