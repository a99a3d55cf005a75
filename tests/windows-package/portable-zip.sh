#!/usr/bin/env bash
# Checks the portable zip: it holds the program and its read-me, the read-me has Windows line
# ends, and the unpacked program starts under Wine and ends with status 0 when closed.
#   portable-zip.sh ZIP PROGRAM_EXE VERSION SCRATCH_DIR
set -euo pipefail
zip=$1 program=$2 version=$3 scratch=$4
# shellcheck source=windows-install.sh
source "$(dirname "$0")/windows-install.sh"

contents=$(unzip -Z1 "$zip")
[ "$contents" = $'biocompat.exe\nreadme.txt' ] || fail "the zip holds
$contents"

new_wine_prefix "$scratch/prefix"
unpacked="$WINEPREFIX/drive_c/portable/biocompat"
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked"
cmp "$program" "$unpacked/biocompat.exe" || fail "the zip's program is not the built one"

readme="$unpacked/readme.txt"
lines=$(wc -l <"$readme")
crlf_lines=$(grep -c $'\r$' "$readme" || true)
if [ "$lines" -eq 0 ] || [ "$crlf_lines" -ne "$lines" ]; then
  fail "$crlf_lines of the read-me's $lines lines end in CR LF"
fi
[ -z "$(tail -c 1 "$readme")" ] || fail "the read-me's last line has no line end"
grep -q "$version" "$readme" || fail "the read-me does not name version $version"
iconv -f UTF-8 -t UTF-16 "$readme" >/dev/null || fail "the read-me is not UTF-8"

start_program "$unpacked/biocompat.exe"
close_program
remove_wine_prefix
echo "the unpacked program started and ended with status 0"
