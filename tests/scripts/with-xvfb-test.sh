#!/usr/bin/env bash
# with-xvfb.sh starts the command only once openbox manages windows, even an openbox slowed
# down as on a loaded machine, passes its exit status on and leaves no trace of its readiness
# probe; it fails loudly, without running the command, when openbox does not come up.
#   with-xvfb-test.sh WITH_XVFB SCRATCH
set -euo pipefail
with_xvfb=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/fake-openbox"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# With openbox: the command sees a window manager, no probe window and no wake property, and
# its exit status is with-xvfb's.
status=0
"$with_xvfb" -- bash -c '
  wmctrl -m | grep -q "^Name: Openbox" || { echo "no window manager"; exit 1; }
  if xdotool search --name "^with-xvfb-probe" >/dev/null; then echo "probe window left"; exit 1; fi
  if xprop -root _WITH_XVFB_WAKE | grep -q "= "; then echo "wake property left"; exit 1; fi
  exit 7' >"$scratch/ready.log" 2>&1 || status=$?
[ "$status" -eq 7 ] || fail "with openbox: status $status, not the command's 7: $(cat "$scratch/ready.log")"

# A window manager that ends at start-up: a failure that names openbox and shows its output.
cat >"$scratch/fake-openbox/openbox" <<'FAKE'
#!/bin/sh
echo "openbox: cannot start" >&2
exit 3
FAKE
chmod +x "$scratch/fake-openbox/openbox"
status=0
PATH="$scratch/fake-openbox:$PATH" "$with_xvfb" -- touch "$scratch/command-ran" \
  >"$scratch/no-wm.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "without a window manager: status 0"
[ ! -e "$scratch/command-ran" ] || fail "without a window manager: the command ran"
if ! grep -q "openbox ended at start-up" "$scratch/no-wm.log" ||
  ! grep -q "openbox: cannot start" "$scratch/no-wm.log"; then
  fail "without a window manager, no word of it: $(cat "$scratch/no-wm.log")"
fi

# A slow window manager: openbox on one processor that three busy loops share with it. The
# command's first window must be mapped within 3 s with nothing else to wake openbox; a
# screen taken as ready as soon as openbox owns it fails this most times.
# shellcheck disable=SC2016 # expanded by the command's own shell
first_window_mapped='
  name="with-xvfb-test-first-$$"
  xev -name "$name" -event structure >/dev/null 2>&1 &
  xev_pid=$!
  for _ in $(seq 30); do
    if xdotool search --onlyvisible --name "^$name\$" >/dev/null 2>&1; then
      kill "$xev_pid"
      exit 0
    fi
    sleep 0.1
  done
  kill "$xev_pid"
  echo "the first window was not mapped within 3 s"
  exit 1'
# shellcheck source=../../scripts/slow-window-manager.sh
source "$(dirname "$0")/../../scripts/slow-window-manager.sh"
trap slow_window_manager_stop EXIT
if slow_window_manager_start "$scratch/slow-openbox"; then
  for run in 1 2 3; do
    status=0
    "$with_xvfb" -- bash -c "$first_window_mapped" >"$scratch/slow-wm.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "slow window manager, run $run: $(cat "$scratch/slow-wm.log")"
  done
  slow_window_manager_stop
else
  echo "SKIP: a slow window manager needs two processors or more"
fi

[ "$failures" -eq 0 ] && echo "PASS"
[ "$failures" -eq 0 ]
