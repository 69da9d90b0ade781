#!/usr/bin/env bash
# Builds the firmware and runs it on the simulated printer.
# --fresh: on a factory-fresh printer (first-start pages), laid out anew each time.
# With a display: in a nested X server the size of the panel (480 x 854).
# Without one: headless, printing where the log is.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh" run
build="${QV61_BUILD_DIR:-$here/build}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths relative to the checkout, so a fresh clone elsewhere reuses the cache.
export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

if [ "${1:-}" = --fresh ]; then
  # Always this folder (never QV61_ROOT): it is deleted first.
  root="$here/run-root-fresh"
  rm -rf "$root"
  "$build/sim/qv61-sim" init "$root"
else
  root="${QV61_ROOT:-$here/run-root}"
  [ -d "$root/opt" ] || "$build/sim/qv61-sim" init "$root" --seed
fi
"$build/sim/qv61-sim" run "$root" &
sim=$!
xephyr=""
cleanup() {
  kill "$sim" 2>/dev/null || true
  [ -n "$xephyr" ] && kill "$xephyr" 2>/dev/null || true
}
trap cleanup EXIT
sleep 0.5

export QV61_ROOT="$root"
if [ -n "${DISPLAY:-}" ]; then
  Xephyr :61 -screen 480x854 -ac -br -noreset &
  xephyr=$!
  sleep 1
  DISPLAY=:61 "$build/src/Tolvan-ii"
else
  echo "No display: running headless. Log: $root/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log"
  QT_QPA_PLATFORM=offscreen "$build/src/Tolvan-ii"
fi
