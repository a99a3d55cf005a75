#!/usr/bin/env bash
# apt-sources.sh reads the binary sources of one-line lists and of deb822 files, in apt's order.
#   apt-sources-test.sh APT_SOURCES SCRATCH
set -euo pipefail
apt_sources=$1
scratch=$2
rm -rf "$scratch"
failures=0

# check NAME EXPECTED: compares apt-sources.sh's output for the apt folder NAME.
check() {
  local actual
  actual=$("$apt_sources" "$scratch/$1" 2>&1) || actual="(failed) $actual"
  if [ "$actual" != "$2" ]; then
    printf 'FAIL: %s: expected\n%s\n   got\n%s\n' "$1" "$2" "$actual"
    failures=$((failures + 1))
  fi
}

mkdir -p "$scratch"/{one-line,deb822,both}/sources.list.d

cat >"$scratch/one-line/sources.list" <<'LIST'
# The mirror
deb http://m.example/debian bookworm main contrib
deb [arch=amd64 signed-by=/usr/share/keyrings/k.gpg] http://m.example/debian bookworm-updates main
deb-src http://m.example/debian bookworm main
  deb   http://sec.example/debian-security   bookworm-security main # security
#deb http://old.example/debian buster main
LIST
check one-line "http://m.example/debian bookworm
http://m.example/debian bookworm-updates
http://sec.example/debian-security bookworm-security"

cat >"$scratch/deb822/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# http://snapshot.example/archive/debian
URIs: http://m.example/debian
Suites: bookworm
 bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD3K87ZM18gzyQZJD+w
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb-src
URIs: http://src.example/debian
Suites: bookworm

Types: deb
URIs: http://off.example/debian
Suites: bookworm
Enabled: no

types: deb deb-src
uris: http://a.example/debian http://b.example/debian
suites: bookworm-security
SOURCES
check deb822 "http://m.example/debian bookworm
http://m.example/debian bookworm-updates
http://a.example/debian bookworm-security
http://b.example/debian bookworm-security"

# apt reads sources.list, then sources.list.d in the order of the names, and no other files.
echo "deb http://first.example/debian bookworm main" >"$scratch/both/sources.list"
echo "deb http://second.example/debian bookworm main" >"$scratch/both/sources.list.d/a.list"
printf 'Types: deb\nURIs: http://third.example/debian\nSuites: bookworm\n' \
  >"$scratch/both/sources.list.d/b.sources"
echo "deb http://no.example/debian bookworm main" >"$scratch/both/sources.list.d/c.list.save"
check both "http://first.example/debian bookworm
http://second.example/debian bookworm
http://third.example/debian bookworm"

[ "$failures" -eq 0 ] && echo "PASS"
[ "$failures" -eq 0 ]
