#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game
# need. Idempotent: it installs only what is missing and says what it installs.
# Needs root (apt-get) only when something is missing.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake make pkg-config git
  # engine and game libraries
  libsdl2-dev libgl-dev libbullet-dev librecast-dev libsqlite3-dev libssl-dev
  libcurl4-openssl-dev nlohmann-json3-dev libfmt-dev libstb-dev libcli11-dev
  libtinygltf-dev
  fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # window tests on machines without a display (driven by xdotool from Python),
  # the settings store's reference reader, the include-floors check
  xvfb xauth libgl1-mesa-dri mono-mcs xdotool python3
  # the desktop notifications' own-bus test (dbus-run-session, dbus-monitor) and gdbus
  dbus libglib2.0-bin
  # the fuzz preset (clang's libFuzzer and sanitizer runtimes), the kill test's store check
  clang libclang-rt-14-dev sqlite3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages are installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=sudo
  else
    echo "setup: these packages are missing and installing them needs root:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
