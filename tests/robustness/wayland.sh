#!/usr/bin/env bash
# Runs the window tests' display session under a private weston: its headless back end, or
# nested in the current X display; with XWayland, where the program must take X11, or without,
# where it must take native Wayland. Qt chooses no platform of its own here
# (QT_QPA_PLATFORM is unset), as in a desktop session. With RUNS and a LIBRARY, the session
# runs RUNS times in a row with the library preloaded into the window tests.
#   wayland.sh WINDOW_TESTS headless|nested xwayland|native [RUNS LIBRARY]
set -euo pipefail
tests=$1
backend=$2
mode=$3
runs=${4:-1}
preload=${5:-}

# Under the sanitizers: Qt unloads its Wayland plugin before the leak check, so only a full
# unwinding shows the libraries behind what they leave allocated.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi

scratch=$(mktemp -d)
chmod 700 "$scratch"
cleanup() {
  if [ -n "${weston_pid:-}" ]; then
    kill "$weston_pid" 2>/dev/null || true
  fi
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

options=(--socket=biocompat-test --idle-time=0 --log="$scratch/weston.log")
case "$backend" in
  headless) options+=(--backend=headless-backend.so) ;;
  nested) options+=(--backend=x11-backend.so --width=1280 --height=800) ;;
  *) echo "unknown back end: $backend" >&2; exit 2 ;;
esac
case "$mode" in
  xwayland) options+=(--xwayland); platform=xcb ;;
  native) platform=wayland ;;
  *) echo "unknown mode: $mode" >&2; exit 2 ;;
esac

XDG_RUNTIME_DIR=$scratch weston "${options[@]}" &
weston_pid=$!
ready() {
  [ -S "$scratch/biocompat-test" ] &&
    { [ "$mode" = native ] || grep -q 'xserver listening on display' "$scratch/weston.log"; }
}
for _ in $(seq 100); do
  ready && break
  sleep 0.1
done
if ! ready; then
  echo "weston did not start:" >&2
  cat "$scratch/weston.log" >&2
  exit 1
fi

environment=(-u QT_QPA_PLATFORM -u DISPLAY WAYLAND_DISPLAY=biocompat-test
             XDG_RUNTIME_DIR="$scratch" XDG_SESSION_TYPE=wayland
             "BIOCOMPAT_EXPECT_PLATFORM=$platform")
if [ "$mode" = xwayland ]; then
  x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$scratch/weston.log")
  environment+=(DISPLAY="$x_display")
fi
if [ -n "$preload" ]; then
  environment+=("LD_PRELOAD=$preload")
  # The sanitizers' runtime then comes after the library, which they would refuse.
  [ -z "${ASAN_OPTIONS:-}" ] || environment+=("ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0")
fi
for run in $(seq "$runs"); do
  env "${environment[@]}" "$tests" DisplaySessionTest ||
    { status=$?; echo "the session failed in run $run of $runs" >&2; exit "$status"; }
done
