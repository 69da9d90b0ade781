#!/usr/bin/env bash
# Start-up benchmark: starts Tolvan-ii headless on a fresh simulated printer
# (first start done, its camera plugged in) and prints, per run and as the
# median of the runs,
#   - the time from exec to the splash's first frame on the panel view,
#   - the time from exec to the home page shown,
#   - the resident memory once the home page shows, split into the program's
#     own (anonymous) and the shared (libraries, fonts: file-backed and shmem),
#   - whether the camera had its start-up values by then.
# Usage: scripts/bench-startup.sh [RUNS]   (default 5; builds first)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QV61_BUILD_DIR:-$here/build}"
runs="${1:-5}"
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

results="$(mktemp)"
trap 'rm -f "$results"' EXIT
for run in $(seq 1 "$runs"); do
  root="$(mktemp -d)"
  "$build/sim/qv61-sim" init "$root" --seed >/dev/null
  "$build/sim/qv61-sim" run "$root" >/dev/null 2>&1 &
  sim=$!
  for _ in $(seq 1 500); do [ -e "$root/sim/run.pid" ] && break; sleep 0.01; done
  log="$root/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log"

  # The settings setters flush the file systems with sync() (four times
  # before the splash). On a shared machine the first of them also flushes
  # what other programs left dirty (1.2 s seen beside four compilers), which
  # is not the program's start: flush that first.
  sync
  start=$(date -u +%s.%N)
  QV61_ROOT="$root" QT_QPA_PLATFORM=offscreen "$build/src/Tolvan-ii" >/dev/null 2>&1 &
  tolvan=$!
  frame=$(wait_for_line "$log" "splash first frame" 30) || { echo "run $run: no splash frame"; kill $tolvan $sim; exit 1; }
  frame_s=$(log_seconds "$(echo "$frame" | cut -c1-23)")
  home=$(wait_for_line "$log" "home page shown" 60) || { echo "run $run: home page not shown"; kill $tolvan $sim; exit 1; }
  home_s=$(log_seconds "$(echo "$home" | cut -c1-23)")
  read -r anon_kb file_kb shmem_kb < <(awk '/^RssAnon:/ {a=$2} /^RssFile:/ {f=$2} /^RssShmem:/ {s=$2} END {print a, f, s}' \
    "/proc/$tolvan/status")
  if grep -qx "set saturation 50" "$root/sim/camera/requests.log" 2>/dev/null; then camera=set; else camera=not-yet; fi
  kill $tolvan 2>/dev/null || true
  wait $tolvan 2>/dev/null || true
  kill $sim 2>/dev/null || true
  wait $sim 2>/dev/null || true
  rm -rf "$root"
  awk -v a="$start" -v b="$frame_s" -v h="$home_s" -v an="$anon_kb" -v f="$file_kb" -v s="$shmem_kb" -v n="$run" \
    -v c="$camera" 'BEGIN { printf "run %d: first frame %.0f ms, home page %.0f ms after exec; resident %.1f MB own + %.1f MB shared; camera values %s\n", n, (b - a) * 1000, (h - a) * 1000, an / 1024, (f + s) / 1024, c }' \
    | tee -a "$results"
done
# The median of each figure over the runs.
awk '{ for (i = 1; i <= NF; i++) if ($i == "frame") fr[NR] = $(i + 1); else if ($i == "page") hp[NR] = $(i + 1);
       else if ($i == "resident") own[NR] = $(i + 1); else if ($i == "+") sh[NR] = $(i + 1) }
     function median(v, n,   i, j, t, k) {
       n = 0; for (k in v) s_[++n] = v[k]
       for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (s_[j] < s_[i]) { t = s_[i]; s_[i] = s_[j]; s_[j] = t }
       return n % 2 ? s_[(n + 1) / 2] : (s_[n / 2] + s_[n / 2 + 1]) / 2 }
     END { printf "median of %d: first frame %.0f ms, home page %.0f ms after exec; resident %.1f MB own + %.1f MB shared\n",
           NR, median(fr), median(hp), median(own), median(sh) }' "$results"
printf 'load average: %s\n' "$(cut -d" " -f1-3 /proc/loadavg)"
