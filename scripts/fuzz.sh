#!/usr/bin/env bash
# scripts/fuzz.sh [TARGET] [SECONDS]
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
  if [ -z "$only" ] || [ "$only" = "$name" ]; then targets+=("$name"); fi
done
[ "${#targets[@]}" -gt 0 ] || { echo "fuzz.sh: no target ${only}" >&2; exit 1; }
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
status=0
for name in "${targets[@]}"; do
  work="$build/corpus/$name"; findings="$build/findings/$name"
  mkdir -p "$work" "$findings"
  echo "== $name: ${seconds} s"
  if ! "$build/tests/fuzz/fuzz_$name" "$work" "$here/tests/fuzz/corpus/$name" \
      -max_total_time="$seconds" -timeout=1 -rss_limit_mb=1024 -max_len=65536 \
      -artifact_prefix="$findings/" -print_final_stats=1; then
    echo "fuzz.sh: $name found a fault; its input is in $findings/" >&2
    status=1
  fi
done
exit $status
