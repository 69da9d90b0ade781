#!/usr/bin/env bash
# scripts/fuzz.sh [TARGET[,TARGET...]] [SECONDS]
# Builds the fuzz targets of tests/fuzz/ with clang, libFuzzer and the address
# and undefined-behaviour sanitizers into build-fuzz/, and runs TARGET (or each
# target in turn) for SECONDS (default 60) from its corpus in
# tests/fuzz/corpus/TARGET/. New inputs libFuzzer finds go to
# build-fuzz/corpus/TARGET/ (the saved corpus is only read); a crash, hang or
# leak leaves its input in build-fuzz/findings/TARGET/ and fails the run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh" build
for tool in clang clang++; do
  command -v "$tool" >/dev/null || { echo "fuzz.sh: $tool is missing (apt-get install clang)" >&2; exit 1; }
done
build="${QV61_FUZZ_BUILD_DIR:-$here/build-fuzz}"
only="${1:-}"
seconds="${2:-60}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
# The build runs its own tools (the picture renderer) under the sanitizers.
export ASAN_OPTIONS=detect_leaks=0
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQV61_FUZZ=ON >/dev/null

targets=()
for src in "$here"/tests/fuzz/fuzz_*.cpp; do
  name="$(basename "$src" .cpp)"; name="${name#fuzz_}"
  if [ -z "$only" ] || [[ ",$only," == *",$name,"* ]]; then targets+=("$name"); fi
done
[ "${#targets[@]}" -gt 0 ] || { echo "fuzz.sh: no target ${only}" >&2; exit 1; }
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# QV61_FUZZ_JOBS=N runs N targets at once (default 1), each printing into
# build-fuzz/logs/TARGET.log; the last lines of each are shown at the end.
jobs="${QV61_FUZZ_JOBS:-1}"
run_one() {
  local name="$1" work="$build/corpus/$1" findings="$build/findings/$1"
  mkdir -p "$work" "$findings"
  echo "== $name: ${seconds} s"
  if ! "$build/tests/fuzz/fuzz_$name" "$work" "$here/tests/fuzz/corpus/$name" \
      -max_total_time="$seconds" -timeout=1 -rss_limit_mb=1024 -max_len=65536 \
      -artifact_prefix="$findings/" -print_final_stats=1 -close_fd_mask=1; then
    echo "fuzz.sh: $name found a fault; its input is in $findings/" >&2
    return 1
  fi
}
status=0
if [ "$jobs" -le 1 ]; then
  for name in "${targets[@]}"; do run_one "$name" || status=1; done
else
  mkdir -p "$build/logs"
  for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    rm -f "$build/logs/$name.rc"
    { run_one "$name"; echo $? >"$build/logs/$name.rc"; } >"$build/logs/$name.log" 2>&1 &
  done
  wait
  for name in "${targets[@]}"; do
    [ "$(cat "$build/logs/$name.rc" 2>/dev/null)" = 0 ] || status=1
    echo "== $name: $(grep -E '^(#[0-9]+\s+DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' "$build/logs/$name.log" | tr '\n' ' ')"
  done
fi
exit $status
