#!/usr/bin/env bash
# Runs a Windows program under Wine with the screen's resolution set to DPI dots per inch in
# the current prefix's registry (a private copy, as scripts/with-wine.sh makes for each run).
#   at-dpi.sh DPI PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
dpi=$1
shift
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
wineserver -w
exec wine "$@"
