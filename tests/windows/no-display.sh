#!/usr/bin/env bash
# Starts the Windows program under Wine where no window can be made (no X display) and checks
# that it says so in one line on standard error and ends with status 1 within 10 s, instead
# of waiting unseen for messages. Run through scripts/with-wine.sh.
#   no-display.sh PROGRAM.exe
set -uo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
started=$(date +%s%N)
timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY wine "$1" >"$scratch/out" 2>"$scratch/err"
status=$?
elapsed=$((($(date +%s%N) - started) / 1000000))
lines=$(wc -l <"$scratch/err")
if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q 'cannot open' "$scratch/err"; then
  echo "FAIL: status $status after $elapsed ms (124: still running at 10 s), $lines lines on" \
    "standard error (want status 1 and one line):"
  cat "$scratch/err"
  exit 1
fi
echo "ok: status 1 after $elapsed ms: $(cat "$scratch/err")"
