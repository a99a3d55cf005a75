#!/usr/bin/env bash
# Starts the program, closes its window in the way named, and checks that it ends by itself
# with exit status 0.
#   exit-status.sh PROGRAM close-box|exit-button-click|exit-button-keys|alt-f4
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
  *) fail "unknown way to close: $how" ;;
esac

wait_for_program_end || fail "the program did not end with status 0 after $how"
echo "ended with status 0 after $how"
