#!/usr/bin/env bash
# Lays a build's programs and files out as the printer holds them
# (cmake/DeviceLayout.cmake) and packs them: pack-device.sh BUILD_DIR TARBALL.
# The tarball's top stands for the device's "/"; unpack it there as root.
# Programs are stripped (no debug sections, so no paths of the build
# machine), and every entry belongs to root with the usual modes, whoever
# built it.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR TARBALL" >&2
  exit 2
fi
build="$1"
out="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/root" --strip >/dev/null
tar -C "$stage/root" --sort=name --owner=0 --group=0 --numeric-owner \
  --mode='u+rwX,go+rX,go-w' --mtime=@"${SOURCE_DATE_EPOCH:-0}" -czf "$out" .
