#!/usr/bin/env bash
# tools/killtest.sh N: plays the autoplay bot headless on one data folder and
# kills it with SIGKILL at a random moment, N times; after each kill it opens
# the game again (a few frames) and checks what must hold whatever moment the
# kill came at (docs/reliability.md):
#   - PlayerPrefs.sqlite passes PRAGMA integrity_check;
#   - AppSettings.stash opens (sniper stash dump), when it exists;
#   - the stored level and coins are no older than the last mission the bot
#     reported: level >= its level (+1 after a win), coins >= its coins_after;
#   - no temporary file ("*.tmp-*") is left after the reopen, and nothing was
#     moved aside as damaged ("*.corrupt-*", "*.damaged-*").
# Prints what it checked; exits 1 on the first broken invariant, keeping the
# data folder for a look. SNIPER=path picks another binary; KILLTEST_SEED
# makes the kill moments repeatable.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:?usage: tools/killtest.sh N}
sniper=${SNIPER:-build/release/app/sniper}
[ -x "$sniper" ] || { echo "killtest: no $sniper (build the release preset first)" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "killtest: needs the sqlite3 tool" >&2; exit 2; }
RANDOM=${KILLTEST_SEED:-$$}
work=$(mktemp -d /tmp/sniper-killtest.XXXXXX)
data=$work/data
export SNIPER_SILENT_AUDIO=1

fail() {
  echo "killtest: kill $1: $2 (data folder kept in $data)" >&2
  exit 1
}

# The stored integer `key` of the player store, or the default.
stored() {
  local value
  value=$(sqlite3 "file:$data/PlayerPrefs.sqlite?mode=ro" \
    "SELECT value FROM prefs WHERE key = '$1'" 2>/dev/null) || value=""
  echo "${value:-$2}"
}

last_level=-1 last_win=0 last_coins=0 reported=0
for ((i = 1; i <= count; i++)); do
  out=$work/run-$i.jsonl
  "$sniper" --headless --autoplay --levels 100000 --seed "$i" --data-dir "$data" \
    >"$out" 2>>"$work/stderr.log" &
  pid=$!
  # 50 ms to 2.5 s: from start-up and the first level's load to several missions in.
  delay_ms=$((50 + RANDOM % 2450))
  sleep "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  # The newest mission line of this run, if any: "level", "outcome", "coins_after".
  line=$(grep '"outcome"' "$out" | tail -n 1 || true)
  if [ -n "$line" ]; then
    last_level=$(sed -E 's/.*"level":(-?[0-9]+).*/\1/' <<<"$line")
    last_coins=$(sed -E 's/.*"coins_after":(-?[0-9]+).*/\1/' <<<"$line")
    [[ $line == *'"outcome":"win"'* ]] && last_win=1 || last_win=0
    reported=$((reported + $(grep -c '"outcome"' "$out")))
  fi

  # Reopen: a short run, which also tidies what the kill left.
  "$sniper" --headless --frames 30 --data-dir "$data" >/dev/null 2>>"$work/stderr.log" ||
    fail "$i" "the game does not start again after the kill"

  check=$(sqlite3 "file:$data/PlayerPrefs.sqlite?mode=ro" "PRAGMA integrity_check" 2>&1) ||
    fail "$i" "the player store cannot be read: $check"
  [ "$check" = ok ] || fail "$i" "PRAGMA integrity_check says: $check"
  if [ -f "$data/AppSettings.stash" ]; then
    "$sniper" stash dump "$data/AppSettings.stash" >/dev/null 2>"$work/stash.err" ||
      fail "$i" "the settings file does not open: $(cat "$work/stash.err")"
  fi
  level=$(stored LastPlayedLevel 0)
  coins=$(stored Coin 1000)
  if ((last_level >= 0)); then
    ((level >= last_level + last_win)) ||
      fail "$i" "stored level $level is older than the last reported mission (level $last_level, win $last_win)"
    ((coins >= last_coins)) ||
      fail "$i" "stored coins $coins are fewer than the last reported mission's $last_coins"
  fi
  left=$(find "$data" -name '*.tmp-*' -o -name '*.corrupt-*' -o -name '*.damaged-*' | head -n 5)
  [ -z "$left" ] || fail "$i" "files left behind: $left"
  printf 'kill %d after %d ms: integrity ok, settings open, level %d coins %d (last reported: level %d%s, coins %d), no stray files\n' \
    "$i" "$delay_ms" "$level" "$coins" "$last_level" "$([ $last_win = 1 ] && echo ' won')" "$last_coins"
done
echo "killtest: $count kills, $reported missions reported, every invariant held"
rm -rf "$work"
