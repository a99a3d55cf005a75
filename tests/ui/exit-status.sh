#!/usr/bin/env bash
# Starts the program on the current X display, closes its window in the way named, and checks
# that it ends by itself with exit status 0.
#   exit-status.sh PROGRAM close-box|exit-button-click|exit-button-keys
set -euo pipefail
program=$1
how=$2
# shellcheck source=../../scripts/program-window.sh
source "$(dirname "$0")/../../scripts/program-window.sh"

start_program "$program"
# The desktop groups the window under the launcher by this class.
wm_class=$(xprop -id "$program_window" WM_CLASS)
if [ "$wm_class" != 'WM_CLASS(STRING) = "biocompat", "biocompat"' ]; then
  echo "unexpected $wm_class" >&2
  kill "$program_pid"
  exit 1
fi
# Let the program settle on its first activation before any input.
sleep 0.5

case "$how" in
  close-box) wmctrl -i -c "$program_window" ;;
  exit-button-click) xdotool mousemove --window "$program_window" 41 328 click 1 ;;
  exit-button-keys)
    xdotool windowactivate --sync "$program_window" key --clearmodifiers shift+Tab Return ;;
  *) echo "unknown way to close: $how" >&2; kill "$program_pid"; exit 2 ;;
esac

wait_for_program_end
echo "ended with status 0 after $how"
