#!/usr/bin/env bash
# tools/soak.sh N: the autoplay bot plays N missions headless in the sanitizer
# build (build/sanitize/app/sniper: ASan, UBSan, LSan at exit) on a fresh
# data folder, and memory is read from /proc as each mission is reported.
# Prints the resident memory after the first mission and after the last,
# the peak, and the growth; exits 1 when the run fails (a sanitizer report,
# a non-zero status, a summary that is not "ok", fewer missions than asked)
# or the resident memory grew by more than SOAK_GROWTH_MB (default 64) from
# the first mission to the last. SNIPER=path picks another binary.
set -euo pipefail
cd "$(dirname "$0")/.."
missions=${1:?usage: tools/soak.sh N}
sniper=${SNIPER:-build/sanitize/app/sniper}
limit_mb=${SOAK_GROWTH_MB:-64}
[ -x "$sniper" ] || { echo "soak: no $sniper (build the sanitize preset first)" >&2; exit 2; }
work=$(mktemp -d /tmp/sniper-soak.XXXXXX)
export SNIPER_SILENT_AUDIO=1
# A small quarantine, so that freed memory held back to catch late uses does
# not read as growth; leaks are still found at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=16:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }
hwm_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }

started=$(date +%s)
"$sniper" --headless --autoplay --levels "$missions" --seed 1 --data-dir "$work/data" \
  >"$work/out.jsonl" 2>"$work/err.log" &
pid=$!
seen=0 first_kb="" last_kb="" peak_kb=0
while kill -0 "$pid" 2>/dev/null; do
  count=$(grep -c '"outcome"' "$work/out.jsonl" 2>/dev/null || true)
  if [ "${count:-0}" -gt "$seen" ]; then
    seen=$count
    kb=$(rss_kb "$pid")
    if [ -n "$kb" ]; then
      [ -z "$first_kb" ] && first_kb=$kb
      last_kb=$kb
    fi
  fi
  hwm=$(hwm_kb "$pid")
  [ -n "$hwm" ] && [ "$hwm" -gt "$peak_kb" ] && peak_kb=$hwm
  sleep 0.05
done
status=0
wait "$pid" || status=$?
elapsed=$(($(date +%s) - started))
reported=$(grep -c '"outcome"' "$work/out.jsonl" || true)
summary=$(grep '"summary"' "$work/out.jsonl" || true)

fail() {
  echo "soak: $1 (output kept in $work)" >&2
  grep -E 'ERROR: |SUMMARY: |runtime error|autoplay failed' "$work/err.log" | head -n 20 >&2 || true
  exit 1
}
[ "$status" -eq 0 ] || fail "the run ended with status $status"
[[ $summary == *'"status":"ok"'* ]] || fail "the summary is not ok: $summary"
[ "$reported" -ge "$missions" ] || fail "$reported of $missions missions reported"
[ -n "$first_kb" ] || fail "no memory figure read"
growth_kb=$((last_kb - first_kb))
awk -v n="$reported" -v t="$elapsed" -v a="$first_kb" -v b="$last_kb" -v p="$peak_kb" 'BEGIN {
  printf "soak: %d missions in %d s under ASan/UBSan/LSan, no report; resident memory %.1f MiB after the first mission, %.1f MiB after the last (%+.1f MiB), peak %.1f MiB\n",
    n, t, a / 1024, b / 1024, (b - a) / 1024, p / 1024 }'
((growth_kb <= limit_mb * 1024)) || fail "resident memory grew by more than $limit_mb MiB"
rm -rf "$work"
