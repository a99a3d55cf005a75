#!/usr/bin/env bash
# Installs the program into a folder of the user's choice, then again without naming one, as an
# upgrade to the same version does, and checks that the second went into the same folder and
# left one uninstall entry and one shortcut; then that uninstalling removes them.
#   reinstall.sh SETUP_EXE SCRATCH_DIR
set -euo pipefail
setup=$1 scratch=$2
# shellcheck source=windows-install.sh
source "$(dirname "$0")/windows-install.sh"

new_wine_prefix "$scratch/prefix"
install "$setup" '/D=C:\Apps\biocompat'
install "$setup"

[ ! -e "$program_files/biocompat" ] || fail "the second install went to Program Files"
shortcuts=$(find "$WINEPREFIX/drive_c" -iname '*.lnk' -path "*$shortcut_name*")
[ "$shortcuts" = "$start_menu/$shortcut_name.lnk" ] || fail "shortcuts after two installs:
$shortcuts"
target=$("$here/read-shortcut.py" "$shortcuts" | sed -n 's/^target=//p')
[ "$target" = 'C:\Apps\biocompat\biocompat.exe' ] || fail "the shortcut points at $target"
entries=$(uninstall_entries | grep -c '^"DisplayName"="Совместимость"$' || true)
[ "$entries" -eq 1 ] || fail "$entries uninstall entries after two installs"

uninstall_leaving_nothing
remove_wine_prefix
echo "the second install went where the first did, leaving one entry and one shortcut, and one uninstall removed them"
