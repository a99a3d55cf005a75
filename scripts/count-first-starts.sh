#!/usr/bin/env bash
# Starts the built program as make run does on a machine without a display, N times (100 by
# default), each time on a new Xvfb screen and with an empty home, as on its first start on a
# new machine; counts the starts that failed and fails if any did.
#   scripts/count-first-starts.sh BUILD_DIR [N]
set -euo pipefail
build_dir=$1
starts=${2:-100}
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
for start in $(seq "$starts"); do
  home="$scratch/home$start"
  mkdir "$home"
  if ! env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME -u XDG_CONFIG_HOME \
    HOME="$home" "$here/run-program.sh" "$build_dir" >"$scratch/start.log" 2>&1; then
    failed=$((failed + 1))
    echo "== Start $start failed:"
    sed 's/^/   /' "$scratch/start.log"
  fi
  rm -rf "$home"
done
echo "== $starts first starts, $failed failed"
[ "$failed" -eq 0 ]
