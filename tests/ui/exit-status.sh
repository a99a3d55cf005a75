#!/usr/bin/env bash
# Starts the program on the current X display, closes its window in the way named, and checks
# that it ends by itself with exit status 0.
#   exit-status.sh PROGRAM close-box|exit-button-click|exit-button-keys
set -euo pipefail
program=$1
how=$2

"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --classname biocompat | head -n 1)
# The desktop groups the window under the launcher by this class.
wm_class=$(xprop -id "$window" WM_CLASS)
if [ "$wm_class" != 'WM_CLASS(STRING) = "biocompat", "biocompat"' ]; then
  echo "unexpected $wm_class" >&2
  kill "$pid"
  exit 1
fi
# Let the program settle on its first activation before any input.
sleep 0.5

case "$how" in
  close-box) wmctrl -i -c "$window" ;;
  exit-button-click) xdotool mousemove --window "$window" 41 328 click 1 ;;
  exit-button-keys) xdotool windowactivate --sync "$window" key --clearmodifiers shift+Tab Return ;;
  *) echo "unknown way to close: $how" >&2; kill "$pid"; exit 2 ;;
esac

for _ in $(seq 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "ended with status 0 after $how"
    exit 0
  fi
  sleep 0.1
done
echo "still running 10 s after $how" >&2
kill "$pid"
exit 1
