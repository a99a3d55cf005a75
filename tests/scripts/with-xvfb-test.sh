#!/usr/bin/env bash
# with-xvfb.sh starts the command only once openbox manages windows, passes its exit status
# on and leaves no trace of its readiness probe; it fails loudly, without running the
# command, when openbox does not come up.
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

[ "$failures" -eq 0 ] && echo "PASS"
[ "$failures" -eq 0 ]
