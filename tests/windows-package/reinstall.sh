#!/usr/bin/env bash
# Installs the program twice over itself, as an upgrade to the same version does, and checks
# that there is one uninstall entry and one shortcut; then that uninstalling removes them.
#   reinstall.sh SETUP_EXE SCRATCH_DIR
set -euo pipefail
setup=$1 scratch=$2
# shellcheck source=windows-install.sh
source "$(dirname "$0")/windows-install.sh"

new_wine_prefix "$scratch/prefix"
install "$setup"
install "$setup"

shortcuts=$(find "$WINEPREFIX/drive_c" -iname '*.lnk' -path "*$shortcut_name*")
[ "$shortcuts" = "$start_menu/$shortcut_name.lnk" ] || fail "shortcuts after two installs:
$shortcuts"
entries=$(uninstall_entries | grep -c '^"DisplayName"="Совместимость"$' || true)
[ "$entries" -eq 1 ] || fail "$entries uninstall entries after two installs"

timeout 60 wine 'C:\Program Files\biocompat\uninstall.exe' /S || fail "the uninstaller ended with $?"
wait_for_wine
left=$(program_files_named)
[ -z "$left" ] || fail "left after uninstalling:
$left"
left=$(registry_naming_program)
[ -z "$left" ] || fail "the registry still names the program after uninstalling:
$left"
remove_wine_prefix
echo "two installs left one entry and one shortcut, and one uninstall removed them"
