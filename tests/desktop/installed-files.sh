#!/usr/bin/env bash
# Installs the build into a scratch folder as under /usr and checks what a desktop reads there:
# every file in place, the launcher and the AppStream entry clean by their own validators, and
# the icons the same picture as the window's (the XPMs the program is built with).
#   installed-files.sh BUILD_DIR SOURCE_DIR SCRATCH
set -euo pipefail
build_dir=$1
source_dir=$2
scratch=$3
here=$(dirname "$0")

# shellcheck source=checks.sh
source "$here/checks.sh"

rm -rf "$scratch"
DESTDIR="$scratch/root" cmake --install "$build_dir" --prefix /usr >/dev/null
prefix="$scratch/root/usr"

while read -r file; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done < <(grep -v '^#' "$here/installed-files.txt")
[ -x "$prefix/bin/biocompat" ] || fail "bin/biocompat is not executable"

desktop=$(echo "$prefix"/share/applications/*.desktop)
echo "== desktop-file-validate $(basename "$desktop")"
# Clean means no error, no warning and no hint.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$report" ] || fail "desktop-file-validate: $report"

echo "== appstreamcli validate --no-net --pedantic --strict, then validate-tree"
appstreamcli validate --no-net --pedantic --strict --explain "$prefix"/share/metainfo/*.xml ||
  fail "appstreamcli validate"
# The tree check also finds the launcher the AppStream entry names.
appstreamcli validate-tree --no-net --strict "$prefix" || fail "appstreamcli validate-tree"

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon.desktop" = "$(basename "$desktop")" ] || fail "Icon=$icon is not the desktop id"
icons="$prefix/share/icons/hicolor"
while read -r size xpm; do
  png="$icons/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || continue
  geometry=$(identify -format '%wx%h' "$png")
  [ "$geometry" = "${size}x${size}" ] || fail "$icon.png in ${size}x${size} is $geometry"
  differing=$("$here/same-picture.sh" "$source_dir/app/icons/$xpm" "$png") ||
    fail "$icon.png in ${size}x${size} differs from $xpm in $differing pixels"
done <<EOF
32 MAINICON.xpm
48 MAINICON-48.xpm
EOF

# The scalable icon has to render, and at 48 px resemble the hand-drawn 48 px picture: its
# anti-aliased edges keep it about 0.2 away, a mirrored or different picture is well past 0.3.
svg="$icons/scalable/apps/$icon.svg"
if [ -f "$svg" ]; then
  convert -background none "$svg" -background white -flatten "$scratch/svg-48.png" ||
    fail "$icon.svg does not render"
  convert "$source_dir/app/icons/MAINICON-48.xpm" -background white -flatten "$scratch/xpm-48.png"
  distance=$(compare -metric RMSE "$scratch/xpm-48.png" "$scratch/svg-48.png" null: 2>&1 |
    sed -n 's/.*(\(.*\)).*/\1/p') || true
  echo "== $icon.svg at 48 px: RMSE ${distance:-?} from MAINICON-48.xpm"
  awk -v d="${distance:-1}" 'BEGIN { exit !(d < 0.3) }' ||
    fail "$icon.svg at 48 px is not the MAINICON picture (RMSE ${distance:-?})"
fi

[ $status -eq 0 ] && echo "== The installation is complete and valid."
exit $status
