#!/usr/bin/env bash
# Builds the Debian package from the build tree into a scratch folder and checks it as apt and
# Debian's tools see it: its control fields, every file under /usr, the changelog and AppStream
# release agreeing with its version, and lintian finding no error (warnings are shown).
#   debian-package.sh BUILD_DIR VERSION SCRATCH
set -euo pipefail
build_dir=$1
version=$2
scratch=$3
here=$(dirname "$0")

# shellcheck source=checks.sh
source "$here/checks.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log" >&2
  exit 1
}
deb="$scratch/biocompat_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || {
  echo "FAIL: no $(basename "$deb") in:" >&2
  ls "$scratch" >&2
  exit 1
}
echo "== $(basename "$deb")"
dpkg-deb --info "$deb" control

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = biocompat ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Description | tail -n +2)" ] || fail "no long description"
depends=$(field Depends)
# The font by hand, the libraries by dpkg-shlibdeps.
for package in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

dpkg-deb --extract "$deb" "$scratch/root"
while read -r file; do
  [ -f "$scratch/root/usr/$file" ] || fail "not in the package: /usr/$file"
done < <(grep -v '^#' "$here/installed-files.txt")
outside=$(dpkg-deb --contents "$deb" | awk '{ print $6 }' |
  grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

zcat "$scratch/root/usr/share/doc/biocompat/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's last entry is $changelog_version"
release=$(grep -o -m 1 '<release version="[^"]*"' \
  "$scratch/root/usr/share/metainfo/org.biocompat.Biocompat.metainfo.xml" | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "the AppStream entry's last release is $release"

echo "== lintian"
# Errors fail the test; warnings and the rest are shown for the record.
lintian --fail-on error --display-info --pedantic "$deb" || fail "lintian reports errors"

[ $status -eq 0 ] && echo "== The package is complete and lintian finds no error."
exit $status
