#!/usr/bin/env bash
# Starts the program, closes its window in the way named, and checks that it ends by itself
# with exit status 0.
#   exit-status.sh PROGRAM close-box|exit-button-click|exit-button-keys|alt-f4|system-menu
set -euo pipefail
# shellcheck source=window.sh
source "$(dirname "$0")/window.sh"
how=$2

open_program "$1"
case "$how" in
  # As the window manager's close box does: it asks the window to close.
  close-box) wmctrl -i -c "$program_window" ;;
  exit-button-click) click_client 41 328 ;;
  # The start button has the focus; Shift+Tab goes back to the exit button.
  exit-button-keys) keys shift+Tab Return ;;
  alt-f4) keys alt+F4 ;;
  # Close, the system menu's last command; Wine's menu, opened from the icon at the left of the
  # title bar that it draws, has "About Wine" below it. The window manager's menu, Alt+Space,
  # serves the Linux program.
  system-menu)
    case "$program" in
      *.exe)
        read -r frame_x frame_y < <(framed_geometry | tr ',' ' ')
        xdotool mousemove --sync "$((frame_x + 12))" "$((frame_y + 12))" click 1
        sleep 0.5
        keys Up Up Return
        ;;
      *)
        keys alt+space
        sleep 0.5
        keys Up Return
        ;;
    esac
    ;;
  *) fail "unknown way to close: $how" ;;
esac

wait_for_program_end || fail "the program did not end with status 0 after $how"
echo "ended with status 0 after $how"
