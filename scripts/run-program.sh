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
"$here/with-xvfb.sh" -- bash -c '
  set -euo pipefail
  "$1" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --classname biocompat | head -n 1)
  sleep 0.5
  "$2" "$3"
  wmctrl -i -c "$window"
  wait "$pid"
' run-on-xvfb "$program" "$build_dir/tests/ui/grab-screen" "$screenshot"
echo "== The window as it opened: $screenshot"
