#!/usr/bin/env bash
# Runs a command on a private Xvfb screen with the openbox window manager, so that windows get
# a real frame and caption, then stops both. The exit status is the command's. The command
# finds the server's process id in XVFB_PID.
#   scripts/with-xvfb.sh [--screen WxHxD] [--dpi N] -- command [arguments...]
set -euo pipefail

screen=1280x800x24
dpi=""
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done

scratch=$(mktemp -d)
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number; -noreset keeps it up between clients.
Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp 3>"$scratch/display" \
  >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.05
done
if [ ! -s "$scratch/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(cat "$scratch/display")"
export XVFB_PID=$xvfb_pid
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

if [ -n "$dpi" ]; then
  echo "Xft.dpi: $dpi" | xrdb -merge
fi

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is ready once it owns the screen's selection.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

set +e
"$@"
status=$?
set -e
exit $status
