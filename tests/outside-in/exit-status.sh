#!/usr/bin/env bash
# Starts the program, closes its window in the way named, checks that the request to close
# reached it (its window leaves the screen), then that it ends by itself with exit status 0.
#   exit-status.sh PROGRAM close-box|exit-button-click|exit-button-keys|alt-f4|system-menu
set -euo pipefail
# shellcheck source=window.sh
source "$(dirname "$0")/window.sh"
how=$2

# shown_top_windows: the top-level windows on the screen, one a line.
shown_top_windows() {
  local window
  for window in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable' && echo "$window"
  done
}

open_program "$1"
case "$how" in
  # As the window manager's close box does: it asks the window to close.
  close-box) wmctrl -i -c "$program_window" ;;
  exit-button-click) click_client 41 328 ;;
  # The start button has the focus; Shift+Tab goes back to the exit button.
  exit-button-keys) keys shift+Tab Return ;;
  alt-f4) shortcut alt F4 ;;
  # Close in the system menu. Wine's menu opens from the icon at the left of the title bar
  # that it draws; Close is the item above the separator and the "About Wine" item at its
  # foot. The window manager's menu, Alt+Space, serves the Linux program; Close is its last.
  system-menu)
    case "$program" in
      *.exe)
        read -r frame_x frame_y _ < <(framed_geometry | tr ',' ' ')
        xdotool mousemove --sync "$((frame_x + 12))" "$((frame_y + 12))" click 1
        menu=
        for _ in $(seq 50); do
          for window in $(xdotool search --onlyvisible --classname biocompat); do
            [ -z "$(xdotool getwindowname "$window")" ] && menu=$window
          done
          [ -n "$menu" ] && break
          sleep 0.1
        done
        [ -n "$menu" ] || fail "no system menu"
        read -r menu_x menu_y menu_height < <(xwininfo -id "$menu" |
          awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
               /^ *Height:/ { print x, y, $2 }')
        xdotool mousemove --sync "$((menu_x + 40))" "$((menu_y + menu_height - 40))" click 1
        ;;
      *)
        shown_before=$(shown_top_windows | wc -l)
        shortcut alt space
        # The menu is a window of openbox's own, with neither name nor class; once it shows,
        # openbox has the keyboard.
        for _ in $(seq 50); do
          [ "$(shown_top_windows | wc -l)" -gt "$shown_before" ] && break
          sleep 0.1
        done
        [ "$(shown_top_windows | wc -l)" -gt "$shown_before" ] ||
          fail "the window manager's menu did not open within 5 s of Alt+Space"
        keys Up Return
        ;;
    esac
    ;;
  *) fail "unknown way to close: $how" ;;
esac

# A request lost on its way is the test's failure, not the program's: say which it was.
wait_for_window_withdrawn || fail "no request to close reached the program after $how"
wait_for_program_end || fail "the program did not end with status 0 after $how"
echo "ended with status 0 after $how"
