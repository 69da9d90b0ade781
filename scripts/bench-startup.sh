#!/usr/bin/env bash
# Start-up benchmark: starts Tolvan-ii headless on a fresh simulated printer
# (first start done) and prints
#   - the time from exec to the splash's first frame on the panel view, and
#   - the resident memory once the home page shows.
# Usage: scripts/bench-startup.sh [RUNS]   (default 3; builds first)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QV61_BUILD_DIR:-$here/build}"
runs="${1:-3}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}" CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target Tolvan-ii qv61-sim >/dev/null

# "2026.12.16 08:15:03.042 <DEBUG> ..." -> seconds since the epoch
log_seconds() {
  local stamp="$1"
  date -u -d "$(echo "$stamp" | sed -E 's/^([0-9]{4})\.([0-9]{2})\.([0-9]{2})/\1-\2-\3/')" +%s.%N
}

wait_for_line() {  # file pattern timeout_s -> the line
  local file="$1" pattern="$2" limit="$3" waited=0
  while [ "$waited" -lt $((limit * 100)) ]; do
    if [ -f "$file" ] && line=$(grep -m1 -- "$pattern" "$file"); then
      echo "$line"
      return 0
    fi
    sleep 0.01
    waited=$((waited + 1))
  done
  return 1
}

for run in $(seq 1 "$runs"); do
  root="$(mktemp -d)"
  "$build/sim/qv61-sim" init "$root" --seed >/dev/null
  "$build/sim/qv61-sim" run "$root" >/dev/null 2>&1 &
  sim=$!
  for _ in $(seq 1 500); do [ -e "$root/sim/run.pid" ] && break; sleep 0.01; done
  log="$root/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log"

  start=$(date -u +%s.%N)
  QV61_ROOT="$root" QT_QPA_PLATFORM=offscreen "$build/src/Tolvan-ii" >/dev/null 2>&1 &
  tolvan=$!
  frame=$(wait_for_line "$log" "splash first frame" 30) || { echo "run $run: no splash frame"; kill $tolvan $sim; exit 1; }
  frame_s=$(log_seconds "$(echo "$frame" | cut -c1-23)")
  wait_for_line "$log" "home page shown" 60 >/dev/null || { echo "run $run: home page not shown"; kill $tolvan $sim; exit 1; }
  rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$tolvan/status")
  kill $tolvan 2>/dev/null || true
  wait $tolvan 2>/dev/null || true
  kill $sim 2>/dev/null || true
  wait $sim 2>/dev/null || true
  rm -rf "$root"
  awk -v a="$start" -v b="$frame_s" -v r="$rss_kb" -v n="$run" \
    'BEGIN { printf "run %d: first frame %.0f ms after exec, resident %.1f MB with the home page shown\n", n, (b - a) * 1000, r / 1024 }'
done
