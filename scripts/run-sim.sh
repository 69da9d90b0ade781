#!/usr/bin/env bash
# Builds the firmware and runs it on the simulated printer.
#   --fresh     on a factory-fresh printer (first-start pages), laid out anew each time
#   --no-build  run what is already built (QV61_BUILD_DIR, default build/)
# With a display: in a nested X server the size of the panel (480 x 854), on
# the first free display number, with a window manager that honours the
# program's full-screen request as the panel's own does. It prints
# "panel display: :N" once that server is up.
# Without one: headless, printing where the log is.
# Stopping the script (Ctrl-C, SIGTERM) stops the program, the simulator and
# the nested server.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${QV61_BUILD_DIR:-$here/build}"
fresh=0 buildit=1
for arg in "$@"; do
  case "$arg" in
    --fresh) fresh=1 ;;
    --no-build) buildit=0 ;;
    *) echo "usage: $0 [--fresh] [--no-build]" >&2; exit 2 ;;
  esac
done

if [ "$buildit" = 1 ]; then
  "$here/scripts/install-deps.sh" run
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  # Paths relative to the checkout, so a fresh clone elsewhere reuses the cache.
  export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  # Only the two programs the run needs, not the tests and tools.
  cmake --build "$build" --target Tolvan-ii qv61-sim
fi

if [ "$fresh" = 1 ]; then
  # Always this folder (never QV61_ROOT): it is deleted first.
  root="$here/run-root-fresh"
  rm -rf "$root"
  "$build/sim/qv61-sim" init "$root"
else
  root="${QV61_ROOT:-$here/run-root}"
  [ -d "$root/opt" ] || "$build/sim/qv61-sim" init "$root" --seed
fi

pids=()
tmp="$(mktemp -d)"
cleanup() {
  trap - EXIT INT TERM
  # The program first, so it still finds its peers while it stops.
  for (( i=${#pids[@]}-1; i>=0; i-- )); do
    kill "${pids[$i]}" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "${pids[$i]}" 2>/dev/null || break; sleep 0.1; done
    kill -9 "${pids[$i]}" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

rm -f "$root/sim/run.pid"
"$build/sim/qv61-sim" run "$root" &
pids+=($!)
# The simulator writes its pid file once its hardware is served.
for _ in $(seq 1 300); do [ -e "$root/sim/run.pid" ] && break; sleep 0.05; done
[ -e "$root/sim/run.pid" ] || { echo "the simulated printer did not come up" >&2; exit 1; }

export QV61_ROOT="$root"
log="$root/tmp/mnt/dev/mmcblk0p3/logFiles/Tolvan.log"
if [ -n "${DISPLAY:-}" ]; then
  # The server picks a free display number itself and writes it to fd 5.
  : >"$tmp/display"
  Xephyr -displayfd 5 -screen 480x854 -ac -br -noreset -title "QV61 panel" 5>"$tmp/display" &
  pids+=($!)
  for _ in $(seq 1 200); do [ -s "$tmp/display" ] && break; sleep 0.05; done
  [ -s "$tmp/display" ] || { echo "the nested X server did not start" >&2; exit 1; }
  panel=":$(head -n1 "$tmp/display" | tr -dc 0-9)"
  # The panel has no window manager of its own; this one makes the program's
  # full-screen view cover the whole screen, as on the printer.
  DISPLAY="$panel" matchbox-window-manager -use_titlebar no -use_cursor yes &
  pids+=($!)
  echo "panel display: $panel  log: $log"
  # The printer's frame buffer gives no physical size, so Qt sets a point at
  # 100 dpi there, as it does offscreen; an X server would make it 96 dpi and
  # every caption a few pixels narrower than on the panel.
  DISPLAY="$panel" QT_QPA_PLATFORM=xcb QT_FONT_DPI=100 "$build/src/Tolvan-ii" &
else
  echo "No display: running headless. Log: $log"
  QT_QPA_PLATFORM=offscreen "$build/src/Tolvan-ii" &
fi
program=$!
pids+=("$program")
# Waiting in the background keeps the traps answering while the program runs.
set +e
wait "$program"
status=$?
set -e
pids=("${pids[@]:0:${#pids[@]}-1}")
exit "$status"
