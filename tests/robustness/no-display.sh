#!/usr/bin/env bash
# Starts the program where it finds no display and checks that it says so in one line on
# standard error, naming the display it tried, and ends with status 1 (no abort, no core).
#   no-display.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# check NAME EXPECTED_IN_LINE ENV_ARGUMENTS...
check() {
  local name=$1 expected=$2
  shift 2
  # A core would be written here, if the program dumped one.
  (cd "$scratch" && ulimit -c unlimited &&
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program") \
    >"$scratch/out" 2>"$scratch/err"
  local status=$?
  local lines
  lines=$(wc -l <"$scratch/err")
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -qF -- "$expected" "$scratch/err" ||
    compgen -G "$scratch/core*" >/dev/null; then
    echo "FAIL: $name: status $status, $lines lines on standard error (want 1 naming $expected):"
    cat "$scratch/err"
    failures=$((failures + 1))
  else
    echo "ok: $name: $(cat "$scratch/err")"
  fi
  rm -f "$scratch"/core*
}

check "no display set" "DISPLAY"
check "an X display that is not there" ":1999" DISPLAY=:1999
check "X11 asked for, no display set" "DISPLAY" QT_QPA_PLATFORM=xcb
check "X11 asked for, display not there" ":1998" QT_QPA_PLATFORM=xcb DISPLAY=:1998
check "a Wayland display that is not there" "biocompat-nowhere" \
  WAYLAND_DISPLAY=biocompat-nowhere XDG_RUNTIME_DIR="$scratch"
check "neither display there" "biocompat-nowhere" \
  DISPLAY=:1997 WAYLAND_DISPLAY=biocompat-nowhere XDG_RUNTIME_DIR="$scratch"
check "Wayland asked for, display not there" "biocompat-nowhere" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=biocompat-nowhere XDG_RUNTIME_DIR="$scratch"
[ "$failures" -eq 0 ]
