# shellcheck shell=bash
# Functions for scripts that drive the program's window on an X display: source this file.

# start_program PROGRAM [ENV_ARGUMENTS...]: starts PROGRAM through env with the given
# assignments or -u options, and waits for its window. Sets program_pid and program_window.
start_program() {
  local program=$1
  shift
  env "$@" "$program" &
  program_pid=$!
  program_window=$(timeout 20 xdotool search --sync --onlyvisible --classname biocompat |
    head -n 1) || true
  if [ -z "$program_window" ]; then
    kill "$program_pid" 2>/dev/null || true
    echo "FAIL: no window within 20 s" >&2
    return 1
  fi
}

# wait_for_program_end: waits up to 10 s for the program to end by itself; returns its exit
# status, or 1 if it still runs.
wait_for_program_end() {
  for _ in $(seq 100); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      return
    fi
    sleep 0.1
  done
  kill "$program_pid"
  echo "FAIL: still running 10 s after its window was closed" >&2
  return 1
}
