#!/usr/bin/env bash
# Runs a command chrooted into ROOT with what a running Debian machine has mounted: /proc,
# /sys, /dev, /dev/pts, /dev/shm and an empty /tmp. It unmounts them in reverse order however
# it ends, after ending whatever the command left running in ROOT. The exit status is the
# command's.
#   scripts/in-chroot.sh ROOT COMMAND [ARGUMENTS...]
# It runs in a mount namespace of its own, so that nothing it mounts is seen outside, and the
# kernel drops the mounts even if this script is killed before it can.
set -euo pipefail

if [ "${1:-}" != --in-own-namespace ]; then
  exec unshare --mount --propagation private -- "$0" --in-own-namespace "$@"
fi
shift
root=$(realpath "$1")
shift
# shellcheck source=scripts/mounts.sh
source "$(dirname "$0")/mounts.sh"

mounted=()
mount_in_root() {
  local point=$1
  shift
  mount "$@" "$root$point"
  mounted+=("$root$point")
}

# The processes whose root is ROOT: the command and all it started, even those that left its
# process group.
# shellcheck disable=SC2317 # reached from the EXIT trap
processes_in_root() {
  local link pid
  for link in /proc/[0-9]*/root; do
    pid=${link#/proc/}
    pid=${pid%/root}
    [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && echo "$pid"
  done
  return 0
}

# shellcheck disable=SC2317
end_processes_in_root() {
  local pids
  for _ in $(seq 50); do
    pids=$(processes_in_root)
    [ -z "$pids" ] && return 0
    # shellcheck disable=SC2086
    kill -KILL $pids 2>/dev/null || true
    sleep 0.1
  done
  echo "== Processes still running in $root: $pids" >&2
  return 1
}

# shellcheck disable=SC2317
clean_up() {
  local status=$?
  trap '' INT TERM
  [ -n "${command_pid:-}" ] && kill -TERM "$command_pid" 2>/dev/null
  end_processes_in_root || status=1
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" || status=1
  done
  if [ -n "$(mounts_under "$root")" ]; then
    echo "== Still mounted in $root:" >&2
    mounts_under "$root" | sed 's/^/   /' >&2
    status=1
  fi
  exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mount_in_root /proc -t proc proc
mount_in_root /sys -t sysfs sysfs
mount_in_root /dev --bind /dev
mount_in_root /dev/pts --bind /dev/pts
mount_in_root /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
mount_in_root /tmp -t tmpfs -o mode=1777,nosuid,nodev tmpfs

# In the background, so that a signal to this script is handled at once; the command gets
# the default handling of the signals that background jobs otherwise ignore.
env --default-signal=INT,QUIT chroot "$root" "$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
exit "$status"
