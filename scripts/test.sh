#!/usr/bin/env bash
# Builds everything and runs every test. Installs missing Debian packages first.
# The stress tests of shared state run once more in a ThreadSanitizer build
# (build-tsan/, only their own targets); QV61_SKIP_TSAN=1 leaves that out.
# QV61_LEAK_RUN=1 also runs the network search's cycles in an AddressSanitizer
# build (build-asan/) with the leak checker: a second whole build and a long
# run, so it is asked for, not part of every run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh" build
build="${QV61_BUILD_DIR:-$here/build}"
tsan="${QV61_TSAN_BUILD_DIR:-$here/build-tsan}"
tsan_tests=(tst_statushubstress tst_webconsolestress)
asan="${QV61_ASAN_BUILD_DIR:-$here/build-asan}"
asan_tests=(tst_wifisearchpage)
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths relative to the checkout, so a fresh clone elsewhere reuses the cache.
export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

if [ "${QV61_SKIP_TSAN:-0}" != 1 ]; then
  cmake -S "$here" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV61_SANITIZE=thread >/dev/null
  cmake --build "$tsan" --target "${tsan_tests[@]}"
  regex="^($(IFS='|'; echo "${tsan_tests[*]}"))\$"
  (cd "$tsan" && ctest --no-tests=error --output-on-failure -R "$regex")
fi

if [ "${QV61_LEAK_RUN:-0}" = 1 ]; then
  cmake -S "$here" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV61_SANITIZE=address >/dev/null
  # The build runs its own tools (the picture renderer); their exit-time
  # leaks are not what this build is for.
  ASAN_OPTIONS=detect_leaks=0 cmake --build "$asan" --target "${asan_tests[@]}" qv61-sim
  regex="^($(IFS='|'; echo "${asan_tests[*]}"))\$"
  (cd "$asan" && ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
     LSAN_OPTIONS="suppressions=$here/tests/standalone/lsan.supp:print_suppressions=0" \
     ctest --no-tests=error --output-on-failure -R "$regex")
fi

cd "$build"
ctest --no-tests=error --output-on-failure -j "$(nproc)" "$@"
