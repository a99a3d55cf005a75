#!/usr/bin/env bash
# Runs one scripted session with the Orca screen reader, COMMAND (which starts Orca with its log
# in LOG_DIR), in a process namespace of its own. Orca starts only if it sees no other Orca
# process of the same user; in the namespace it sees only the session's, so an Orca that the
# user runs elsewhere does not stop this one. Sessions of this project wait for each other
# rather than share the screen reader's speech server. Where the machine gives no namespace,
# another Orca makes the session a skip, said as such, unless it is one that an earlier session
# with the same LOG_DIR left running, which fails it. The exit status is the session's.
#   orca-session.sh LOG_DIR -- COMMAND [ARGUMENTS...]
set -euo pipefail
log_dir=$(realpath -m "$1")
[ "${2:-}" = "--" ] || { echo "usage: orca-session.sh LOG_DIR -- COMMAND [ARGUMENTS...]" >&2; exit 2; }
shift 2
session=("$@")

lock="${TMPDIR:-/tmp}/biocompat-orca-$(id -u).lock"
exec 9>>"$lock"
if ! flock --nonblock 9; then
  echo "Waiting for another Orca session of this project to end ($lock)"
  flock 9
fi

if unshare --pid --fork --mount-proc true 2>/dev/null; then
  # Whatever of the session is left when its first process ends, the kernel ends with it, and
  # with unshare. unshare itself lets the signals that stop a run pass it by: they end it here.
  unshare --pid --fork --mount-proc --kill-child "${session[@]}" &
  namespace=$!
  trap 'kill -KILL "$namespace" 2>/dev/null' INT TERM
  status=0
  wait "$namespace" || status=$?
  exit "$status"
fi
others=$(pgrep -u "$(id -u)" -x orca || true)
for pid in $others; do
  if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF -- "$log_dir/"; then
    echo "FAIL: an Orca of an earlier session with $log_dir still runs (process $pid)" >&2
    exit 1
  fi
done
if [ -n "$others" ]; then
  echo "SKIPPED: Orca runs only once per user, another Orca of this user runs (process" \
    "${others//$'\n'/ }), and this machine gives no process namespace to keep them apart"
  exit 0
fi
exec "${session[@]}"
