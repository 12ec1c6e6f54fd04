#!/usr/bin/env bash
# tools/fuzz.sh NAME SECONDS [libFuzzer options...]: runs the fuzz target
# NAME (build/fuzz/tests/fuzz/fuzz_NAME, from `cmake --preset fuzz`) for
# SECONDS on one core, from its seed corpus tests/fixtures/fuzz/NAME. New
# inputs go to build/fuzz/corpus/NAME (the tree's seeds stay as they are); a
# crash is written to build/fuzz/artifacts/NAME/ and the status is non-zero.
# Prints the run's figures: executions, their rate, coverage, corpus size.
# NAME "all" runs every target in turn for SECONDS each.
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?usage: tools/fuzz.sh NAME|all SECONDS [libFuzzer options]}
seconds=${2:?usage: tools/fuzz.sh NAME|all SECONDS [libFuzzer options]}
shift 2
targets="settings_file settings_table content_file level_rules inventory_json date_code"
if [ "$name" = all ]; then
  for t in $targets; do "$0" "$t" "$seconds" "$@"; done
  exit 0
fi
binary=build/fuzz/tests/fuzz/fuzz_$name
[ -x "$binary" ] || {
  echo "fuzz: no $binary (cmake --preset fuzz && cmake --build --preset fuzz); targets: $targets" >&2
  exit 2
}
corpus=build/fuzz/corpus/$name
artifacts=build/fuzz/artifacts/$name
mkdir -p "$corpus" "$artifacts"
log=$(mktemp /tmp/sniper-fuzz-$name.XXXXXX)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
started=$(date +%s)
"$binary" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" \
  "$corpus" "tests/fixtures/fuzz/$name" >"$log" 2>&1 || status=$?
elapsed=$(($(date +%s) - started))
runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo 0)
rate=$(grep -Eo 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || echo 0)
last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
cov=$(grep -Eo 'cov: [0-9]+' <<<"$last" | grep -Eo '[0-9]+' || echo "?")
units=$(grep -Eo 'corp: [0-9]+' <<<"$last" | grep -Eo '[0-9]+' || echo "?")
if [ "$status" -ne 0 ]; then
  grep -E 'ERROR|SUMMARY|fuzz:|Test unit written|runtime error' "$log" | head -n 20 >&2 || true
  echo "fuzz $name: FAILED after $runs executions (log: $log)" >&2
  exit 1
fi
echo "fuzz $name: $elapsed s, $runs executions ($rate/s), coverage $cov, corpus $units, no crash"
rm -f "$log"
