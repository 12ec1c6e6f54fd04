#!/usr/bin/env bash
# Sets up, builds and runs every test: the warning-checked build first, then
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
# Every content file is checked too (sniper check-content). Set
# SNIPER_SKIP_SANITIZE=1 to run only the first pass.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)

cmake --preset release
cmake --build --preset release -j "$jobs"
if [ "${SNIPER_SKIP_SANITIZE:-0}" != "1" ]; then
  cmake --preset sanitize
  cmake --build --preset sanitize -j "$jobs"
  echo "== tests under sanitizers =="
  ctest --preset sanitize -j "$jobs"
fi
echo "== content =="
build/release/app/sniper check-content
echo "== tests =="
ctest --preset release -j "$jobs"

# == reliability (docs/reliability.md): each fuzz target for 30 s, 20 kills
# of the bot, a 20-mission soak in the sanitizer build. SNIPER_SKIP_RELIABILITY=1
# leaves it out.
if [ "${SNIPER_SKIP_RELIABILITY:-0}" != "1" ]; then
  echo "== reliability =="
  cmake --preset fuzz
  cmake --build --preset fuzz -j "$jobs" --target fuzz_settings_file fuzz_settings_table \
    fuzz_content_file fuzz_level_rules fuzz_inventory_json fuzz_date_code
  tools/fuzz.sh all 30
  tools/killtest.sh 20
  if [ ! -x build/sanitize/app/sniper ]; then
    cmake --preset sanitize
    cmake --build --preset sanitize -j "$jobs" --target sniper
  fi
  tools/soak.sh 20
fi
