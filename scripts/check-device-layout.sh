#!/usr/bin/env bash
# Checks a device tarball (scripts/pack-device.sh) against the printer's
# folders: exactly the files the programs look for, programs and scripts
# executable, everything root's, and no path of the machine that built it.
#   check-device-layout.sh TARBALL [--armhf]
#   check-device-layout.sh --pack BUILD_DIR   (packs BUILD_DIR first)
# --armhf also asks that the six programs be 32-bit ARM hard-float ones.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
armhf=0
if [ "${1:-}" = --pack ]; then
  build="$(cd "$2" && pwd)"
  tarball="$work/device.tar.gz"
  "$here/scripts/pack-device.sh" "$build" "$tarball"
else
  tarball="$1"
  build=""
  [ "${2:-}" = --armhf ] && armhf=1
fi

programs=(Tolvan-ii launcher stickupdater updatesplash updatewait versionmerge)
scripts=(start_wifi start_wifi_ip scanWifi.sh downUp)
{
  for p in "${programs[@]}"; do echo "-rwxr-xr-x opt/project/$p"; done
  for s in "${scripts[@]}"; do echo "-rwxr-xr-x opt/bin/$s"; done
  for t in "$here"/src/programFiles/*.txt; do echo "-rw-r--r-- opt/project/$(basename "$t")"; done
  (cd "$here/webclient" && find . -type f \( -name '*.html' -o -name '*.js' -o -name '*.css' -o -name '*.png' \) \
     ! -path './res/*' | sed 's|^\./|-rw-r--r-- opt/project/client/|')
  echo "-rw-r--r-- opt/project/zGap/source/zGapTest.g"
  echo "-rw-r--r-- opt/project/zGap/pic/zGapTest.bmp"
  echo "-rw-r--r-- opt/project/zGap/pic/zGapTest.png"
  echo "-rw-r--r-- tmp/mnt/dev/mmcblk0p3/res/notfound.html"
  echo "-rw-r--r-- tmp/mnt/dev/mmcblk0p3/model.tar.xz"
} | sort -k2 > "$work/expected"

# Mode, owner and name of every entry; folders only need to be root's and open.
tar -tvzf "$tarball" --numeric-owner > "$work/listing"
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $1, $6 }' "$work/listing" | sort -k2 > "$work/actual"
fail=0
if ! diff -u "$work/expected" "$work/actual" > "$work/diff"; then
  echo "the tarball's files differ from the device's layout (- expected, + found):" >&2
  sed -n '3,$p' "$work/diff" | grep '^[-+]' >&2
  fail=1
fi
if awk '$2 != "0/0"' "$work/listing" | grep -q .; then
  echo "entries not owned by root:" >&2
  awk '$2 != "0/0"' "$work/listing" >&2
  fail=1
fi
if awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' "$work/listing" | grep -q .; then
  echo "folders with other modes than drwxr-xr-x:" >&2
  awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' "$work/listing" >&2
  fail=1
fi

mkdir "$work/root"
tar -xzf "$tarball" -C "$work/root"
# The build machine's folders must not reach the printer (debug sections,
# run paths, paths compiled in).
for dir in "$here" "$build" "$HOME"; do
  [ -n "$dir" ] || continue
  if found="$(grep -rlaF -- "$dir/" "$work/root")"; then
    echo "paths of the build machine ($dir) in:" >&2
    echo "$found" | sed "s|$work/root/||" >&2
    fail=1
  fi
done
for p in "${programs[@]}"; do
  f="$work/root/opt/project/$p"
  [ -f "$f" ] || continue
  if readelf -d "$f" 2>/dev/null | grep -qE 'RPATH|RUNPATH'; then
    echo "$p: carries a run path: $(readelf -d "$f" | grep -E 'RPATH|RUNPATH')" >&2
    fail=1
  fi
  if [ "$armhf" = 1 ] && { ! file -b "$f" | grep -q 'ELF 32-bit LSB .*ARM, EABI5' || ! readelf -h "$f" | grep -q 'hard-float ABI'; }; then
    echo "$p: not an armhf program: $(file -b "$f")" >&2
    fail=1
  fi
done
if [ "$fail" = 0 ]; then
  echo "device layout as expected: $(wc -l < "$work/actual") files"
fi
exit "$fail"
