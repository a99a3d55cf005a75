#!/usr/bin/env bash
# Holds the program's start-up to a bare window's of its toolkit (Qt; or Win32, for a Windows
# program, under Wine): the time from its start until its main window is mapped and first
# painted, and its peak resident memory by then. Runs the two in turn RUNS times each on the
# current X display, after one run each to warm the caches, and prints the medians and the
# ratios program / bare window. A second reference window, if given, takes its turn in each
# round too and gets ratios of its own.
#   bench/startup/startup.sh PROBE PROGRAM BARE_WINDOW [RUNS [SECOND_REFERENCE]]
set -euo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 PROBE PROGRAM BARE_WINDOW [RUNS [SECOND_REFERENCE]]" >&2
  exit 2
fi
probe=$1
program=$2
bare=$3
runs=${4:-51}
second=${5:-}
goal=1.15

if [ -z "${DISPLAY:-}" ]; then
  echo "$0: no X display; run it under scripts/with-xvfb.sh" >&2
  exit 1
fi

median() {
  sort -n | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# probe PROGRAM: one start; a Windows program starts through wine, which becomes its process.
probe() {
  case "$1" in
    *.exe) "$probe" "$(command -v wine)" "$1" ;;
    *) "$probe" "$1" ;;
  esac
}

probe "$program" >/dev/null
probe "$bare" >/dev/null
if [ -n "$second" ]; then
  probe "$second" >/dev/null
fi
for run in $(seq "$runs"); do
  # Alternating, so that both see the same state of the machine.
  probe "$program" >>"$scratch/program"
  probe "$bare" >>"$scratch/bare"
  if [ -n "$second" ]; then
    probe "$second" >>"$scratch/second"
  fi
  if [ -t 2 ]; then
    printf '\r   run %d of %d' "$run" "$runs" >&2
  fi
done
if [ -t 2 ]; then
  printf '\n' >&2
fi

declare -A medians
sides=(program bare)
if [ -n "$second" ]; then
  sides+=(second)
fi
for side in "${sides[@]}"; do
  for column in 1 2 3; do
    medians[$side.$column]=$(cut -d' ' -f"$column" "$scratch/$side" | median)
  done
done

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}
verdict() {
  awk -v r="$1" -v g="$goal" 'BEGIN { print (r <= g) ? "met" : "NOT met" }'
}
fastest() {
  cut -d' ' -f2 "$scratch/$1" | sort -n | head -n 1
}
time_ratio=$(ratio "${medians[program.2]}" "${medians[bare.2]}")
memory_ratio=$(ratio "${medians[program.3]}" "${medians[bare.3]}")

echo "Start-up, medians of $runs runs each, taken in turn:"
printf '  %-16s %12s %14s %16s\n' "" "mapped (ms)" "painted (ms)" "peak RSS (KiB)"
printf '  %-16s %12s %14s %16s\n' "program" "${medians[program.1]}" "${medians[program.2]}" \
  "${medians[program.3]}"
printf '  %-16s %12s %14s %16s\n' "bare window" "${medians[bare.1]}" "${medians[bare.2]}" \
  "${medians[bare.3]}"
echo "Time to the first paint, program / bare window: ${time_ratio}x" \
  "(goal at most ${goal}x: $(verdict "$time_ratio"))"
echo "Peak resident memory, program / bare window:   ${memory_ratio}x" \
  "(goal at most ${goal}x: $(verdict "$memory_ratio"))"
# The machine's other work delays single starts by up to half as much again; the fastest start
# of each is the least disturbed.
echo "Fastest first paint: program $(fastest program) ms, bare window $(fastest bare) ms:" \
  "$(ratio "$(fastest program)" "$(fastest bare)")x"
if [ -n "$second" ]; then
  printf '  %-16s %12s %14s %16s\n' "second reference" "${medians[second.1]}" \
    "${medians[second.2]}" "${medians[second.3]}"
  second_time=$(ratio "${medians[program.2]}" "${medians[second.2]}")
  second_memory=$(ratio "${medians[program.3]}" "${medians[second.3]}")
  echo "Against the second reference ($(basename "$second")):"
  echo "  time to the first paint ${second_time}x (goal at most ${goal}x:" \
    "$(verdict "$second_time")), peak resident memory ${second_memory}x" \
    "(goal at most ${goal}x: $(verdict "$second_memory"))"
  echo "  fastest first paint: $(fastest second) ms:" \
    "$(ratio "$(fastest program)" "$(fastest second)")x"
fi
