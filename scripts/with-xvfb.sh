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
# shellcheck disable=SC2317 # runs from the EXIT trap
cleanup() {
  for pid in "${wm_pid:-}" "${xvfb_pid:-}"; do
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  done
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
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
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

window_manager_failed() {
  echo "openbox $1:" >&2
  cat "$scratch/openbox.log" >&2
  exit 1
}

# Its check window, set early in its start-up, says that openbox owns the screen.
for _ in $(seq 200); do
  kill -0 "$wm_pid" 2>/dev/null || window_manager_failed "ended at start-up"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  window_manager_failed "did not take the screen within 10 s"

# Ready means mapping windows. A map request that arrives while openbox is still starting can
# sit in its queue until some other event wakes it, so map a probe window and, until openbox
# has mapped it, wake openbox with a property change on the root window.
probe_name="with-xvfb-probe-$$"
xev -name "$probe_name" -event structure >/dev/null 2>&1 &
probe_pid=$!
probe_mapped=""
for _ in $(seq 100); do
  if xdotool search --onlyvisible --name "^$probe_name\$" >/dev/null 2>&1; then
    probe_mapped=yes
    break
  fi
  xprop -root -f _WITH_XVFB_WAKE 32c -set _WITH_XVFB_WAKE 1
  sleep 0.1
done
kill "$probe_pid" 2>/dev/null || true
wait "$probe_pid" 2>/dev/null || true
xprop -root -remove _WITH_XVFB_WAKE
[ -n "$probe_mapped" ] || window_manager_failed "mapped no window within 10 s"

set +e
"$@"
status=$?
set -e
exit $status
