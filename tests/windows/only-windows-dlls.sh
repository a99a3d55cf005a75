#!/usr/bin/env bash
# Checks that a Windows executable imports only DLLs that Windows itself has.
#   only-windows-dlls.sh OBJDUMP EXE ALLOWED_LIST
set -euo pipefail
objdump=$1
exe=$2
allowed_list=$3

mapfile -t allowed < <(grep -v -e '^#' -e '^$' "$allowed_list")
mapfile -t imports < <("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
if [ ${#imports[@]} -eq 0 ]; then
  echo "FAIL: no imports found in $exe" >&2
  exit 1
fi

status=0
for dll in "${imports[@]}"; do
  found=no
  for pattern in "${allowed[@]}"; do
    # shellcheck disable=SC2053
    [[ ${dll,,} == $pattern ]] && found=yes && break
  done
  echo "$dll: $( [ $found = yes ] && echo "part of Windows" || echo "NOT part of Windows")"
  [ $found = yes ] || status=1
done
exit $status
