#!/usr/bin/env bash
# Checks that the Windows icon file holds exactly the pictures of the Linux icons: its images,
# smallest first, have the sizes and the pixels of the XPM files given, in that order.
#   icon-matches-xpm.sh ICO XPM...
set -euo pipefail
ico=$1
shift
same_picture="$(dirname "$0")/../desktop/same-picture.sh"

mapfile -t sizes < <(identify -format '%wx%h\n' "$ico")
if [ ${#sizes[@]} -ne $# ]; then
  echo "FAIL: $ico holds ${#sizes[@]} images, expected $#" >&2
  exit 1
fi
index=0
for xpm in "$@"; do
  expected=$(identify -format '%wx%h' "$xpm")
  if [ "${sizes[$index]}" != "$expected" ]; then
    echo "FAIL: image $index of $ico is ${sizes[$index]}, $xpm is $expected" >&2
    exit 1
  fi
  if ! differing=$("$same_picture" "${ico}[$index]" "$xpm"); then
    echo "FAIL: image $index of $ico differs from $xpm in $differing pixels" >&2
    exit 1
  fi
  echo "image $index ($expected) is $xpm"
  index=$((index + 1))
done
