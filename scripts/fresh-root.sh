#!/usr/bin/env bash
# Runs a command (make test by default) as a new user would on a fresh Debian 12 machine: in a
# clean minimal Debian root, on a clone of the commit under test, as root. Fails when it fails.
#   scripts/fresh-root.sh [COMMAND]      (or FRESH_COMMAND='bash .ci/run' scripts/fresh-root.sh)
# The clean root is built once with debootstrap, from the Debian mirror that apt uses here,
# and kept in FRESH_CACHE (/var/cache/biocompat-fresh-root). Each run works on a copy of it
# and removes the copy afterwards.
set -euo pipefail

command=${1:-${FRESH_COMMAND:-make test}}
cache=${FRESH_CACHE:-/var/cache/biocompat-fresh-root}
suite=bookworm
# Beyond the minimal system, what a new user needs to get the project and to run make.
include=make,git,ca-certificates
here=$(cd "$(dirname "$0")" && pwd)
project=$(git -C "$here/.." rev-parse --show-toplevel)
# shellcheck source=scripts/mounts.sh
source "$here/mounts.sh"

if [ -n "${BIOCOMPAT_FRESH_ROOT:-}" ]; then
  echo "== Already in a fresh root: not starting another one inside it"
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "== A fresh root needs root (debootstrap, chroot, mount): run this as root" >&2
  exit 1
fi

sources=$("$here/apt-sources.sh")
mirror=$(awk -v suite="$suite" '$2 == suite { print $1; exit }' <<<"$sources")
if [ -z "$mirror" ]; then
  echo "== No apt source for Debian $suite in /etc/apt/sources.list or sources.list.d" >&2
  exit 1
fi
# The new machine's own list: the release, its updates and its security fixes, as here.
root_sources=$(awk -v suite="$suite" '
  $2 == suite || $2 == suite "-updates" || $2 == suite "-security" {
    line = "deb " $1 " " $2 " main"
    if (!seen[line]++) print line
  }' <<<"$sources")
recipe="debootstrap --variant=minbase --include=$include $suite $mirror
$root_sources"

child=""
scratch=""
partial=""
# shellcheck disable=SC2317 # runs from the EXIT trap
clean_up() {
  local status=$?
  trap '' INT TERM
  if [ -n "$child" ]; then
    kill -TERM "$child" 2>/dev/null || true
    wait "$child" 2>/dev/null || true
  fi
  for dir in "$scratch" "$partial"; do
    [ -n "$dir" ] && { remove_tree "$dir" || status=1; }
  done
  exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs a command in the background, so that a signal to this script is handled at once; the
# command gets the default handling of the signals that background jobs otherwise ignore.
run() {
  local status=0
  env --default-signal=INT,QUIT "$@" &
  child=$!
  wait "$child" || status=$?
  child=""
  return "$status"
}

build_clean_root() {
  partial="$cache/root.partial"
  remove_tree "$partial"
  echo "== Building the clean Debian $suite root from $mirror (once; about a minute)"
  # Its own mount namespace, so that what debootstrap mounts in the root goes with it.
  run unshare --mount --propagation private -- \
    debootstrap --variant=minbase --include="$include" "$suite" "$partial" "$mirror"
  printf '%s\n' "$root_sources" >"$partial/etc/apt/sources.list"
  rm -f "$cache/root.recipe"
  remove_tree "$cache/root"
  mv "$partial" "$cache/root"
  partial=""
  printf '%s\n' "$recipe" >"$cache/root.recipe"
}

mkdir -p "$cache"
{
  # One run at a time builds or copies the clean root.
  flock 9
  if [ ! -d "$cache/root" ] || [ "$(cat "$cache/root.recipe" 2>/dev/null)" != "$recipe" ]; then
    build_clean_root
  fi
  scratch=$(mktemp -d "$cache/run.XXXXXX")
  echo "== Copying the clean root to $scratch"
  cp -a "$cache/root" "$scratch/root"
} 9>"$cache/lock"
root="$scratch/root"
# This machine's name servers; a link left there would make the copy write outside the root.
rm -f "$root/etc/resolv.conf"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# This machine's own certificate authorities, as a network that looks into TLS needs them, so
# that the npm registry is reached as from this machine. Node.js reads only its own list and
# the file named in NODE_EXTRA_CA_CERTS, not the system's.
machine_cas=(/usr/local/share/ca-certificates/*.crt)
if [ -e "${machine_cas[0]}" ]; then
  cp "${machine_cas[@]}" "$root/usr/local/share/ca-certificates/"
  chroot "$root" update-ca-certificates >/dev/null
fi

commit=$(git -C "$project" rev-parse HEAD)
if [ -n "$(git -C "$project" status --porcelain --untracked-files=no)" ]; then
  echo "== Uncommitted changes are not in the fresh root: it gets commit $commit"
fi
echo "== Cloning commit $commit into /root/biocompat"
git clone --quiet --no-local --no-checkout "$project" "$root/root/biocompat"
git -C "$root/root/biocompat" checkout --quiet --detach "$commit"

echo "== In the fresh root, in /root/biocompat: $command"
environment=(HOME=/root USER=root LOGNAME=root SHELL=/bin/bash TERM="${TERM:-dumb}"
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin BIOCOMPAT_FRESH_ROOT=1)
[ -n "${CI:-}" ] && environment+=(CI="$CI")
[ -e "${machine_cas[0]}" ] && environment+=(NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt)
status=0
# shellcheck disable=SC2016 # expanded by the shell in the root
run "$here/in-chroot.sh" "$root" /usr/bin/env -i "${environment[@]}" \
  /bin/bash -c 'cd /root/biocompat && eval "$1"' fresh-root "$command" || status=$?
if [ "$status" -eq 0 ]; then
  echo "== Passed in the fresh root: $command"
else
  echo "== FAILED in the fresh root (status $status): $command" >&2
fi
exit "$status"
