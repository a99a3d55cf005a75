#!/usr/bin/env bash
# Starts the built program as make run does on a machine without a display, N times (100 by
# default), each time on a new Xvfb screen and with an empty home, as on its first start on a
# new machine; counts the starts that failed and fails if any did.
#   scripts/count-first-starts.sh [--slow-window-manager] BUILD_DIR [N]
# --slow-window-manager leaves openbox a quarter of one processor, which three busy loops
# share with it, and the program the others: the program's window then often comes while
# openbox is still starting, as on a loaded machine.
set -euo pipefail
slow=""
if [ "${1:-}" = --slow-window-manager ]; then
  slow=yes
  shift
fi
build_dir=$1
starts=${2:-100}
here=$(dirname "$0")
scratch=$(mktemp -d)
# shellcheck source=slow-window-manager.sh
source "$here/slow-window-manager.sh"
# shellcheck disable=SC2317 # runs from the EXIT trap
clean_up() {
  slow_window_manager_stop
  rm -rf "$scratch"
}
trap clean_up EXIT

on_cpus=()
if [ -n "$slow" ]; then
  if ! slow_window_manager_start "$scratch/bin"; then
    echo "== --slow-window-manager needs two processors or more" >&2
    exit 1
  fi
  on_cpus=(taskset -c "$other_cpus")
  echo "== openbox shares processor $wm_cpu with three busy loops; the program has $other_cpus"
fi

failed=0
for start in $(seq "$starts"); do
  home="$scratch/home$start"
  mkdir "$home"
  if ! "${on_cpus[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME \
    -u XDG_CONFIG_HOME HOME="$home" "$here/run-program.sh" "$build_dir" >"$scratch/start.log" 2>&1; then
    failed=$((failed + 1))
    echo "== Start $start failed:"
    sed 's/^/   /' "$scratch/start.log"
  fi
  rm -rf "$home"
done
echo "== $starts first starts, $failed failed"
[ "$failed" -eq 0 ]
