#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game
# (see `build/release/app/sniper --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target sniper
exec build/release/app/sniper "$@"
