#!/usr/bin/env bash
# Builds the emulated handheld (platform/device/emulated): installs the cross
# toolchain and qemu-user when missing, fetches Debian's SDL 1.2 source once
# (scripts/sdl-source.sh), and builds SDL, the toolkit's handheld library,
# the runtime and the toolkit's programs for the ARM926. Extra arguments go
# to CMake's configure step. Prints nothing but errors.
#   scripts/device-build.sh [BUILD_DIR] [-DNAME=VALUE ...]   (default build-emulated)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-build-emulated}"
[ "${1+set}" ] && shift
case "$dir" in /*) ;; *) dir="$here/$dir" ;; esac

"$here/scripts/setup.sh" emulated >&2
mkdir -p "$dir"
sdl="$("$here/scripts/sdl-source.sh" "$dir/sdl-source")"
cmake -S "$here/platform/device/emulated" -B "$dir" \
  -DCMAKE_TOOLCHAIN_FILE="$here/platform/device/toolchain.cmake" -DPADKIT_SDL_SOURCE="$sdl" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)" >/dev/null
