# shellcheck shell=bash
# Functions for scripts that drive the program's window on an X display: source this file.

# start_program PROGRAM [ENV_ARGUMENTS...]: starts PROGRAM through env with the given
# assignments or -u options, and waits for its window. Sets program_pid and program_window.
# A Windows program (.exe) is started with wine, which has the program's process id.
start_program() {
  local program=$1
  shift
  case "$program" in
    *.exe) env "$@" wine "$program" & ;;
    *) env "$@" "$program" & ;;
  esac
  program_pid=$!
  # Generous: on two busy cores a start under Wine once took longer than 20 s.
  program_window=$(main_window_within 60) || true
  if [ -z "$program_window" ]; then
    echo "FAIL: no window within 60 s; the program $(kill -0 "$program_pid" 2>/dev/null &&
      echo "still runs" || echo "has ended"); the windows shown:" >&2
    for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
      echo "  $window $(xdotool getwindowname "$window" 2>/dev/null)" >&2
    done
    kill "$program_pid" 2>/dev/null || true
    return 1
  fi
}

# main_window_within SECONDS: prints the program's main window once it is shown, found by its
# caption: a Windows program shows other windows of its class too (its taskbar button's, 1 by
# 1 pixel, captioned with the application title). Returns 1 if none shows within SECONDS.
main_window_within() {
  local window
  for _ in $(seq $(($1 * 10))); do
    for window in $(xdotool search --onlyvisible --classname biocompat 2>/dev/null); do
      if [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "Совместимость" ]; then
        echo "$window"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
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
