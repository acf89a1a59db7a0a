#!/usr/bin/env bash
# The handheld build's check: installs the ARM cross toolchain when missing,
# cross-compiles the whole library and the demo for the device (-Os,
# -Werror), links a small C program and the demo with the C compiler
# against every object of the library and the boundary's stand-in calls,
# proves that the link fails on a call only the desktop half provides (and
# on nothing else), keeps the library's code under 200 KB, and prints the
# code size of the library and of the demo.
#   scripts/device-check.sh [BUILD_DIR]   (default build-device)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
dir="$here/${1:-build-device}"
limit=$((200 * 1024))

"$here/scripts/setup.sh" device
cmake -S "$here" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$here/platform/device/toolchain.cmake" >/dev/null
cmake --build "$dir" -j"${PADKIT_JOBS:-$(nproc)}"

# The probe adds one call of the desktop's scripted keypad: the link must
# fail, and the only symbol it misses must be that call.
probe_log="$(mktemp)"
trap 'rm -f "$probe_log"' EXIT
if cmake --build "$dir" --target padkit-link-probe >"$probe_log" 2>&1; then
  echo "device check: a call only the desktop provides linked; the link check sees nothing" >&2
  exit 1
fi
missing="$(grep -o "undefined reference to \`[^']*'" "$probe_log" | sort -u)"
if [ "$missing" != "undefined reference to \`wKeys_Script'" ]; then
  echo "device check: the probe's link failed for another reason than wKeys_Script:" >&2
  grep -E "error|undefined" "$probe_log" | head -20 >&2
  exit 1
fi

# Code: text and read-only data (arm-none-eabi-size's "text").
text=$(arm-none-eabi-size -t "$dir/libpadkit.a" | awk 'END { print $1 }')
if [ "$text" -gt "$limit" ]; then
  echo "device check: libpadkit.a has $text bytes of code, more than $limit" >&2
  exit 1
fi
read -r demo_text demo_data demo_bss _ < <(arm-none-eabi-size "$dir/tests/device/padkit-demo-link" | awk 'NR == 2')
read -r lib_data lib_bss < <(arm-none-eabi-size -t "$dir/libpadkit.a" | awk 'END { print $2, $3 }')
echo "device check: libpadkit.a links for the handheld: $text bytes of code, $lib_data of data," \
  "$lib_bss of bss"
echo "device check: the demo linked whole (with newlib): $demo_text bytes of code, $demo_data of data," \
  "$demo_bss of bss"
