#!/usr/bin/env bash
# Runs a test command only where the tools it needs are installed; otherwise tells CTest the
# test is skipped (exit status 77). `make test` installs them all.
#   require-tools.sh TOOL... -- COMMAND [ARGUMENT...]
set -euo pipefail
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  if ! command -v "$1" >/dev/null; then
    echo "SKIP: $1 is not installed"
    exit 77
  fi
  shift
done
shift
exec "$@"
