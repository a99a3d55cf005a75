#!/usr/bin/env bash
# Runs each fuzz target for a bounded time, from its seed corpus in fuzz/corpus/ and the
# corpus it grew before in the build folder; stops with a failure on the first finding.
# Usage: fuzz/run-targets.sh BUILD_DIR SECONDS_PER_TARGET
set -euo pipefail
cd "$(dirname "$0")/.."

build=$1
seconds=$2
export UBSAN_OPTIONS=print_stacktrace=1

for target in str_to_int run_compatibility; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target/"
  log="$build/fuzz-$target.log"
  mkdir -p "$corpus" "$artifacts"
  echo "== Fuzzing $target for $seconds s (log: $log)"
  # New inputs go to the first folder only, so the seeds stay as committed.
  if ! "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "== $target: a finding; the input that shows it is in $artifacts" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
done
echo "== Fuzz targets: no crash, no sanitizer report, every invariant held"
