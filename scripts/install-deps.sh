#!/usr/bin/env bash
# Installs the Debian packages the build, the tests or the run need, only when missing.
# Usage: scripts/install-deps.sh [build|run]
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
  libcurl4-openssl-dev libmicrohttpd-dev libssl-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-wqy-zenhei
  # Liberation Sans Narrow: the simulated printer's stand-in for the brand faces.
  fonts-liberation
  xz-utils iproute2 util-linux procps
  openssl curl wpasupplicant
  # The local API unpacks job archives with unzip.
  unzip
  # The panel on a real X server: nested for a run, virtual for the tests.
  xserver-xephyr matchbox-window-manager xauth
)
if [ "${1:-build}" = build ]; then
  # The tests' virtual display and taps; the web console's browser test runs
  # Debian's chromium, driven by playwright-core. The cloud tests' loopback
  # HTTP proxy is tinyproxy's program alone (no system service).
  packages+=(xvfb xdotool chromium tinyproxy-bin)
  # The status bar's test asks the X server about its window through libxcb.
  packages+=(libxcb1-dev)
  # The local API's tests make job archives.
  packages+=(zip)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# Node and npm (tests only) only when the machine has none (its own Node 20 is newer than Debian's).
if [ "${1:-build}" = build ] && { ! command -v node >/dev/null || ! command -v npm >/dev/null; }; then
  missing+=(nodejs npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" != 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Node test peers' packages, each pinned by its lockfile: the browser
# test's and the scripted Polar Cloud's.
for peer in webclient polarcloud; do
  dir="$(cd "$(dirname "$0")/.." && pwd)/tests/$peer"
  if [ "${1:-build}" = build ] && [ -f "$dir/package-lock.json" ] && ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.installed-lock" 2>/dev/null; then
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-lock)
  fi
done
