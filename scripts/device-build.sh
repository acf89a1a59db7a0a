#!/usr/bin/env bash
# Builds the emulated handheld (platform/device/emulated): installs the cross
# toolchain and qemu-user when missing, fetches Debian's source packages of
# SDL 1.2 (scripts/sdl-source.sh), libpng and zlib once, and builds SDL, the
# toolkit's handheld library, the runtime, the toolkit's programs and the
# test suite (libpng and zlib for its golden pictures) for the ARM926; then
# builds the handheld build's default targets against those real headers.
# Extra arguments go to CMake's configure step. Prints nothing but errors.
#   scripts/device-build.sh [BUILD_DIR] [-DNAME=VALUE ...]   (default build-emulated)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-build-emulated}"
[ "${1+set}" ] && shift
case "$dir" in /*) ;; *) dir="$here/$dir" ;; esac

"$here/scripts/setup.sh" emulated >&2
mkdir -p "$dir"
sources="$dir/sources"
sdl="$("$here/scripts/sdl-source.sh" "$sources")"

# Another source package beside SDL's (whose script set up the deb-src
# entries): its unpacked folder, fetched when missing.
source_of() {  # PACKAGE FOLDER_PATTERN
  local found
  found=$(find "$sources" -maxdepth 1 -type d -name "$2" | sort | tail -1)
  if [ -z "$found" ]; then
    (cd "$sources" && apt-get source -qq "$1" >/dev/null 2>&1) ||
      { echo "device-build: apt-get source $1 failed" >&2; return 1; }
    found=$(find "$sources" -maxdepth 1 -type d -name "$2" | sort | tail -1)
  fi
  echo "$found"
}
png="$(source_of libpng1.6 'libpng1.6-*')"
zlib="$(source_of zlib 'zlib-*')"
cmake -S "$here/platform/device/emulated" -B "$dir" \
  -DCMAKE_TOOLCHAIN_FILE="$here/platform/device/toolchain.cmake" -DPADKIT_SDL_SOURCE="$sdl" \
  -DPADKIT_PNG_SOURCE="$png" -DPADKIT_ZLIB_SOURCE="$zlib" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)" >/dev/null

# The handheld build as a project configures it against real headers (here
# the emulated SDL's and runtime's, with the stand-in off) builds its default
# targets too.
cmake -S "$here" -B "$dir/real-headers" -DCMAKE_TOOLCHAIN_FILE="$here/platform/device/toolchain.cmake" \
  -DPADKIT_DEVICE_STANDIN=OFF -DSDL_INCLUDE_DIR="$dir/sdl-include" \
  -DPADKIT_DEVICE_INCLUDE_DIRS="$here/platform/device/emulated/include" >/dev/null
cmake --build "$dir/real-headers" -j"$(nproc)" >/dev/null
