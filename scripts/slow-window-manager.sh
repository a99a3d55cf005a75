# shellcheck shell=bash
# A slow window manager, as on a loaded machine: openbox on the last processor this process
# may use, which three busy loops share with it. Source this file, then:
#   slow_window_manager_start DIR  puts an openbox that runs there first on PATH (a wrapper
#                                  in DIR), starts the loops, and sets wm_cpu and other_cpus
#                                  (the rest, as taskset takes them); false with fewer than
#                                  two processors
#   slow_window_manager_stop       ends the loops; set it in the caller's EXIT trap

slow_window_manager_loops=()

# shellcheck disable=SC2034 # wm_cpu and other_cpus are the caller's to read
slow_window_manager_start() {
  local cpus=() list range
  list=$(awk '/^Cpus_allowed_list:/ { print $2 }' /proc/self/status)
  for range in ${list//,/ }; do
    mapfile -t -O "${#cpus[@]}" cpus < <(seq "${range%-*}" "${range#*-}")
  done
  [ ${#cpus[@]} -ge 2 ] || return 1
  wm_cpu=${cpus[-1]}
  unset 'cpus[-1]'
  other_cpus=$(
    IFS=,
    echo "${cpus[*]}"
  )
  mkdir -p "$1"
  printf '#!/bin/sh\nexec taskset -c %s %s "$@"\n' "$wm_cpu" "$(command -v openbox)" \
    >"$1/openbox"
  chmod +x "$1/openbox"
  export PATH="$1:$PATH"
  slow_window_manager_loops=()
  for _ in 1 2 3; do
    taskset -c "$wm_cpu" bash -c 'while :; do :; done' &
    slow_window_manager_loops+=($!)
  done
}

slow_window_manager_stop() {
  [ ${#slow_window_manager_loops[@]} -eq 0 ] ||
    kill "${slow_window_manager_loops[@]}" 2>/dev/null || true
  slow_window_manager_loops=()
}
