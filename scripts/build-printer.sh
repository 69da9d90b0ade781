#!/usr/bin/env bash
# Builds the six programs for the printer's board (32-bit ARM, hard-float)
# into build-armhf/, and the tests for the same architecture into
# build-armhf-test/, run there under qemu-arm against the native simulator.
# Installs what is missing first: the armhf architecture (Debian multiarch),
# the cross compiler, the armhf development packages and qemu.
# QV61_SKIP_ARMHF_TESTS=1 builds the programs only.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh" run

sudo=""
if [ "$(id -u)" != 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx armhf; then
  $sudo dpkg --add-architecture armhf
  $sudo apt-get update -qq
fi
packages=(
  crossbuild-essential-armhf qemu-user qemu-user-binfmt
  qtbase5-dev:armhf libqt5svg5-dev:armhf
  libcurl4-openssl-dev:armhf libmicrohttpd-dev:armhf libssl-dev:armhf
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="$here" CCACHE_NOHASHDIR=1
jobs="${QV61_JOBS:-$(nproc)}"
toolchain="$here/cmake/armhf-toolchain.cmake"
# Casts that raise a pointer's alignment are faults on ARM only; the compiler
# says so only when asked. The notes on GCC 7.1's change of argument passing
# concern mixing objects of older compilers, which this build never does.
warn="-Wcast-align -Wno-psabi"

# The six programs as the printer runs them.
printer="${QV61_PRINTER_BUILD_DIR:-$here/build-armhf}"
cmake -S "$here" -B "$printer" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_CXX_FLAGS="$warn" -DQV61_FOR_PRINTER=ON >/dev/null
programs=(Tolvan-ii launcher stickupdater updatesplash updatewait versionmerge)
started=$SECONDS
cmake --build "$printer" -j "$jobs" --target "${programs[@]}"
echo "the six programs built in $((SECONDS - started)) s"
for p in "${programs[@]}"; do
  f="$(find "$printer" -name "$p" -type f -perm -u+x | head -n1)"
  # file(1) names the class and EABI; the hard-float ABI shows in the ELF
  # header's flags and in the loader's name.
  if ! file -b "$f" | grep -q 'ELF 32-bit LSB .*ARM, EABI5' \
     || ! readelf -h "$f" | grep -q 'hard-float ABI'; then
    echo "not an armhf program: $f: $(file -b "$f")" >&2
    exit 1
  fi
  echo "$p: $(file -b "$f" | cut -d, -f1-5), $(readelf -h "$f" | sed -n 's/.*Flags:.*, \(hard-float ABI\).*/\1/p')"
done

# The printer's file system as the build lays it out, packed and checked
# against the device's folders.
cmake --build "$printer" -j "$jobs" --target device-files
tarball="$printer/qv61-printer.tar.gz"
"$here/scripts/pack-device.sh" "$printer" "$tarball"
"$here/scripts/check-device-layout.sh" "$tarball" --armhf
echo "device tarball: $tarball"

if [ "${QV61_SKIP_ARMHF_TESTS:-0}" = 1 ]; then exit 0; fi

# The tests for the board: a build without QV61_FOR_PRINTER (its programs
# run only in a device root), run under qemu-arm. The simulated printer and
# the launcher's stand-in of the main program are native, from build/.
native="${QV61_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$native" -j "$jobs" --target qv61-sim launcher-standin
tests="${QV61_ARMHF_TEST_BUILD_DIR:-$here/build-armhf-test}"
cmake -S "$here" -B "$tests" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_CXX_FLAGS="$warn" -DQV61_NATIVE_BUILD_DIR="$native" >/dev/null
# The machine link, spool tags, job files, settings, the launcher, USB device
# mode, hot-plug, the local API, and the main program's own start and stop.
armhf_tests=(
  tst_serial tst_controllerlink tst_jobstream
  tst_spoolrecord tst_mfrc522 tst_readrfidinfo
  tst_gcodereaders tst_sometools
  tst_settings tst_log
  tst_launcher
  tst_usbgadget tst_hotplug tst_localapi
  tst_programstart tst_stopsignal
)
cmake --build "$tests" -j "$jobs" --target "${armhf_tests[@]}" Tolvan-ii launcher stickupdater versionmerge
regex="^($(IFS='|'; echo "${armhf_tests[*]}"))\$"
cd "$tests"
started=$SECONDS
ctest --no-tests=error --output-on-failure -j "${QV61_TEST_JOBS:-2}" -R "$regex"
echo "the tests under emulation ran in $((SECONDS - started)) s"
