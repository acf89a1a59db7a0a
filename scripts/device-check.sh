#!/usr/bin/env bash
# The handheld build's check: installs the ARM cross toolchain when missing,
# cross-compiles the whole library and the demo's objects for the device
# (-Os, -Werror), links a small C program against every object of the
# library and the boundary's stand-in calls, proves that the link fails on a
# call only the desktop half provides, and keeps the library's code under
# 200 KB. scripts/device-check.sh [BUILD_DIR]   (default build-device)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="$here/${1:-build-device}"
limit=$((200 * 1024))

"$here/scripts/setup.sh" device
cmake -S "$here" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$here/platform/device/toolchain.cmake" >/dev/null
cmake --build "$dir" -j"${PADKIT_JOBS:-$(nproc)}"

if cmake --build "$dir" --target padkit-link-probe >/dev/null 2>&1; then
  echo "device check: a call only the desktop provides linked; the link check sees nothing" >&2
  exit 1
fi

text=$(arm-none-eabi-size -t "$dir/libpadkit.a" | awk 'END { print $1 }')
if [ "$text" -gt "$limit" ]; then
  echo "device check: libpadkit.a has $text bytes of code, more than $limit" >&2
  exit 1
fi
echo "device check: libpadkit.a links for the handheld, $text bytes of code"
