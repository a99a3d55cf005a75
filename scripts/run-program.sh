#!/usr/bin/env bash
# Starts the built program. Without a display it starts it on a private Xvfb instead, saves a
# screenshot of its window, says where, and ends.
#   scripts/run-program.sh BUILD_DIR
set -euo pipefail
build_dir=$1
program="$build_dir/app/biocompat"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  echo "== Starting $program"
  exec "$program"
fi

screenshot="$build_dir/screenshots/run.png"
mkdir -p "$(dirname "$screenshot")"
echo "== No display: starting the program on a private Xvfb screen"
here=$(dirname "$0")
# shellcheck disable=SC2016 # the inner script expands its own arguments
"$here/with-xvfb.sh" -- bash -c '
  set -euo pipefail
  source "$1/program-window.sh"
  start_program "$2"
  sleep 0.5
  "$3" "$4"
  wmctrl -i -c "$program_window"
  wait_for_program_end
' run-on-xvfb "$here" "$program" "$build_dir/tools/grab-screen" "$screenshot"
echo "== The window as it opened: $screenshot"
