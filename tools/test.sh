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
