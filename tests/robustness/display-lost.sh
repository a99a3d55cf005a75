#!/usr/bin/env bash
# Run by scripts/with-xvfb.sh: starts the program, opens what is named, then kills the X server
# under it, as a logout or a dropped connection does. The program must end as any Qt program
# does then: exit status 1, no signal, no core.
#   display-lost.sh PROGRAM window|reminder-box|error-box
set -euo pipefail
program=$1
open=$2
# shellcheck source=../../scripts/program-window.sh
source "$(dirname "$0")/../../scripts/program-window.sh"

start_program "$program"
sleep 0.5
xdotool windowactivate --sync "$program_window"
case "$open" in
  window) ;;
  # Tab selects the whole day field; deleting it brings up the reminder.
  reminder-box) xdotool key --clearmodifiers Tab BackSpace ;;
  error-box) xdotool key --clearmodifiers Tab x shift+Tab Return ;;
  *) echo "unknown thing to open: $open" >&2; kill "$program_pid"; exit 2 ;;
esac
if [ "$open" != window ]; then
  # The boxes' caption is the application title, the main window's is its own.
  if ! timeout 10 xdotool search --sync --onlyvisible --name '^biocompat$' >/dev/null; then
    echo "FAIL: no $open" >&2
    kill "$program_pid"
    exit 1
  fi
fi

kill -KILL "$XVFB_PID"
set +e
wait_for_program_end
status=$?
set -e
if [ "$status" -ne 1 ]; then
  echo "FAIL: with the $open open, losing the display ended the program with status $status" >&2
  exit 1
fi
echo "with the $open open, losing the display ended the program with status 1"
