#!/usr/bin/env bash
# Prints "URI SUITE", one a line, for every source of binary packages that apt uses, from
# one-line lists and deb822 .sources files, in the order apt reads them.
#   scripts/apt-sources.sh [APT_DIR]      (/etc/apt by default)
set -euo pipefail
apt_dir=${1:-/etc/apt}

one_line_sources() {
  awk '{ sub(/#.*/, ""); gsub(/\[[^]]*\]/, ""); if ($1 == "deb") print $2, $3 }' "$1"
}

deb822_sources() {
  awk '
    function flush(    n, m, i, j, u, s) {
      if (types ~ /(^|[ \t])deb([ \t]|$)/ && tolower(enabled) !~ /^[ \t]*no[ \t]*$/) {
        n = split(uris, u, " ")
        m = split(suites, s, " ")
        for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
      }
      types = uris = suites = enabled = field = ""
    }
    /^#/ { next }
    /^[ \t]*$/ { flush(); next }
    /^[ \t]/ { value = $0 }
    /^[^ \t]/ {
      field = tolower(substr($0, 1, index($0, ":") - 1))
      value = substr($0, index($0, ":") + 1)
    }
    field == "types" { types = types " " value }
    field == "uris" { uris = uris " " value }
    field == "suites" { suites = suites " " value }
    field == "enabled" { enabled = value }
    END { flush() }' "$1"
}

[ -f "$apt_dir/sources.list" ] && one_line_sources "$apt_dir/sources.list"
for file in "$apt_dir"/sources.list.d/*; do
  case "$file" in
    *.list) one_line_sources "$file" ;;
    *.sources) deb822_sources "$file" ;;
  esac
done
