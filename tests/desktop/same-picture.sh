#!/usr/bin/env bash
# Tells whether two pictures have the same pixels, transparency included: prints the number of
# pixels that differ and exits with 1 if any does. `compare` alone overlooks a transparent pixel
# that turned opaque black, so both are first laid on a colour neither picture uses.
#   same-picture.sh PICTURE PICTURE
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for side in 1 2; do
  convert "${!side}" -background '#01FE02' -flatten "$scratch/$side.png"
done
compare -metric AE "$scratch/1.png" "$scratch/2.png" null: 2>&1
