#!/usr/bin/env bash
# Runs the setup program silently in a fresh Wine prefix whose Start-menu folder cannot take
# the shortcut, and checks that it ends with a non-zero status instead of reporting success
# without the shortcut. The folder is read-only, and for root, whom a mode does not stop, a
# file in its place.
#   unwritable-shortcut.sh SETUP_EXE SCRATCH_DIR
set -euo pipefail
setup=$1 scratch=$2
# shellcheck source=windows-install.sh
source "$(dirname "$0")/windows-install.sh"

new_wine_prefix "$scratch/prefix"
if [ "$(id -u)" -eq 0 ]; then
  rm -rf "$start_menu"
  touch "$start_menu"
else
  chmod a-w "$start_menu"
fi
set +e
timeout 60 wine "$setup" /S
status=$?
set -e
wait_for_wine
[ -e "$start_menu/$shortcut_name.lnk" ] && fail "a shortcut was made after all"
[ "$status" -ne 0 ] || fail "the setup program ended with status 0 without its shortcut"
[ "$status" -ne 124 ] || fail "the setup program was still running after 60 s"
chmod -R u+w "$WINEPREFIX" 2>/dev/null || true
remove_wine_prefix
echo "without its shortcut the setup program ended with status $status"
